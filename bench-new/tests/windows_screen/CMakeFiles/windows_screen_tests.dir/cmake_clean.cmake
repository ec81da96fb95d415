file(REMOVE_RECURSE
  "../../bin/windows_screen_tests"
  "../../bin/windows_screen_tests.pdb"
  "CMakeFiles/windows_screen_tests.dir/windows_screen_test.cpp.o"
  "CMakeFiles/windows_screen_tests.dir/windows_screen_test.cpp.o.d"
  "windows_screen_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/windows_screen_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
