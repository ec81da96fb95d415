# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/core
# Build directory: /work/main/bench-new/tests/core
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/core/core_tests[1]_include.cmake")
