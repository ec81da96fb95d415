# Empty compiler generated dependencies file for quenby.
# This may be replaced when dependencies are built.
