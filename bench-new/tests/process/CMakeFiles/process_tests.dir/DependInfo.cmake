
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/tests/process/conversion_test.cpp" "tests/process/CMakeFiles/process_tests.dir/conversion_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/conversion_test.cpp.o.d"
  "/work/wt/core-replace/tests/process/hostile_input_test.cpp" "tests/process/CMakeFiles/process_tests.dir/hostile_input_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/hostile_input_test.cpp.o.d"
  "/work/wt/core-replace/tests/process/install_test.cpp" "tests/process/CMakeFiles/process_tests.dir/install_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/install_test.cpp.o.d"
  "/work/wt/core-replace/tests/process/screen_test.cpp" "tests/process/CMakeFiles/process_tests.dir/screen_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/screen_test.cpp.o.d"
  "/work/wt/core-replace/tests/process/sound_e2e_test.cpp" "tests/process/CMakeFiles/process_tests.dir/sound_e2e_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/sound_e2e_test.cpp.o.d"
  "/work/wt/core-replace/tests/process/stopping_test.cpp" "tests/process/CMakeFiles/process_tests.dir/stopping_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/stopping_test.cpp.o.d"
  "/work/wt/core-replace/tests/process/wayland_test.cpp" "tests/process/CMakeFiles/process_tests.dir/wayland_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/wayland_test.cpp.o.d"
  "/work/wt/core-replace/tests/process/without_a_screen_test.cpp" "tests/process/CMakeFiles/process_tests.dir/without_a_screen_test.cpp.o" "gcc" "tests/process/CMakeFiles/process_tests.dir/without_a_screen_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/bench-new/tests/support/CMakeFiles/quenby_test_support.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
