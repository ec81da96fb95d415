file(REMOVE_RECURSE
  "../../bin/core_tests"
  "../../bin/core_tests.pdb"
  "CMakeFiles/core_tests.dir/area_splitter_test.cpp.o"
  "CMakeFiles/core_tests.dir/area_splitter_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/conversion_chain_test.cpp.o"
  "CMakeFiles/core_tests.dir/conversion_chain_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/map_reader_posix_test.cpp.o"
  "CMakeFiles/core_tests.dir/map_reader_posix_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/map_reader_test.cpp.o"
  "CMakeFiles/core_tests.dir/map_reader_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/messages_posix_test.cpp.o"
  "CMakeFiles/core_tests.dir/messages_posix_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/messages_test.cpp.o"
  "CMakeFiles/core_tests.dir/messages_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/page_builder_test.cpp.o"
  "CMakeFiles/core_tests.dir/page_builder_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/page_file_posix_test.cpp.o"
  "CMakeFiles/core_tests.dir/page_file_posix_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/page_file_rights_posix_test.cpp.o"
  "CMakeFiles/core_tests.dir/page_file_rights_posix_test.cpp.o.d"
  "CMakeFiles/core_tests.dir/page_file_test.cpp.o"
  "CMakeFiles/core_tests.dir/page_file_test.cpp.o.d"
  "core_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
