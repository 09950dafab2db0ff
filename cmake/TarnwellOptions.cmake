# Warnings, sanitizers and build options shared by every target.
set(TARNWELL_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
option(TARNWELL_BUILD_BENCH "Build the benchmarks in bench/" ON)

add_compile_options(-Wall -Wextra)

if(TARNWELL_SANITIZE)
  string(REPLACE "," ";" _tw_sanitizers "${TARNWELL_SANITIZE}")
  foreach(_s IN LISTS _tw_sanitizers)
    add_compile_options(-fsanitize=${_s})
    add_link_options(-fsanitize=${_s})
  endforeach()
  add_compile_options(-fno-omit-frame-pointer -fno-sanitize-recover=undefined)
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
  set(TARNWELL_BUILD_BENCH OFF CACHE BOOL "" FORCE)
endif()
