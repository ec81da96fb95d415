# Empty compiler generated dependencies file for xdrop_tests.
# This may be replaced when dependencies are built.
