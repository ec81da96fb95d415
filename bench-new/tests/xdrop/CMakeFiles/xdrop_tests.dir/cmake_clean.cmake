file(REMOVE_RECURSE
  "../../bin/xdrop_tests"
  "../../bin/xdrop_tests.pdb"
  "CMakeFiles/xdrop_tests.dir/real_drop_test.cpp.o"
  "CMakeFiles/xdrop_tests.dir/real_drop_test.cpp.o.d"
  "xdrop_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/xdrop_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
