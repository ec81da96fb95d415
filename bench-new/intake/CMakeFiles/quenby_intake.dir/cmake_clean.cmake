file(REMOVE_RECURSE
  "CMakeFiles/quenby_intake.dir/intake_loop.cpp.o"
  "CMakeFiles/quenby_intake.dir/intake_loop.cpp.o.d"
  "CMakeFiles/quenby_intake.dir/out_drop_file.cpp.o"
  "CMakeFiles/quenby_intake.dir/out_drop_file.cpp.o.d"
  "libquenby_intake.a"
  "libquenby_intake.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_intake.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
