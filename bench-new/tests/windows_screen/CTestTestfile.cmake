# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/windows_screen
# Build directory: /work/main/bench-new/tests/windows_screen
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/windows_screen/windows_screen_tests[1]_include.cmake")
