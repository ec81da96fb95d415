file(REMOVE_RECURSE
  "../bin/quenby_process_bench"
  "../bin/quenby_process_bench.pdb"
  "CMakeFiles/quenby_process_bench.dir/process_bench.cpp.o"
  "CMakeFiles/quenby_process_bench.dir/process_bench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_process_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
