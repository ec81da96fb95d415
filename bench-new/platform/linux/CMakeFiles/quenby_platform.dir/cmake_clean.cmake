file(REMOVE_RECURSE
  "CMakeFiles/quenby_platform.dir/blit.cpp.o"
  "CMakeFiles/quenby_platform.dir/blit.cpp.o.d"
  "CMakeFiles/quenby_platform.dir/drop.cpp.o"
  "CMakeFiles/quenby_platform.dir/drop.cpp.o.d"
  "CMakeFiles/quenby_platform.dir/handles.cpp.o"
  "CMakeFiles/quenby_platform.dir/handles.cpp.o.d"
  "CMakeFiles/quenby_platform.dir/sdl_audio.cpp.o"
  "CMakeFiles/quenby_platform.dir/sdl_audio.cpp.o.d"
  "CMakeFiles/quenby_platform.dir/sound.cpp.o"
  "CMakeFiles/quenby_platform.dir/sound.cpp.o.d"
  "CMakeFiles/quenby_platform.dir/taskbar.cpp.o"
  "CMakeFiles/quenby_platform.dir/taskbar.cpp.o.d"
  "CMakeFiles/quenby_platform.dir/window_move.cpp.o"
  "CMakeFiles/quenby_platform.dir/window_move.cpp.o.d"
  "libquenby_platform.a"
  "libquenby_platform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quenby_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
