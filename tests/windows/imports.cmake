# Reads the program's import table: it may name Windows' own libraries only,
# never a compiler's runtime that would have to ship beside it.
# Usage: cmake -DOBJDUMP=... -DPROGRAM=quenby.exe -P imports.cmake
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
set(windows_own
  advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
  shell32.dll shlwapi.dll user32.dll uxtheme.dll winmm.dll)
set(named)
foreach(line IN LISTS lines)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll)
  list(APPEND named ${dll})
  if(NOT dll IN_LIST windows_own)
    message(SEND_ERROR "${PROGRAM} imports ${dll}, which is not one of Windows' own libraries")
  endif()
endforeach()
if(NOT "kernel32.dll" IN_LIST named OR NOT "user32.dll" IN_LIST named)
  message(FATAL_ERROR "no import table read from ${PROGRAM}: ${named}")
endif()
message(STATUS "imports: ${named}")
