# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests
# Build directory: /work/main/bench-new/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("core")
subdirs("util")
subdirs("assets")
subdirs("platform")
subdirs("app")
subdirs("support")
subdirs("process")
subdirs("package")
subdirs("xdrop")
subdirs("windows_screen")
