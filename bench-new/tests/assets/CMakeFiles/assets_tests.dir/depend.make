# Empty dependencies file for assets_tests.
# This may be replaced when dependencies are built.
