file(REMOVE_RECURSE
  "../../bin/process_tests"
  "../../bin/process_tests.pdb"
  "CMakeFiles/process_tests.dir/conversion_test.cpp.o"
  "CMakeFiles/process_tests.dir/conversion_test.cpp.o.d"
  "CMakeFiles/process_tests.dir/hostile_input_test.cpp.o"
  "CMakeFiles/process_tests.dir/hostile_input_test.cpp.o.d"
  "CMakeFiles/process_tests.dir/install_test.cpp.o"
  "CMakeFiles/process_tests.dir/install_test.cpp.o.d"
  "CMakeFiles/process_tests.dir/screen_test.cpp.o"
  "CMakeFiles/process_tests.dir/screen_test.cpp.o.d"
  "CMakeFiles/process_tests.dir/sound_e2e_test.cpp.o"
  "CMakeFiles/process_tests.dir/sound_e2e_test.cpp.o.d"
  "CMakeFiles/process_tests.dir/stopping_test.cpp.o"
  "CMakeFiles/process_tests.dir/stopping_test.cpp.o.d"
  "CMakeFiles/process_tests.dir/wayland_test.cpp.o"
  "CMakeFiles/process_tests.dir/wayland_test.cpp.o.d"
  "CMakeFiles/process_tests.dir/without_a_screen_test.cpp.o"
  "CMakeFiles/process_tests.dir/without_a_screen_test.cpp.o.d"
  "process_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/process_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
