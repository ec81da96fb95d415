# Empty dependencies file for process_tests.
# This may be replaced when dependencies are built.
