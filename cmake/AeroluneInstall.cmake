# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation (cmake --install) and the Debian packages (cpack -G DEB).
#
# Programs go to bin/, the menu entry, icons, AppStream data and manual pages to
# the usual places under share/, the service's systemd unit to
# lib/systemd/system/. Manual pages and the Debian changelog are compressed at
# build time, as Debian wants them.
include(GNUInstallDirs)

set(_dist ${PROJECT_SOURCE_DIR}/dist)
set(_gen ${PROJECT_BINARY_DIR}/dist)
set(AEROLUNE_APPSTREAM_ID app.aerolune.Aerolune)

# The package's changelog and the AppStream release notes name this version.
file(STRINGS ${_dist}/debian/changelog _top LIMIT_COUNT 1)
file(READ ${_dist}/${AEROLUNE_APPSTREAM_ID}.metainfo.xml _metainfo)
if(NOT _top MATCHES "^aerolune \\(${PROJECT_VERSION}\\) "
   OR NOT _metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "dist/debian/changelog and dist/${AEROLUNE_APPSTREAM_ID}.metainfo.xml "
    "need an entry for version ${PROJECT_VERSION} at their top")
endif()

# Two packages from one build: "desktop" (aerolune) holds everything that is
# installed without naming a component (CMAKE_INSTALL_DEFAULT_COMPONENT_NAME),
# "service" (aerolune-service) the web service, its manual page and its unit.
#
# AEROLUNE_PACKAGE_CHECKIN off installs, as bin/aerolune, the program built
# without the start-up check-in (tests/app builds it in every configuration):
# scripts/package packs that one unless it is given the address of a service
# that answers, since the released program ends at start when none does. Only
# the install rules change, so switching it rebuilds nothing.
option(AEROLUNE_PACKAGE_CHECKIN
  "Install the program that checks in at start-up (off: the one built without the check-in)" ON)
set(_window aerolune)
if(NOT AEROLUNE_PACKAGE_CHECKIN AND TARGET aerolune-checkin-off)
  set(_window aerolune-checkin-off)
endif()
foreach(_program ${_window} aerolune-radio aerolune-data)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)
  endif()
endforeach()

