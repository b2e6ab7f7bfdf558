# QD4715_HARDENING: build with Debian's hardening flags (dpkg-buildflags with
# hardening=+all: stack protector, fortified functions, format checks, read-only
# relocations bound at start), as a Debian package is built. On by default where
# dpkg-buildflags is, for an optimised build without sanitizers or the fuzzer (those
# bring flags of their own, and _FORTIFY_SOURCE needs optimisation).
find_program(QD4715_DPKG_BUILDFLAGS dpkg-buildflags)
set(qd4715_hardening_default OFF)
if(QD4715_DPKG_BUILDFLAGS AND NOT QD_SANITIZE AND NOT QD_FUZZ AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(qd4715_hardening_default ON)
endif()
option(QD4715_HARDENING "Build with the hardening flags of dpkg-buildflags" ${qd4715_hardening_default})

if(QD4715_HARDENING)
  if(NOT QD4715_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "QD4715_HARDENING needs dpkg-buildflags (apt-get install dpkg-dev)")
  endif()
  # Only the hardening part: the build type keeps its own optimisation and debug flags.
  set(qd4715_env DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP= DEB_CXXFLAGS_MAINT_STRIP=)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${qd4715_env} ${QD4715_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE qd4715_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
  endforeach()
  string(REGEX REPLACE "(^| )-(O[0-9s]?|g)( |$)" " " qd4715_CXXFLAGS " ${qd4715_CXXFLAGS} ")
  string(STRIP "${qd4715_CPPFLAGS} ${qd4715_CXXFLAGS}" qd4715_compile)
  string(APPEND CMAKE_CXX_FLAGS " ${qd4715_compile}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${qd4715_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${qd4715_LDFLAGS}")
  message(STATUS "Hardening (dpkg-buildflags): ${qd4715_compile} ${qd4715_LDFLAGS}")
endif()
