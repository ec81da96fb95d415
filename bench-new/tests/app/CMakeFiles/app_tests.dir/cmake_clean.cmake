file(REMOVE_RECURSE
  "../../bin/app_tests"
  "../../bin/app_tests.pdb"
  "CMakeFiles/app_tests.dir/animation_test.cpp.o"
  "CMakeFiles/app_tests.dir/animation_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/blit_test.cpp.o"
  "CMakeFiles/app_tests.dir/blit_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/chrome_test.cpp.o"
  "CMakeFiles/app_tests.dir/chrome_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/diagnostics_test.cpp.o"
  "CMakeFiles/app_tests.dir/diagnostics_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/drop_intake_test.cpp.o"
  "CMakeFiles/app_tests.dir/drop_intake_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/drop_target_test.cpp.o"
  "CMakeFiles/app_tests.dir/drop_target_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/failure_boundary_test.cpp.o"
  "CMakeFiles/app_tests.dir/failure_boundary_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/intake_loop_test.cpp.o"
  "CMakeFiles/app_tests.dir/intake_loop_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/main.cpp.o"
  "CMakeFiles/app_tests.dir/main.cpp.o.d"
  "CMakeFiles/app_tests.dir/platform_choice_test.cpp.o"
  "CMakeFiles/app_tests.dir/platform_choice_test.cpp.o.d"
  "CMakeFiles/app_tests.dir/startup_test.cpp.o"
  "CMakeFiles/app_tests.dir/startup_test.cpp.o.d"
  "app_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/app_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
