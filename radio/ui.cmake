# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The radio catalogue with favorites and user stations, the engine event
# handlers and the user station dialog (Qt Widgets).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
# The catalogues' names for display: genres and categories in the user's
# language (the radio, TV and trailer trees), and station and channel names
# as their sources spell them.
add_library(aerolune_category_names STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CategoryNames.cpp ${CMAKE_CURRENT_LIST_DIR}/CategoryNames.h
  ${CMAKE_CURRENT_LIST_DIR}/ShownNames.cpp ${CMAKE_CURRENT_LIST_DIR}/ShownNames.h)
target_include_directories(aerolune_category_names PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(aerolune_category_names PUBLIC aerolune_resources aerolune_core
  aerolune_platform Qt6::Widgets aerolune_flags)

add_library(aerolune_radio_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/RadioUnit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RadioUnit.h
  ${CMAKE_CURRENT_LIST_DIR}/AddUserStationFormUnit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddUserStationFormUnit.h)
set_target_properties(aerolune_radio_ui PROPERTIES AUTOMOC ON)
target_include_directories(aerolune_radio_ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(aerolune_radio_ui PUBLIC aerolune_category_names aerolune_radio_engine aerolune_radio_search aerolune_data aerolune_core aerolune_platform
  Qt6::Widgets aerolune_flags)
