# Precompiled headers for every C++ target of the project with several source files.
#
# Much of a file's compile time here is spent parsing the standard library's and GoogleTest's
# headers again. tw_precompile_headers(), called once all folders are added, gives each
# such target a precompiled header (cmake/precompiled/Common.h, or Test.h for a program that links
# GoogleTest), so targets added later in any folder get one too. A target of fewer source files
# than TW_PCH_MIN_SOURCES would spend more on building its precompiled header than it saves.
option(TARNWELL_PCH "Precompile the common headers of the targets with several source files" ON)
set(TW_PCH_MIN_SOURCES 8)

function(_tw_pch_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _tw_pch_collect_targets(${subdir} sub)
    list(APPEND targets ${sub})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tw_precompile_headers)
  if(NOT TARNWELL_PCH)
    return()
  endif()
  _tw_pch_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      # The moc output of the target, compiled as one more file.
      math(EXPR count "${count} + 1")
    endif()
    if(count LESS TW_PCH_MIN_SOURCES)
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "GTest::|tw_test_main_")
      set(header Test.h)
    else()
      set(header Common.h)
    endif()
    target_precompile_headers(${target} PRIVATE
      "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/precompiled/${header}>")
  endforeach()
endfunction()
