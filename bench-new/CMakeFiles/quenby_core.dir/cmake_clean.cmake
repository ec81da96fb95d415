file(REMOVE_RECURSE
  "CMakeFiles/quenby_core.dir/convert/area_splitter.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/area_splitter.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/conversion_chain.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/conversion_chain.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/map_reader.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/map_reader.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/messages.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/messages.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/page_builder.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/page_builder.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/page_file.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/page_file.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/replace_posix.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/replace_posix.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/system_posix.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/system_posix.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/temporary_name.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/temporary_name.cpp.o.d"
  "CMakeFiles/quenby_core.dir/convert/text_ops.cpp.o"
  "CMakeFiles/quenby_core.dir/convert/text_ops.cpp.o.d"
  "CMakeFiles/quenby_core.dir/util/path_util.cpp.o"
  "CMakeFiles/quenby_core.dir/util/path_util.cpp.o.d"
  "libquenby_core.a"
  "libquenby_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
