# Helpers that every folder uses to declare its library and its tests.
include(GoogleTest)

# tw_add_static_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A folder's static library; its include/ folder (or the folder itself) is public. It is listed
# in the global property TARNWELL_PRODUCTION_LIBRARIES, whose members must not reach the
# simulated machine (a test checks this).
function(tw_add_static_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TARNWELL_PRODUCTION_LIBRARIES ${name})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tw_test_timeout(<seconds> <variable>)
# A test's time-out: <seconds> in a normal build, three times as long in a sanitizer build, where
# the same work takes several times longer (the time-out only stops a test that hangs).
function(tw_test_timeout seconds variable)
  if(TARNWELL_SANITIZE)
    math(EXPR seconds "${seconds} * 3")
  endif()
  set(${variable} ${seconds} PARENT_SCOPE)
endfunction()

# tw_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [QT] [GUI] [WIDGETS] [STARTS_WINDOWS])
# A GoogleTest program run through the test launcher, which gives every test process its own
# home, temporary folder, machine root and System V key folder. Tests are discovered per case.
# QT selects the Qt test main (a QCoreApplication around RUN_ALL_TESTS), GUI the one with a
# QGuiApplication, WIDGETS the one with a QApplication (for tests that show widgets).
# STARTS_WINDOWS: the tests start programs that show a window on the offscreen platform.
function(tw_add_test name)
  cmake_parse_arguments(ARG "QT;GUI;WIDGETS;STARTS_WINDOWS" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE tw_test_main_widgets)
    set(ARG_GUI TRUE)
  elseif(ARG_GUI)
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
  else()
    list(APPEND labels qt)
  endif()
  tw_test_timeout(120 timeout)
  set(properties LABELS "${labels}" TIMEOUT ${timeout})
  if(ARG_GUI OR ARG_STARTS_WINDOWS)
    # A GUI program, and the helper programs it starts, run on the offscreen platform.
    tw_offscreen_leak_environment(environment)
    if(environment)
      list(APPEND properties ENVIRONMENT "${environment}")
    endif()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# tw_offscreen_leak_environment(<variable>)
# Under AddressSanitizer, the LeakSanitizer options for a process on Qt's offscreen platform;
# empty otherwise. Qt 5.15's offscreen platform never frees its screen and cursor, nor the
# connections a Quick window makes to that screen; Qt 5.15's software scene graph keeps, past the
# window's end, the textures it made for the window's images and the pictures they were made from
# (with the test view, and with the program when it quits, on X11 as on the offscreen platform).
# These suppressions name Qt functions a few frames above the allocation, and Qt's libraries keep no
# frame pointers, so the stacks are taken by the slow unwinder; each costs time in proportion to
# its depth, and at the default depth of 30 the Quick tests ran 5 to 27 times slower than without
# leak checking, beyond their time-out on a busy machine. Twelve frames still reach the functions
# named (eight were enough in every Quick test) at about half the cost.
function(tw_offscreen_leak_environment variable)
  set(${variable} "" PARENT_SCOPE)
  if(NOT TARNWELL_SANITIZE MATCHES "address")
    return()
  endif()
  set(suppressions ${CMAKE_BINARY_DIR}/tests/qt-offscreen.lsan.supp)
  file(WRITE ${suppressions} "leak:libqoffscreen.so\nleak:QQuickWindowPrivate::init\n"
                             "leak:QSGRenderContext::textureForFactory\nleak:QQuickPixmap::load\n")
  set(${variable}
      "LSAN_OPTIONS=suppressions=${suppressions}:fast_unwind_on_malloc=0:malloc_context_size=12:print_suppressions=0"
      PARENT_SCOPE)
endfunction()

# tw_quick_test_leak_environment(<variable>)
# The same for a Quick test program, whose launcher also runs it again once when LeakSanitizer's own
# tracer crashed in the exit check (tests/support/launcher).
function(tw_quick_test_leak_environment variable)
  tw_offscreen_leak_environment(environment)
  if(environment)
    list(APPEND environment "TW_RERUN_ON_LEAK_TRACER_CRASH=1")
  endif()
  set(${variable} "${environment}" PARENT_SCOPE)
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

# tw_add_quick_test(<name> SOURCES ... QML_DIR <dir> [PROGRAM_QML] [LIBS ...] [LABELS ...])
# A Qt Quick Test program (its main from QUICK_TEST_MAIN or QUICK_TEST_MAIN_WITH_SETUP) that runs
# every tst_*.qml file of QML_DIR. It runs through the test launcher like every other test, so it
# is offscreen with its own home and temporary folder; one CTest test per program. PROGRAM_QML
# builds the program's own QML and resources in, for tests of the interface itself. Every program
# runs under the QML warning watch (tests/support/qml): its main is TW_QUICK_TEST_MAIN_WITH_SETUP, or
# hands a tw::test::QmlWarningWatch to quick_test_main_with_setup.
function(tw_add_quick_test name)
  cmake_parse_arguments(ARG "PROGRAM_QML" "QML_DIR" "SOURCES;LIBS;LABELS" ${ARGN})
  find_package(Qt5 5.15 REQUIRED COMPONENTS Qml Quick QuickTest)
  set(watched FALSE)
  foreach(source IN LISTS ARG_SOURCES)
    if(source MATCHES "\\.cpp$")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(READ ${path} text)
      if(text MATCHES "TW_QUICK_TEST_MAIN_WITH_SETUP\\(|tw::test::QmlWarningWatch ")
        set(watched TRUE)
      endif()
    endif()
  endforeach()
  if(NOT watched)
    message(FATAL_ERROR "${name}: a Qt Quick test's main is TW_QUICK_TEST_MAIN_WITH_SETUP, so that QML warnings fail it")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::QuickTest Qt5::Quick Qt5::Qml tw_test_qml_warnings ${ARG_LIBS})
  if(ARG_PROGRAM_QML)
    target_link_libraries(${name} PRIVATE tw_program_resources)
  endif()
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    AUTORCC ON
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "$ORIGIN/../lib")
  add_dependencies(${name} tw_test_launcher)
  # The launcher goes in front explicitly: add_test does not expand a generator expression in the
  # target's CROSSCOMPILING_EMULATOR.
  add_test(NAME ${name} COMMAND tw_test_launcher $<TARGET_FILE:${name}>)
  tw_test_timeout(120 timeout)
  set_tests_properties(${name} PROPERTIES LABELS "qml;${ARG_LABELS}" TIMEOUT ${timeout})
  tw_quick_test_leak_environment(environment)
  if(environment)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "${environment}")
  endif()
endfunction()

# tw_add_look_window(<name> SOURCES ... [LIBS ...] [OUTPUT_DIRECTORY <dir>])
# A window of the program's QML (its resources linked in) for a developer's look under Xvfb. No
# test starts one, so none is part of the default build: `cmake --build build --target <name>`
# builds one, the target look_windows all of them. They go to tests/ unless OUTPUT_DIRECTORY says.
function(tw_add_look_window name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_OUTPUT_DIRECTORY)
    set(ARG_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
  find_package(Qt5 5.15 REQUIRED COMPONENTS Qml Quick)
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tw_program_resources ${ARG_LIBS} Qt5::Quick Qt5::Qml)
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    AUTORCC ON
    RUNTIME_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY}
    BUILD_RPATH "$ORIGIN/../lib")
  if(NOT TARGET look_windows)
    add_custom_target(look_windows)
  endif()
  add_dependencies(look_windows ${name})
endfunction()
