file(REMOVE_RECURSE
  "../bin/1.wav"
  "../bin/2.wav"
  "CMakeFiles/quenby_sounds"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/quenby_sounds.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
