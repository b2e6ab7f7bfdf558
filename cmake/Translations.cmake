# `cmake --build build --target update_translations` runs lupdate over the sources and
# refreshes translations/*.ts (then edit them with linguist): the window and the core
# (Chinese texts) into qd4715_en.ts, the command line (English texts) into
# qd4715-cli_zh_CN.ts. The .qm files are built into qd_appinfo (src/appinfo/CMakeLists.txt)
# and qd_cli (src/cli/CMakeLists.txt).
file(GLOB_RECURSE qd4715_translated_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(FILTER qd4715_translated_sources EXCLUDE REGEX "/src/cli/")
qt_add_lupdate(qd_appinfo TS_FILES ${QD4715_TS_FILES} SOURCES ${qd4715_translated_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src OPTIONS -no-obsolete -locations none)
if(TARGET qd_cli)
  file(GLOB qd4715_cli_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/cli/*.cpp ${PROJECT_SOURCE_DIR}/src/cli/*.h)
  qt_add_lupdate(qd_cli TS_FILES ${QD4715_CLI_TS_FILES} SOURCES ${qd4715_cli_sources}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src OPTIONS -no-obsolete -locations none)
endif()
