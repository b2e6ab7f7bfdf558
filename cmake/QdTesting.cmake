# qd_add_test(NAME SOURCES a.cpp [b.cpp] LIBS lib... [TIMEOUT s] [E2E] [CASES fn...])
# One Qt Test executable per unit, registered with CTest. GUI tests run on the
# offscreen platform so the suite needs no display. E2E: the test runs the built
# programs as processes (label e2e: `ctest -L e2e` runs those, `-LE e2e` the others).
# CASES: the slow test functions each registered as a CTest test of its own (NAME_fn),
# so they run side by side; the executable's other functions are not run then.
function(qd_add_test name)
  cmake_parse_arguments(T "E2E" "TIMEOUT" "SOURCES;LIBS;CASES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # Shared test helpers: "common/Bytes.h", "common/FakePort.h".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(tests "")
  if(T_CASES)
    foreach(case IN LISTS T_CASES)
      add_test(NAME ${name}_${case} COMMAND ${name} ${case})
      list(APPEND tests ${name}_${case})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(tests ${name})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QD4715_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  if(T_E2E)
    set_tests_properties(${tests} PROPERTIES LABELS e2e)
  endif()
endfunction()

# qd_add_library(NAME DEPS lib...)
# A static library of every .cpp/.h in the calling folder (new files are picked up
# without editing the list). A folder with no sources yet gives an interface library.
function(qd_add_library name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
