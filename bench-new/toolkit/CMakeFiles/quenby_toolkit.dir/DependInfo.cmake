
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/toolkit/failure_boundary.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/failure_boundary.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/failure_boundary.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/artwork.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/artwork.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/artwork.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/byte_field.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/byte_field.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/byte_field.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/hot_area.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/hot_area.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/hot_area.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/message_box.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/message_box.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/message_box.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/platform_choice.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/platform_choice.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/platform_choice.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/program.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/program.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/program.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/window.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/window.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/window.cpp.o.d"
  "/work/wt/core-replace/toolkit/qt/yield.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/yield.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/qt/yield.cpp.o.d"
  "/work/main/bench-new/toolkit/quenby_toolkit_autogen/mocs_compilation.cpp" "toolkit/CMakeFiles/quenby_toolkit.dir/quenby_toolkit_autogen/mocs_compilation.cpp.o" "gcc" "toolkit/CMakeFiles/quenby_toolkit.dir/quenby_toolkit_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/bench-new/CMakeFiles/quenby_core.dir/DependInfo.cmake"
  "/work/main/bench-new/platform/linux/CMakeFiles/quenby_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
