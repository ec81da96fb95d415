file(REMOVE_RECURSE
  "CMakeFiles/quenby_compressed_docs"
  "compressed/changelog.gz"
  "compressed/quenby.1.gz"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/quenby_compressed_docs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
