
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/platform/linux/blit.cpp" "platform/linux/CMakeFiles/quenby_platform.dir/blit.cpp.o" "gcc" "platform/linux/CMakeFiles/quenby_platform.dir/blit.cpp.o.d"
  "/work/wt/core-replace/platform/linux/drop.cpp" "platform/linux/CMakeFiles/quenby_platform.dir/drop.cpp.o" "gcc" "platform/linux/CMakeFiles/quenby_platform.dir/drop.cpp.o.d"
  "/work/wt/core-replace/platform/linux/handles.cpp" "platform/linux/CMakeFiles/quenby_platform.dir/handles.cpp.o" "gcc" "platform/linux/CMakeFiles/quenby_platform.dir/handles.cpp.o.d"
  "/work/wt/core-replace/platform/linux/sdl_audio.cpp" "platform/linux/CMakeFiles/quenby_platform.dir/sdl_audio.cpp.o" "gcc" "platform/linux/CMakeFiles/quenby_platform.dir/sdl_audio.cpp.o.d"
  "/work/wt/core-replace/platform/linux/sound.cpp" "platform/linux/CMakeFiles/quenby_platform.dir/sound.cpp.o" "gcc" "platform/linux/CMakeFiles/quenby_platform.dir/sound.cpp.o.d"
  "/work/wt/core-replace/platform/linux/taskbar.cpp" "platform/linux/CMakeFiles/quenby_platform.dir/taskbar.cpp.o" "gcc" "platform/linux/CMakeFiles/quenby_platform.dir/taskbar.cpp.o.d"
  "/work/wt/core-replace/platform/linux/window_move.cpp" "platform/linux/CMakeFiles/quenby_platform.dir/window_move.cpp.o" "gcc" "platform/linux/CMakeFiles/quenby_platform.dir/window_move.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
