# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/process
# Build directory: /work/main/bench-new/tests/process
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/process/process_tests[1]_include.cmake")
