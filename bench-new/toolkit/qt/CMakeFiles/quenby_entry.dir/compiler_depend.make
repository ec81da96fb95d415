# Empty compiler generated dependencies file for quenby_entry.
# This may be replaced when dependencies are built.
