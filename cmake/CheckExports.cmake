# cmake -DLIBRARY=<lib.so> -DEXPECTED=<names file> -DNM=<nm> -P CheckExports.cmake
# Fails unless the library's defined dynamic symbols are exactly the names in EXPECTED.
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" symbols "${listing}")
set(exported)
foreach(symbol IN LISTS symbols)
  string(STRIP "${symbol}" symbol)
  # Symbol versions are shown as name@@VERSION.
  string(REGEX REPLACE "@.*" "" symbol "${symbol}")
  list(APPEND exported ${symbol})
endforeach()
file(STRINGS ${EXPECTED} expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
list(LENGTH exported count)
if(missing OR extra)
  message(FATAL_ERROR "${LIBRARY}: ${count} exports; marked but not exported: ${missing}; "
    "exported but not marked: ${extra}")
endif()
message(STATUS "${LIBRARY}: exactly the ${count} marked names are exported")
