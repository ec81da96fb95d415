# Empty compiler generated dependencies file for windows_screen_tests.
# This may be replaced when dependencies are built.
