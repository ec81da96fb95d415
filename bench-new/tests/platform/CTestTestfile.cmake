# CMake generated Testfile for 
# Source directory: /work/wt/core-replace/tests/platform
# Build directory: /work/main/bench-new/tests/platform
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/bench-new/tests/platform/platform_tests[1]_include.cmake")
add_test([=[platform_tests.no_audio_device]=] "/work/main/bench-new/bin/platform_tests" "--gtest_filter=NoAudioDevice.*")
set_tests_properties([=[platform_tests.no_audio_device]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=none-such" _BACKTRACE_TRIPLES "/work/wt/core-replace/tests/platform/CMakeLists.txt;14;add_test;/work/wt/core-replace/tests/platform/CMakeLists.txt;0;")