install(FILES ${_dist}/aerolune.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT desktop)
install(FILES ${_dist}/${AEROLUNE_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
install(FILES ${_dist}/icons/aerolune.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
foreach(_size 16 22 24 32 48 64 128 256)
  install(FILES ${_dist}/icons/aerolune-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
    RENAME aerolune.png COMPONENT desktop)
endforeach()

# gzip -n: no name or time stamp inside, so the package is reproducible.
set(_compressed)
foreach(_page aerolune.1 aerolune-radio.1 aerolune-data.1 aerolune-service.1)
  add_custom_command(OUTPUT ${_gen}/${_page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_gen}
    COMMAND gzip -9 -n -c ${_dist}/man/${_page} > ${_gen}/${_page}.gz
    DEPENDS ${_dist}/man/${_page} VERBATIM)
  list(APPEND _compressed ${_gen}/${_page}.gz)
  if(_page STREQUAL "aerolune-service.1")
    set(_component service)
  else()
    set(_component desktop)
  endif()
  install(FILES ${_gen}/${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT ${_component})
endforeach()
add_custom_command(OUTPUT ${_gen}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_gen}
  COMMAND gzip -9 -n -c ${_dist}/debian/changelog > ${_gen}/changelog.gz
  DEPENDS ${_dist}/debian/changelog VERBATIM)
list(APPEND _compressed ${_gen}/changelog.gz)
add_custom_target(aerolune_dist ALL DEPENDS ${_compressed})

# Lintian's notes on the desktop package that are known not to apply.
install(FILES ${_dist}/debian/aerolune.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME aerolune COMPONENT desktop)

# Each package carries the copyright file and the changelog of the source.
install(FILES ${_dist}/debian/copyright ${_gen}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/aerolune COMPONENT desktop)
install(FILES ${_dist}/debian/copyright ${_gen}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/aerolune-service COMPONENT service)

# The service's unit names the installed program. The prefix is known only when
# installing (cpack installs under /usr whatever the build was configured with),
# so the unit is written then.
if(TARGET aerolune-service)
  install(TARGETS aerolune-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT service)
  install(CODE "
    set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/tools/service/aerolune-service.service\"
      \"${_gen}/aerolune-service.service\" @ONLY)" COMPONENT service)
  install(FILES ${_gen}/aerolune-service.service DESTINATION lib/systemd/system
    COMPONENT service)
endif()

# The Debian packages, built as a distribution builds them: the compiler and
# linker flags come from dpkg-buildflags when build/ci is configured
# (scripts/configure-ci); the binaries are stripped here. Depends come from
# the shared libraries each package's programs use (dpkg-shlibdeps). Both
# install under /usr. The video module is opened by its own path
# (PREFIX/lib/aerolune), so the packages run no ldconfig.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL desktop)
if(TARGET aerolune-service)
  list(APPEND CPACK_COMPONENTS_ALL service)
endif()
set(CPACK_PACKAGE_NAME aerolune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Aerolune developers")
set(CPACK_PACKAGE_CONTACT "The Aerolune developers <maintainers@aerolune.app>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://aerolune.app/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# What strip leaves and Debian removes as well (the compiler's .comment and
# .note sections), and CPack's ldconfig calls (see the scripts).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/StripSections.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/DropLdconfig.cmake)

# The summary is each description's first line; CPack indents the rest as
# Debian wants.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME aerolune)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION sound)
# libmpv and libcurl are opened at run time (platform/mpvload,
# platform/curlload), so dpkg-shlibdeps cannot see them: name them here (the
# sonames the loaders open are libmpv.so.2 and libcurl.so.4). Qt finds its
# Wayland platform plugin only when qt6-wayland is installed, and reads SVG
# station logos only with its svg image plugin (libqt6svg6).
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "libmpv2, libcurl4")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "qt6-wayland, libqt6svg6")
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION
  "internet radio, TV streams and movie trailers
Aerolune is a desktop media player. It plays internet radio (MP3, AAC, Ogg
and WMA over http, https and mms, directly or through .pls and .m3u
playlists), live TV streams and movie trailers, each chosen from catalogues
built into the program. It keeps favorite stations and stations of your own.

The package also holds aerolune-radio, a radio player for the terminal, and
aerolune-data, a tool for the program's data formats. The web service the
program checks in with is in the package aerolune-service.")
if(NOT _window STREQUAL "aerolune" OR NOT AEROLUNE_CHECKIN)
  string(APPEND CPACK_DEBIAN_DESKTOP_DESCRIPTION "

This build does not check in with a web service at start-up.")
endif()

set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME aerolune-service)
set(CPACK_DEBIAN_SERVICE_PACKAGE_SECTION net)
# The maintainer scripts call deb-systemd-helper (init-system-helpers, an
# essential package). The unit reloads the policy with /bin/kill (procps, not
# essential); systemd has no reload signal setting before version 253.
set(CPACK_DEBIAN_SERVICE_PACKAGE_DEPENDS "procps")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_EXTRA
  ${_dist}/debian/service/postinst ${_dist}/debian/service/prerm ${_dist}/debian/service/postrm)
set(CPACK_DEBIAN_SERVICE_DESCRIPTION
  "web service for the check-in and feedback of Aerolune
aerolune-service answers the start-up check-in of the Aerolune media player
(run, show a message, or refuse to run) and stores the feedback its users
send, in an SQLite file or a PostgreSQL database.

The package installs a systemd unit that serves on 127.0.0.1:8086, for use
behind a reverse proxy. Installing does not enable it: systemctl enable
--now aerolune-service does.")

set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
