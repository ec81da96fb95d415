file(REMOVE_RECURSE
  "CMakeFiles/quenby_test_support.dir/processes.cpp.o"
  "CMakeFiles/quenby_test_support.dir/processes.cpp.o.d"
  "CMakeFiles/quenby_test_support.dir/sounds.cpp.o"
  "CMakeFiles/quenby_test_support.dir/sounds.cpp.o.d"
  "CMakeFiles/quenby_test_support.dir/x_server.cpp.o"
  "CMakeFiles/quenby_test_support.dir/x_server.cpp.o.d"
  "libquenby_test_support.a"
  "libquenby_test_support.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_test_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
