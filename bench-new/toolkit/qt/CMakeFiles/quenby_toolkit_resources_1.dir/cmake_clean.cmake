file(REMOVE_RECURSE
  ".rcc/qrc_quenby_art.cpp"
  "CMakeFiles/quenby_toolkit_resources_1.dir/.rcc/qrc_quenby_art.cpp.o"
  "CMakeFiles/quenby_toolkit_resources_1.dir/.rcc/qrc_quenby_art.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_toolkit_resources_1.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
