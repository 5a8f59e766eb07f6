# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The radio stream engine and the status texts (Qt Core for window messages).
find_package(Qt6 REQUIRED COMPONENTS Core)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
add_library(aerolune_radio_engine STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TVAudioParsers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TVAudioUnit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TVAudioKept.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TVAudioKeep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TVRadioEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TVRadioReconnect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TVPlaylistFetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TVRadioStatus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationGains.cpp)
target_include_directories(aerolune_radio_engine PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(aerolune_radio_engine PRIVATE PCRE2_CODE_UNIT_WIDTH=8)
target_link_libraries(aerolune_radio_engine
  PUBLIC Qt6::Core aerolune_data aerolune_core aerolune_audio aerolune_winmsg aerolune_radio_save
    aerolune_flags
  PRIVATE aerolune_curlload PkgConfig::PCRE2 Threads::Threads)
