# Empty dependencies file for quenby_toolkit.
# This may be replaced when dependencies are built.
