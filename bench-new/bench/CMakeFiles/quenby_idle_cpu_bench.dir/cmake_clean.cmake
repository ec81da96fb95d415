file(REMOVE_RECURSE
  "../bin/quenby_idle_cpu_bench"
  "../bin/quenby_idle_cpu_bench.pdb"
  "CMakeFiles/quenby_idle_cpu_bench.dir/idle_cpu_bench.cpp.o"
  "CMakeFiles/quenby_idle_cpu_bench.dir/idle_cpu_bench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_idle_cpu_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
