# Every include of the program's own headers stays on its floor or runs down:
# a file includes nothing from a floor above its own. Run with -DSOURCE_DIR.
set(floors program app intake toolkit platform convert util) # top to bottom

set(offences "")
foreach(floor IN LISTS floors)
  list(FIND floors ${floor} own)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${floor}/*.cpp ${SOURCE_DIR}/${floor}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[^/\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" folder "${line}")
      list(FIND floors ${folder} theirs)
      if(theirs GREATER_EQUAL 0 AND theirs LESS own)
        string(APPEND offences "\n  ${file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offences)
  list(JOIN floors ", " order)
  message(FATAL_ERROR "Includes from a floor above (top to bottom: ${order}):${offences}")
endif()
