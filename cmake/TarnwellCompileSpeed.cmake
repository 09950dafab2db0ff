# Compile-time savings for every C++ target of the project with several source files, applied once
# all folders are added (tw_speed_up_compiles()), so targets added later in any folder get them too.
#
# Much of a file's compile time here is spent parsing the same headers and generating the same
# inline code again in every file:
# - a precompiled header (cmake/precompiled/Common.h, or Test.h for a program that links
#   GoogleTest) parses the standard library's and GoogleTest's headers once per target; a test
#   program's holds how failure messages print Qt's values (tests/support/QtPrinters.h), which a
#   test program without one includes by itself;
# - a unity build compiles the files of a target in batches of TW_UNITY_BATCH, each batch one
#   compiler run that parses Qt's and the project's headers once, which roughly halves a test
#   program's compile time. Files of one target therefore share a scope: names local to a file
#   (anonymous namespaces, statics) must differ within its target. Files that cannot share yet are
#   listed in cmake/unity-skip.txt and compile on their own; TARNWELL_UNITY=OFF builds file by file.
#   No file of a batch is the compiler's main file, so GCC warns of every class with linkage that
#   derives from or holds a type local to its file (-Wsubobject-linkage): a test's fixture and its
#   tests share the anonymous namespace, and a private class's members are of named types.
# A target of fewer source files than TW_SPEED_MIN_SOURCES would spend more on its precompiled header
# than it saves.
option(TARNWELL_PCH "Precompile the common headers of the targets with several source files" ON)
option(TARNWELL_UNITY "Compile the files of a target in batches (unity build)" ON)
set(TW_SPEED_MIN_SOURCES 8)
set(TW_UNITY_BATCH 8)

function(_tw_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _tw_collect_targets(${subdir} sub)
    list(APPEND targets ${sub})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tw_speed_up_compiles)
  _tw_collect_targets(${PROJECT_SOURCE_DIR} targets)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity-skip.txt unity_skip REGEX "^[^#]")
  list(TRANSFORM unity_skip PREPEND ${PROJECT_SOURCE_DIR}/)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(TARNWELL_UNITY AND count GREATER 1)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TW_UNITY_BATCH})
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        if(path IN_LIST unity_skip)
          set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      # The moc output of the target, compiled as one more file.
      math(EXPR count "${count} + 1")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT TARNWELL_PCH OR count LESS TW_SPEED_MIN_SOURCES)
      # A test program without the precompiled header gets its way of printing Qt's values alone.
      if(links MATCHES "GTest::|tw_test_main_")
        target_compile_options(${target} PRIVATE
          "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h>")
      endif()
      continue()
    endif()
    if(links MATCHES "GTest::|tw_test_main_")
      set(header Test.h)
    else()
      set(header Common.h)
    endif()
    target_precompile_headers(${target} PRIVATE
      "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/precompiled/${header}>")
  endforeach()
endfunction()
