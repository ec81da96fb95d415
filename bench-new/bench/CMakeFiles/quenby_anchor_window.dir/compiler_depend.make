# Empty compiler generated dependencies file for quenby_anchor_window.
# This may be replaced when dependencies are built.
