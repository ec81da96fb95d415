file(REMOVE_RECURSE
  "../../bin/platform_tests"
  "../../bin/platform_tests.pdb"
  "CMakeFiles/platform_tests.dir/main.cpp.o"
  "CMakeFiles/platform_tests.dir/main.cpp.o.d"
  "CMakeFiles/platform_tests.dir/sound_test.cpp.o"
  "CMakeFiles/platform_tests.dir/sound_test.cpp.o.d"
  "platform_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/platform_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
