# Empty dependencies file for drag_source.
# This may be replaced when dependencies are built.
