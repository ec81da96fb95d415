
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/core-replace/convert/area_splitter.cpp" "CMakeFiles/quenby_core.dir/convert/area_splitter.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/area_splitter.cpp.o.d"
  "/work/wt/core-replace/convert/conversion_chain.cpp" "CMakeFiles/quenby_core.dir/convert/conversion_chain.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/conversion_chain.cpp.o.d"
  "/work/wt/core-replace/convert/map_reader.cpp" "CMakeFiles/quenby_core.dir/convert/map_reader.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/map_reader.cpp.o.d"
  "/work/wt/core-replace/convert/messages.cpp" "CMakeFiles/quenby_core.dir/convert/messages.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/messages.cpp.o.d"
  "/work/wt/core-replace/convert/page_builder.cpp" "CMakeFiles/quenby_core.dir/convert/page_builder.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/page_builder.cpp.o.d"
  "/work/wt/core-replace/convert/page_file.cpp" "CMakeFiles/quenby_core.dir/convert/page_file.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/page_file.cpp.o.d"
  "/work/wt/core-replace/convert/replace_posix.cpp" "CMakeFiles/quenby_core.dir/convert/replace_posix.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/replace_posix.cpp.o.d"
  "/work/wt/core-replace/convert/system_posix.cpp" "CMakeFiles/quenby_core.dir/convert/system_posix.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/system_posix.cpp.o.d"
  "/work/wt/core-replace/convert/temporary_name.cpp" "CMakeFiles/quenby_core.dir/convert/temporary_name.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/temporary_name.cpp.o.d"
  "/work/wt/core-replace/convert/text_ops.cpp" "CMakeFiles/quenby_core.dir/convert/text_ops.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/convert/text_ops.cpp.o.d"
  "/work/wt/core-replace/util/path_util.cpp" "CMakeFiles/quenby_core.dir/util/path_util.cpp.o" "gcc" "CMakeFiles/quenby_core.dir/util/path_util.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
