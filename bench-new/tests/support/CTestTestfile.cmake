# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/support
# Build directory: /work/main/bench-new/tests/support
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
