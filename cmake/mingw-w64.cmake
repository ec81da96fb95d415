# Cross-builds for 64-bit Windows with mingw-w64 and runs the built programs
# (the tests) under Wine through wine-run.sh, in the prefix the tests' fixture
# sets up in the build folder (cmake/wine-tests.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread variant by name: the win32 variant has no std::thread or
# std::mutex, and installing it would switch the default compilers.
set(QUENBY_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUENBY_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUENBY_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUENBY_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${QUENBY_MINGW_TRIPLET}-objdump CACHE FILEPATH "objdump for the Windows programs")

set(CMAKE_FIND_ROOT_PATH /usr/${QUENBY_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One program file with no compiler libraries beside it: without them Wine
# ends a dynamically linked program with status 53.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
