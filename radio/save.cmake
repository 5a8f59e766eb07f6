# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keeping songs as the station sent them: file names, the save itself and the
# tags (TagLib), and which part of the kept stream is a song. Plain C++, no Qt.
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
add_library(aerolune_radio_save STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SongSaver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SongSaver.h
  ${CMAKE_CURRENT_LIST_DIR}/SongRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SongRecorder.h)
target_include_directories(aerolune_radio_save PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(aerolune_radio_save PUBLIC aerolune_flags PRIVATE PkgConfig::TAGLIB)
