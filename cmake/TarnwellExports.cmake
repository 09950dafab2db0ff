# What a shipped shared library exports: the declarations marked with its one export macro.
#
# tw_export_marked(<target> MACRO <macro> FILES <file>...)
# The target is built with hidden visibility, and the names marked with MACRO at the start of a
# line in FILES become the linker's export list as well. The compiler alone would still export
# the template instances of the standard library (which declares them with default visibility);
# the list keeps those inside too. The names are written to <target>.exports in the build folder.
function(tw_export_marked target)
  cmake_parse_arguments(ARG "" "MACRO" "FILES" ${ARGN})
  set(names)
  foreach(file IN LISTS ARG_FILES)
    file(STRINGS ${file} lines REGEX "^[ \t]*${ARG_MACRO}[ \t]")
    foreach(line IN LISTS lines)
      # The name is the identifier before the first "(", ";", "=" or "[".
      if(line MATCHES "^[ \t]*${ARG_MACRO}[ \t][^(;=[]*[^A-Za-z0-9_(;=[]([A-Za-z_][A-Za-z0-9_]*)[ \t]*[(;=[]")
        list(APPEND names ${CMAKE_MATCH_1})
      else()
        message(FATAL_ERROR "${file}: no exported name found in: ${line}")
      endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT names)

  set(exports ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  list(JOIN names "\n" text)
  file(CONFIGURE OUTPUT ${exports} CONTENT "${text}\n")
  list(JOIN names ";\n    " globals)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global:\n    ${globals};\n  local: *;\n};\n")

  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    TW_EXPORTS_FILE ${exports})
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# tw_add_export_check(<target> [LISTED <names file>])
# A test that the built library exports exactly the marked names: a marked name missing from
# the library (its definition did not see the mark) or anything else exported fails it. With
# LISTED, a second test holds the library to the names of that file, so a name newly marked fails
# until the list is changed too.
function(tw_add_export_check target)
  cmake_parse_arguments(ARG "" "LISTED" "" ${ARGN})
  find_program(TW_NM nm REQUIRED)
  add_test(NAME ${target}_exports
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${target}> -DEXPECTED=$<TARGET_PROPERTY:${target},TW_EXPORTS_FILE>
      -DNM=${TW_NM} -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
  set_tests_properties(${target}_exports PROPERTIES LABELS core)
  if(ARG_LISTED)
    add_test(NAME ${target}_listed_exports
      COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${target}> -DEXPECTED=${ARG_LISTED}
        -DNM=${TW_NM} -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
    set_tests_properties(${target}_listed_exports PROPERTIES LABELS core)
  endif()
endfunction()

# tw_add_import_check(<target> <prefix>)
# A test that the built program imports no dynamic symbol whose name starts with <prefix>.
function(tw_add_import_check target prefix)
  find_program(TW_NM nm REQUIRED)
  add_test(NAME ${target}_imports_no_${prefix}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DPREFIX=${prefix} -DNM=${TW_NM}
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckImports.cmake)
  # Not "core": builds of the threaded test programs alone (the ThreadSanitizer pass) build no program.
  set_tests_properties(${target}_imports_no_${prefix} PROPERTIES LABELS program)
endfunction()
