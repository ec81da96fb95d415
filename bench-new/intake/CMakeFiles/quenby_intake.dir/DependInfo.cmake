
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/intake/intake_loop.cpp" "intake/CMakeFiles/quenby_intake.dir/intake_loop.cpp.o" "gcc" "intake/CMakeFiles/quenby_intake.dir/intake_loop.cpp.o.d"
  "/work/wt/core-replace/intake/out_drop_file.cpp" "intake/CMakeFiles/quenby_intake.dir/out_drop_file.cpp.o" "gcc" "intake/CMakeFiles/quenby_intake.dir/out_drop_file.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/bench-new/toolkit/CMakeFiles/quenby_toolkit.dir/DependInfo.cmake"
  "/work/main/bench-new/platform/linux/CMakeFiles/quenby_platform.dir/DependInfo.cmake"
  "/work/main/bench-new/CMakeFiles/quenby_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
