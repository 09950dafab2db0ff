# Warnings, sanitizers and build options shared by every target.
set(TARNWELL_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
option(TARNWELL_BUILD_BENCH "Build the benchmarks in bench/" ON)

add_compile_options(-Wall -Wextra)
# CI builds with warnings as errors (scripts/build passes TARNWELL_WERROR from the environment;
# .ci/run sets it), so a new warning stops the run instead of hiding among the build's lines. Qt's,
# GoogleTest's and the other Debian headers are system headers and stay out of it.
option(TARNWELL_WERROR "Treat compiler warnings as errors" OFF)
if(TARNWELL_WERROR)
  add_compile_options(-Werror)
endif()

# Linking the many test programs with their debug information takes a large share of a build with
# the default linker; LLVM's (Debian's lld) does the same work in less time and processor time.
find_program(TW_LLD ld.lld)
if(TW_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Line tables (-g1) are what a backtrace, a sanitizer report or a profile needs; full debug
# information took a quarter of each file's compile time and made every link several times larger.
# A debugging session configures with CMAKE_BUILD_TYPE=Debug for variables and types.
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

if(TARNWELL_SANITIZE)
  string(REPLACE "," ";" _tw_sanitizers "${TARNWELL_SANITIZE}")
  foreach(_s IN LISTS _tw_sanitizers)
    add_compile_options(-fsanitize=${_s})
    add_link_options(-fsanitize=${_s})
  endforeach()
  add_compile_options(-fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Line tables are all a sanitizer's report needs; full debug information only makes the objects
  # and the links several times larger.
  set(CMAKE_C_FLAGS_DEBUG "-g1")
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
  # Sanitizer builds skip the benchmarks: they measure nothing meaningful there.
  set(TARNWELL_BUILD_BENCH OFF CACHE BOOL "" FORCE)
endif()

# Fuzz targets (fuzz/): clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build directory of their own (scripts/fuzz uses build-fuzz/). Every library is built with
# coverage instrumentation so the fuzzer sees the paths it reaches inside them.
option(TARNWELL_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(TARNWELL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARNWELL_FUZZ needs clang: configure with CC=clang CXX=clang++ (scripts/fuzz does)")
  endif()
  if(TARNWELL_SANITIZE)
    message(FATAL_ERROR "TARNWELL_FUZZ brings its own sanitizers: leave TARNWELL_SANITIZE empty")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # As in the sanitizer builds: line tables are enough for the reports.
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -gline-tables-only -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -gline-tables-only -DNDEBUG")
  set(TARNWELL_BUILD_BENCH OFF CACHE BOOL "" FORCE)
endif()
