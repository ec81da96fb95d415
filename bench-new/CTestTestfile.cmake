# CMake generated Testfile for 
# Source directory: /work/wt/core-replace
# Build directory: /work/main/bench-new
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("util")
subdirs("convert")
subdirs("assets")
subdirs("platform")
subdirs("toolkit")
subdirs("intake")
subdirs("app")
subdirs("share")
subdirs("bench")
subdirs("tests")
