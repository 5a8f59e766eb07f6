# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Station logos: fetched with libcurl and the program's HTTP options, decoded
# with Qt's image readers (Qt Gui; SVG through Qt's svg image plugin when it is
# installed) and cached in the data folder. No widgets.
find_package(Qt6 REQUIRED COMPONENTS Core Gui)
add_library(aerolune_radio_logos STATIC
  ${CMAKE_CURRENT_LIST_DIR}/StationLogos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationLogos.h)
target_include_directories(aerolune_radio_logos PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(aerolune_radio_logos
  PUBLIC Qt6::Core Qt6::Gui aerolune_flags
  PRIVATE aerolune_radio_search aerolune_data aerolune_platform aerolune_curlload Threads::Threads)
