# Empty custom commands generated dependencies file for quenby_toolkit_other_files.
# This may be replaced when dependencies are built.
