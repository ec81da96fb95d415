file(REMOVE_RECURSE
  "../../bin/drag_source"
  "../../bin/drag_source.pdb"
  "CMakeFiles/drag_source.dir/drag_source.cpp.o"
  "CMakeFiles/drag_source.dir/drag_source.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/drag_source.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
