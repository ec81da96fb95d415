# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/package
# Build directory: /work/main/bench-new/tests/package
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/package/package_tests[1]_include.cmake")
