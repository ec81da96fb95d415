
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/app/chrome.cpp" "app/CMakeFiles/quenby_app.dir/chrome.cpp.o" "gcc" "app/CMakeFiles/quenby_app.dir/chrome.cpp.o.d"
  "/work/wt/core-replace/app/crank_animation.cpp" "app/CMakeFiles/quenby_app.dir/crank_animation.cpp.o" "gcc" "app/CMakeFiles/quenby_app.dir/crank_animation.cpp.o.d"
  "/work/wt/core-replace/app/diagnostics.cpp" "app/CMakeFiles/quenby_app.dir/diagnostics.cpp.o" "gcc" "app/CMakeFiles/quenby_app.dir/diagnostics.cpp.o.d"
  "/work/wt/core-replace/app/form1.cpp" "app/CMakeFiles/quenby_app.dir/form1.cpp.o" "gcc" "app/CMakeFiles/quenby_app.dir/form1.cpp.o.d"
  "/work/wt/core-replace/app/form_intake_host.cpp" "app/CMakeFiles/quenby_app.dir/form_intake_host.cpp.o" "gcc" "app/CMakeFiles/quenby_app.dir/form_intake_host.cpp.o.d"
  "/work/wt/core-replace/app/hidden_controls.cpp" "app/CMakeFiles/quenby_app.dir/hidden_controls.cpp.o" "gcc" "app/CMakeFiles/quenby_app.dir/hidden_controls.cpp.o.d"
  "/work/wt/core-replace/app/run_program.cpp" "app/CMakeFiles/quenby_app.dir/run_program.cpp.o" "gcc" "app/CMakeFiles/quenby_app.dir/run_program.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/bench-new/intake/CMakeFiles/quenby_intake.dir/DependInfo.cmake"
  "/work/main/bench-new/toolkit/CMakeFiles/quenby_toolkit.dir/DependInfo.cmake"
  "/work/main/bench-new/platform/linux/CMakeFiles/quenby_platform.dir/DependInfo.cmake"
  "/work/main/bench-new/CMakeFiles/quenby_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
