file(REMOVE_RECURSE
  "../bin/quenby"
  "../bin/quenby.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
