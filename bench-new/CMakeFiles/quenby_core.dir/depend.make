# Empty dependencies file for quenby_core.
# This may be replaced when dependencies are built.
