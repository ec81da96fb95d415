file(REMOVE_RECURSE
  "../bin/quenby_bench"
  "../bin/quenby_bench.pdb"
  "CMakeFiles/quenby_bench.dir/animation_tick_bench.cpp.o"
  "CMakeFiles/quenby_bench.dir/animation_tick_bench.cpp.o.d"
  "CMakeFiles/quenby_bench.dir/conversion_bench.cpp.o"
  "CMakeFiles/quenby_bench.dir/conversion_bench.cpp.o.d"
  "CMakeFiles/quenby_bench.dir/drop_to_page_bench.cpp.o"
  "CMakeFiles/quenby_bench.dir/drop_to_page_bench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
