# The release program carries no symbol table: it would double the download
# and tell a user nothing.
# Usage: cmake -DOBJDUMP=... -DPROGRAM=quenby.exe -P stripped.cmake
execute_process(COMMAND ${OBJDUMP} -t ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -t ${PROGRAM} failed")
endif()
if(NOT dump MATCHES "no symbols")
  message(FATAL_ERROR "${PROGRAM} still carries its symbol table")
endif()
file(SIZE ${PROGRAM} bytes)
message(STATUS "${PROGRAM}: ${bytes} bytes")
