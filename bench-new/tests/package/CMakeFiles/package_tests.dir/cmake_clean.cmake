file(REMOVE_RECURSE
  "../../bin/package_tests"
  "../../bin/package_tests.pdb"
  "CMakeFiles/package_tests.dir/package_test.cpp.o"
  "CMakeFiles/package_tests.dir/package_test.cpp.o.d"
  "package_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/package_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
