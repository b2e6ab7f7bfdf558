# QD_SANITIZE: sanitizers to build everything with, comma-separated, for example
#   cmake -B build-asan -DQD_SANITIZE=address,undefined
# Any error aborts the program (no recovery), so a test that trips one fails.
# QD_FUZZ (clang only): instruments the code for libFuzzer and builds the fuzz targets
# of tests/fuzz as libFuzzer programs instead of plain corpus drivers.
set(QD_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined (empty: none)")
option(QD_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)

if(QD_SANITIZE)
  string(REPLACE ";" "," qd_sanitize "${QD_SANITIZE}")
  add_compile_options(-fsanitize=${qd_sanitize} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${qd_sanitize})
  message(STATUS "Sanitizers: ${qd_sanitize}")
endif()

if(QD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QD_FUZZ needs clang (CXX=clang++)")
  endif()
  # Coverage for the fuzzer in every library; the fuzz targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
