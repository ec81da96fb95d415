
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/tests/support/processes.cpp" "tests/support/CMakeFiles/quenby_test_support.dir/processes.cpp.o" "gcc" "tests/support/CMakeFiles/quenby_test_support.dir/processes.cpp.o.d"
  "/work/wt/core-replace/tests/support/sounds.cpp" "tests/support/CMakeFiles/quenby_test_support.dir/sounds.cpp.o" "gcc" "tests/support/CMakeFiles/quenby_test_support.dir/sounds.cpp.o.d"
  "/work/wt/core-replace/tests/support/x_server.cpp" "tests/support/CMakeFiles/quenby_test_support.dir/x_server.cpp.o" "gcc" "tests/support/CMakeFiles/quenby_test_support.dir/x_server.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
