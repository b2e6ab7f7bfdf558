# Installing the programs as a desktop program (GNUInstallDirs layout) and the .deb.
#   cmake --install build [--prefix DIR]
#   cd build && cpack -G DEB
# The installed tree: bin/qd4715, qd4715-cli, qd4715-sim; the desktop entry, its icon and
# the AppStream metainfo; manual pages (qd4715-cli's and its bash completion made from
# its command table, the others' from their --help); the systemd user units of the nightly download (lib/systemd/user, where
# systemctl --user finds them); share/qd4715/installed, the marker that sends an
# installed program's files to the user's own folder.
#
# Set at configure time (cmake -D...):
#   QD4715_PACKAGE_MAINTAINER  the .deb's maintainer, "Name <address>" (default from
#                              DEBFULLNAME and DEBEMAIL when set)
#   QD4715_DEB_REVISION        the Debian revision of the package version (1.0.0-1)
#   QD4715_HOMEPAGE            the project's homepage (the .deb, the metainfo)
#   QD4715_SCREENSHOT_URL      where the metainfo's screenshot is published (the file is
#                              packaging/screenshots/main-window.png)
set(QD4715_APP_ID com.arvencor.qd4715)
set(qd4715_packaging ${PROJECT_SOURCE_DIR}/packaging)

set(qd4715_programs qd4715 qd4715-cli)
if(TARGET qd4715-sim)
  list(APPEND qd4715_programs qd4715-sim)
