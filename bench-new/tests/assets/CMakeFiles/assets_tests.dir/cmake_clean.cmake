file(REMOVE_RECURSE
  "../../bin/assets_tests"
  "../../bin/assets_tests.pdb"
  "CMakeFiles/assets_tests.dir/windows_forms_test.cpp.o"
  "CMakeFiles/assets_tests.dir/windows_forms_test.cpp.o.d"
  "assets_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/assets_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
