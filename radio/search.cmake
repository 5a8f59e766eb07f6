# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Station search: the text folding shared by the catalogue search and the
# online station directory client (libcurl, opened on first use, with the program's HTTP options
# from data/, Qt's JSON classes; no widgets).
find_package(Qt6 REQUIRED COMPONENTS Core)
add_library(aerolune_radio_search STATIC
  ${CMAKE_CURRENT_LIST_DIR}/StationDirectory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationDirectory.h)
target_include_directories(aerolune_radio_search PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(aerolune_radio_search
  PUBLIC Qt6::Core aerolune_core aerolune_flags
  PRIVATE aerolune_data aerolune_curlload resolv Threads::Threads)
