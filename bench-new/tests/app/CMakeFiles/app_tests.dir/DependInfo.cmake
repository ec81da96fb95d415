
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/tests/app/animation_test.cpp" "tests/app/CMakeFiles/app_tests.dir/animation_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/animation_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/blit_test.cpp" "tests/app/CMakeFiles/app_tests.dir/blit_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/blit_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/chrome_test.cpp" "tests/app/CMakeFiles/app_tests.dir/chrome_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/chrome_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/diagnostics_test.cpp" "tests/app/CMakeFiles/app_tests.dir/diagnostics_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/diagnostics_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/drop_intake_test.cpp" "tests/app/CMakeFiles/app_tests.dir/drop_intake_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/drop_intake_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/drop_target_test.cpp" "tests/app/CMakeFiles/app_tests.dir/drop_target_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/drop_target_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/failure_boundary_test.cpp" "tests/app/CMakeFiles/app_tests.dir/failure_boundary_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/failure_boundary_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/intake_loop_test.cpp" "tests/app/CMakeFiles/app_tests.dir/intake_loop_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/intake_loop_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/main.cpp" "tests/app/CMakeFiles/app_tests.dir/main.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/main.cpp.o.d"
  "/work/wt/core-replace/tests/app/platform_choice_test.cpp" "tests/app/CMakeFiles/app_tests.dir/platform_choice_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/platform_choice_test.cpp.o.d"
  "/work/wt/core-replace/tests/app/startup_test.cpp" "tests/app/CMakeFiles/app_tests.dir/startup_test.cpp.o" "gcc" "tests/app/CMakeFiles/app_tests.dir/startup_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/bench-new/app/CMakeFiles/quenby_app.dir/DependInfo.cmake"
  "/work/main/bench-new/tests/support/CMakeFiles/quenby_test_support.dir/DependInfo.cmake"
  "/work/main/bench-new/intake/CMakeFiles/quenby_intake.dir/DependInfo.cmake"
  "/work/main/bench-new/toolkit/CMakeFiles/quenby_toolkit.dir/DependInfo.cmake"
  "/work/main/bench-new/platform/linux/CMakeFiles/quenby_platform.dir/DependInfo.cmake"
  "/work/main/bench-new/CMakeFiles/quenby_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
