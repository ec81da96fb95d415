# Empty custom commands generated dependencies file for quenby_toolkit_autogen.
# This may be replaced when dependencies are built.
