# -DHOSPITAL_FUZZ=ON (clang only): the whole build is instrumented for libFuzzer, with the
# address and undefined-behaviour sanitizers, and the targets in fuzz/ are built.
option(HOSPITAL_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)
if(HOSPITAL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HOSPITAL_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  # clang 14's function-type check cannot compile a coroutine ("Cannot represent a difference
  # across sections"); the rest of the undefined-behaviour checks stay.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
