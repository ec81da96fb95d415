file(REMOVE_RECURSE
  "../bin/quenby_anchor_window"
  "../bin/quenby_anchor_window.pdb"
  "CMakeFiles/quenby_anchor_window.dir/anchor_window.cpp.o"
  "CMakeFiles/quenby_anchor_window.dir/anchor_window.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_anchor_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
