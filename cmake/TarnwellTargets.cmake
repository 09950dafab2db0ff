# Helpers that every folder uses to declare its library and its tests.
include(GoogleTest)

# tw_add_static_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A folder's static library; its include/ folder (or the folder itself) is public.
function(tw_add_static_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tw_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [QT])
# A GoogleTest program run through the test launcher, which gives every test process its own
# home, temporary folder, machine root and System V key folder. Tests are discovered per case.
# QT selects the Qt test main (a QCoreApplication or QGuiApplication around RUN_ALL_TESTS).
function(tw_add_test name)
  cmake_parse_arguments(ARG "QT;GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE tw_test_main_gui)
  elseif(ARG_QT)
    target_link_libraries(${name} PRIVATE tw_test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock tw_test_support ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "$ORIGIN/../lib"
    CROSSCOMPILING_EMULATOR "$<TARGET_FILE:tw_test_launcher>")
  add_dependencies(${name} tw_test_launcher)
  set(labels ${ARG_LABELS})
  if(NOT ARG_QT AND NOT ARG_GUI)
    list(APPEND labels core)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" TIMEOUT 120)
endfunction()

# tw_add_helper_program(<name> SOURCES ... [LIBS ...])
# A small program that a test starts as a second process.
function(tw_add_helper_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "$ORIGIN/../lib")
endfunction()
