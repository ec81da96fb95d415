# The Windows build's own settings: GoogleTest from Debian's sources, built
# with the cross compiler; its tests are read from their sources
# (cmake/wine-tests.cmake), since listing them would run them under Wine.
set(QUENBY_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for Windows")

if(BUILD_TESTING)
  if(NOT EXISTS ${QUENBY_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${QUENBY_GOOGLETEST_SOURCE}: install the googletest package")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUENBY_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its headers are a system's to the tests that include them, so that the
  # project's warnings stay on the project's code (SYSTEM on add_subdirectory
  # is newer than the declared minimum).
  foreach(target gtest gtest_main)
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${dirs})
  endforeach()
endif()

# GCC 12 warns of overlapping copies inside std::string's own concatenation
# when it inlines it at -O3 (its bug 105329), which the release build does.
target_compile_options(quenby_flags INTERFACE -Wno-restrict)

# The program: a Unicode entry point (wWinMain) and the GUI subsystem, so no
# console window opens beside it.
# It is built with its sounds beside it, as it is delivered.
function(quenby_windows_program target)
  target_link_options(${target} PRIVATE -municode -mwindows)
  # The release program goes out without its symbol table, half its size.
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s>)
  # Sections laid out in the file at the page size, as in memory: Wine then
  # maps the program from its file and only the pages a run touches become
  # resident; at the linker's usual 512 bytes it reads the whole image in.
  target_link_options(${target} PRIVATE -Wl,--file-alignment=0x1000)
  target_link_libraries(${target} PRIVATE quenby_resources)
  add_dependencies(${target} quenby_sounds)
endfunction()
