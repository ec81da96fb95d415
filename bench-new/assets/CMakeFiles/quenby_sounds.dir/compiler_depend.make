# Empty custom commands generated dependencies file for quenby_sounds.
# This may be replaced when dependencies are built.