endif()
install(TARGETS ${qd4715_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${qd4715_packaging}/${QD4715_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${qd4715_packaging}/${QD4715_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Who packages it, and where the project lives.
include(${PROJECT_SOURCE_DIR}/cmake/DebMaintainer.cmake)
qd4715_default_maintainer(qd4715_maintainer_default)
# A build folder made before the default had an address lintian accepts takes the new one.
if(QD4715_PACKAGE_MAINTAINER STREQUAL "Arvencor QD4715 maintainers <qd4715@localhost>")
  unset(QD4715_PACKAGE_MAINTAINER CACHE)
endif()
set(QD4715_PACKAGE_MAINTAINER "${qd4715_maintainer_default}" CACHE STRING
  "Maintainer of the .deb (its control file and changelog), Name <address>")
set(QD4715_DEB_REVISION 1 CACHE STRING "Debian revision of the package version")
set(QD4715_HOMEPAGE "https://www.arvencor.com/qd4715" CACHE STRING "The project's homepage")
set(QD4715_SCREENSHOT_URL "${QD4715_HOMEPAGE}/screenshots/main-window.png" CACHE STRING
  "Where packaging/screenshots/main-window.png is published (the metainfo's screenshot)")
set(QD4715_DEB_VERSION ${PROJECT_VERSION}-${QD4715_DEB_REVISION})

# The metainfo's releases come from the changelog.
include(${PROJECT_SOURCE_DIR}/cmake/Releases.cmake)
qd4715_read_releases(CHANGELOG ${qd4715_packaging}/changelog.in VERSION ${QD4715_DEB_VERSION}
  OUT_XML QD4715_METAINFO_RELEASES OUT_DATE QD4715_RELEASE_DATE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qd4715_packaging}/changelog.in)
configure_file(${qd4715_packaging}/${QD4715_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${QD4715_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${QD4715_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The bash completion, made from qd4715-cli's command table (src/cli/CommandTable.cpp).
set(qd4715_completion ${CMAKE_BINARY_DIR}/packaging/qd4715-cli.bash)
add_custom_command(OUTPUT ${qd4715_completion}
  COMMAND qd4715-cli-docs completion ${qd4715_completion}
  DEPENDS qd4715-cli-docs COMMENT "Bash completion of qd4715-cli" VERBATIM)
add_custom_target(qd4715_completion ALL DEPENDS ${qd4715_completion})
install(FILES ${qd4715_completion}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME qd4715-cli)
install(FILES ${qd4715_packaging}/installed DESTINATION ${CMAKE_INSTALL_DATADIR}/qd4715)
# What lintian is told not to report, each with its reason in the file.
install(FILES ${qd4715_packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME qd4715)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${qd4715_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The nightly download as a systemd user service and timer (README.md, "Nightly
# download"), where systemd looks for a user's units: PREFIX/lib/systemd/user (not the
# multiarch LIBDIR).
install(FILES ${qd4715_packaging}/systemd/qd4715-download.service ${qd4715_packaging}/systemd/qd4715-download.timer
  DESTINATION lib/systemd/user)

# Manual pages: qd4715-cli's made from its command table (qd4715-cli-docs), the other
# programs' from their --help (cmake/ManPage.cmake); dated with the changelog's newest
# entry, so a build is reproducible; gzip-compressed where gzip is (always on Debian).
find_program(QD4715_GZIP gzip)
set(QD4715_MAN_SUFFIX .1)
if(QD4715_GZIP)
  set(QD4715_MAN_SUFFIX .1.gz)
endif()
set(qd4715_summary_qd4715 "companion program of the QD4715 environmental data recorder")
set(qd4715_summary_qd4715-sim "the QD4715 recorder simulated on a pseudo-terminal")
set(qd4715_man_pages "")
foreach(program IN LISTS qd4715_programs)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  set(others ${qd4715_programs})
  list(REMOVE_ITEM others ${program})
  set(compress "")
  if(QD4715_GZIP)
    set(compress COMMAND ${QD4715_GZIP} -9nf ${page})
  endif()
  if(program STREQUAL "qd4715-cli")
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${program}${QD4715_MAN_SUFFIX}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND qd4715-cli-docs man ${PROJECT_VERSION} ${QD4715_RELEASE_DATE} ${page}
      ${compress}
      DEPENDS qd4715-cli-docs COMMENT "Manual page of ${program}" VERBATIM)
  else()
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${program}${QD4715_MAN_SUFFIX}
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DNAME=${program}
        "-DSUMMARY=${qd4715_summary_${program}}" -DVERSION=${PROJECT_VERSION} -DDATE=${QD4715_RELEASE_DATE}
        "-DSEE_ALSO=${others}" -DOUT=${page} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
      ${compress}
      DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
      COMMENT "Manual page of ${program}" VERBATIM)
  endif()
  list(APPEND qd4715_man_pages ${CMAKE_BINARY_DIR}/man/${program}${QD4715_MAN_SUFFIX})
endforeach()
# The package's changelog, as Debian wants it for a package with a revision:
# changelog.Debian.gz (maintainer filled in, compressed like the pages).
set(qd4715_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
configure_file(${qd4715_packaging}/changelog.in ${qd4715_changelog} @ONLY)
if(QD4715_GZIP)
  add_custom_command(OUTPUT ${qd4715_changelog}.gz
    COMMAND ${QD4715_GZIP} -9nc ${qd4715_changelog} > ${qd4715_changelog}.gz
    DEPENDS ${qd4715_changelog} VERBATIM)
  set(qd4715_changelog ${qd4715_changelog}.gz)
endif()
add_custom_target(qd4715_man_pages ALL DEPENDS ${qd4715_man_pages} ${qd4715_changelog})
install(FILES ${qd4715_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${qd4715_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb. dpkg-shlibdeps finds the libraries the programs link; what Qt loads at run
# time (plugins, services) is declared here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qd4715)
set(CPACK_PACKAGE_VENDOR Arvencor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QD4715_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QD4715_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "The operator logs in, watches live values, sets the recorder's clock,"
  "recording interval and channel calibration, downloads its stored records,"
  "decodes them into a listing and exports an Excel 97-2003 workbook. The"
  "recorder is a Modbus RTU slave on a serial line; this program is the master."
  "."
  "Also qd4715-cli, the same work without a window, and qd4715-sim, a"
  "simulated recorder on a pseudo-terminal.")
set(CPACK_PACKAGE_CONTACT "${QD4715_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as dh_strip does: no symbols, and no .comment and .note sections (the
# compiler's and linker's notes). The .deb only: a plain cmake --install keeps them.
set(CPACK_CUSTOM_INSTALL_VARIABLES QD4715_DEB_STRIP=ON)
set(qd4715_installed_programs "")
foreach(program IN LISTS qd4715_programs)
  list(APPEND qd4715_installed_programs "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}")
endforeach()
install(CODE "
  if(QD4715_DEB_STRIP)
    foreach(file ${qd4715_installed_programs})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \"\${file}\"
        RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR \"strip \${file} failed\")
      endif()
    endforeach()
  endif()")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Bookworm's libqt6gui6 carries the X11 (xcb) platform plugin; Wayland's is qt6-wayland.
set(qd4715_deb_depends "")
if(TARGET Qt6::Sql)
  list(APPEND qd4715_deb_depends libqt6sql6-sqlite)
endif()
list(JOIN qd4715_deb_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Chinese captions, the credential storage of remembered logins, native Wayland windows.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei, gnome-keyring, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-translations-l10n")
include(CPack)
