file(REMOVE_RECURSE
  ".rcc/qrc_quenby_art.cpp"
  "CMakeFiles/quenby_toolkit_quenby_art"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/quenby_toolkit_quenby_art.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
