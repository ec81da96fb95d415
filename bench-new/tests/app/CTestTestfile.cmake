# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/app
# Build directory: /work/main/bench-new/tests/app
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/app/app_tests[1]_include.cmake")
