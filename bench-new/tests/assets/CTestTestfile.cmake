# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/assets
# Build directory: /work/main/bench-new/tests/assets
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/assets/assets_tests[1]_include.cmake")
