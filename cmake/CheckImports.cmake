# cmake -DPROGRAM=<program> -DPREFIX=<prefix> -DNM=<nm> -P CheckImports.cmake
# Fails when the program itself imports a dynamic symbol whose name starts with PREFIX.
execute_process(COMMAND ${NM} -D --undefined-only --format=posix ${PROGRAM}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${PROGRAM}")
endif()
string(REGEX MATCHALL "(^|\n)${PREFIX}[^ \n]*" imported "${listing}")
list(TRANSFORM imported STRIP)
if(imported)
  message(FATAL_ERROR "${PROGRAM} imports ${imported}")
endif()
message(STATUS "${PROGRAM}: no import named ${PREFIX}*")
