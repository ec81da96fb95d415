
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/tests/core/area_splitter_test.cpp" "tests/core/CMakeFiles/core_tests.dir/area_splitter_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/area_splitter_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/conversion_chain_test.cpp" "tests/core/CMakeFiles/core_tests.dir/conversion_chain_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/conversion_chain_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/map_reader_posix_test.cpp" "tests/core/CMakeFiles/core_tests.dir/map_reader_posix_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/map_reader_posix_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/map_reader_test.cpp" "tests/core/CMakeFiles/core_tests.dir/map_reader_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/map_reader_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/messages_posix_test.cpp" "tests/core/CMakeFiles/core_tests.dir/messages_posix_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/messages_posix_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/messages_test.cpp" "tests/core/CMakeFiles/core_tests.dir/messages_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/messages_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/page_builder_test.cpp" "tests/core/CMakeFiles/core_tests.dir/page_builder_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/page_builder_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/page_file_posix_test.cpp" "tests/core/CMakeFiles/core_tests.dir/page_file_posix_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/page_file_posix_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/page_file_rights_posix_test.cpp" "tests/core/CMakeFiles/core_tests.dir/page_file_rights_posix_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/page_file_rights_posix_test.cpp.o.d"
  "/work/wt/core-replace/tests/core/page_file_test.cpp" "tests/core/CMakeFiles/core_tests.dir/page_file_test.cpp.o" "gcc" "tests/core/CMakeFiles/core_tests.dir/page_file_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/bench-new/CMakeFiles/quenby_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
