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
