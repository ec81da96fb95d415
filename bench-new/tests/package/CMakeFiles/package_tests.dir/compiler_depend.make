# Empty compiler generated dependencies file for package_tests.
# This may be replaced when dependencies are built.
