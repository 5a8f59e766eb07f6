# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation (cmake --install) and the Debian package (cpack -G DEB).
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

foreach(_program aerolune aerolune-radio aerolune-data aerolune-service)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES ${_dist}/aerolune.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_dist}/${AEROLUNE_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_dist}/icons/aerolune.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_size 16 22 24 32 48 64 128 256)
  install(FILES ${_dist}/icons/aerolune-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
    RENAME aerolune.png)
endforeach()

# gzip -n: no name or time stamp inside, so the package is reproducible.
set(_compressed)
foreach(_page aerolune.1 aerolune-radio.1 aerolune-data.1 aerolune-service.1)
  add_custom_command(OUTPUT ${_gen}/${_page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_gen}
    COMMAND gzip -9 -n -c ${_dist}/man/${_page} > ${_gen}/${_page}.gz
    DEPENDS ${_dist}/man/${_page} VERBATIM)
  list(APPEND _compressed ${_gen}/${_page}.gz)
  install(FILES ${_gen}/${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${_gen}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_gen}
  COMMAND gzip -9 -n -c ${_dist}/debian/changelog > ${_gen}/changelog.gz
  DEPENDS ${_dist}/debian/changelog VERBATIM)
list(APPEND _compressed ${_gen}/changelog.gz)
add_custom_target(aerolune_dist ALL DEPENDS ${_compressed})

install(FILES ${_dist}/debian/copyright ${_gen}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/aerolune)

# The service's unit names the installed program. The prefix is known only when
# installing (cpack installs under /usr whatever the build was configured with),
# so the unit is written then.
if(TARGET aerolune-service)
  install(CODE "
    set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/tools/service/aerolune-service.service\"
      \"${_gen}/aerolune-service.service\" @ONLY)")
  install(FILES ${_gen}/aerolune-service.service DESTINATION lib/systemd/system)
endif()

# The Debian package. Depends come from the shared libraries the programs use
# (dpkg-shlibdeps). The package installs under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME aerolune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Aerolune developers")
set(CPACK_PACKAGE_CONTACT "The Aerolune developers <maintainers@aerolune.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "internet radio, TV streams and movie trailers")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://aerolune.app/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libmpv and libcurl are opened at run time (platform/mpvload,
# platform/curlload), so dpkg-shlibdeps cannot see them: name them here (the
# sonames the loaders open are libmpv.so.2 and libcurl.so.4).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmpv2, libcurl4")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# CPack puts the summary first and indents the lines as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION
  "Aerolune is a desktop media player. It plays internet radio (MP3, AAC, Ogg
and WMA over http, https and mms, directly or through .pls and .m3u
playlists), live TV streams and movie trailers, each chosen from catalogues
built into the program. It keeps favorite stations and stations of your own.

The package also holds aerolune-radio, a radio player for the terminal,
aerolune-data, a tool for the program's data formats, and aerolune-service,
the web service the program checks in with.")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
