file(REMOVE_RECURSE
  "../../bin/util_tests"
  "../../bin/util_tests.pdb"
  "CMakeFiles/util_tests.dir/path_util_posix_test.cpp.o"
  "CMakeFiles/util_tests.dir/path_util_posix_test.cpp.o.d"
  "CMakeFiles/util_tests.dir/path_util_test.cpp.o"
  "CMakeFiles/util_tests.dir/path_util_test.cpp.o.d"
  "util_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/util_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
