# Empty compiler generated dependencies file for quenby_test_support.
# This may be replaced when dependencies are built.
