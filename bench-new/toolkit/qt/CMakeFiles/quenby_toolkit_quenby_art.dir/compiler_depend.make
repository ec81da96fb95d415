# Empty custom commands generated dependencies file for quenby_toolkit_quenby_art.
# This may be replaced when dependencies are built.
