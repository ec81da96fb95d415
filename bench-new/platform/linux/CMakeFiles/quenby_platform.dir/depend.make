# Empty dependencies file for quenby_platform.
# This may be replaced when dependencies are built.
