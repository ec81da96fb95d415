# Empty compiler generated dependencies file for quenby_toolkit_resources_1.
# This may be replaced when dependencies are built.
