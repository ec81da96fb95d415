file(REMOVE_RECURSE
  "CMakeFiles/quenby_toolkit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/quenby_toolkit_autogen.dir/ParseCache.txt"
  "quenby_toolkit_autogen"
  "CMakeFiles/quenby_toolkit.dir/failure_boundary.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/failure_boundary.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/artwork.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/artwork.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/byte_field.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/byte_field.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/hot_area.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/hot_area.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/message_box.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/message_box.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/platform_choice.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/platform_choice.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/program.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/program.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/window.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/window.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/qt/yield.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/qt/yield.cpp.o.d"
  "CMakeFiles/quenby_toolkit.dir/quenby_toolkit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/quenby_toolkit.dir/quenby_toolkit_autogen/mocs_compilation.cpp.o.d"
  "libquenby_toolkit.a"
  "libquenby_toolkit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_toolkit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
