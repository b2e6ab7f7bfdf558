# `cmake --build build --target update_translations` runs lupdate over every source of the
# programs and refreshes translations/*.ts (then edit them with linguist). The .qm files
# are built into qd_appinfo (src/appinfo/CMakeLists.txt).
file(GLOB_RECURSE qd4715_translated_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
qt_add_lupdate(qd_appinfo TS_FILES ${QD4715_TS_FILES} SOURCES ${qd4715_translated_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src OPTIONS -no-obsolete -locations none)
