# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/xdrop
# Build directory: /work/main/bench-new/tests/xdrop
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/xdrop/xdrop_tests[1]_include.cmake")
