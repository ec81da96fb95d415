file(REMOVE_RECURSE
  "CMakeFiles/quenby_entry.dir/main.cpp.o"
  "CMakeFiles/quenby_entry.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_entry.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
