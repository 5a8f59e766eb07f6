# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The application shell: main window, dialogs, skin (aerolune_app) and the
# aerolune executable, which adds only the main routine.
find_package(Qt6 REQUIRED COMPONENTS Widgets DBus Network)
set(_app ${CMAKE_CURRENT_LIST_DIR})
add_library(aerolune_app STATIC
  ${_app}/AccessibleViews.cpp ${_app}/AccessibleViews.h
  ${_app}/AppSeams.h
  ${_app}/Backends.cpp ${_app}/Backends.h
  ${_app}/CommandLine.cpp ${_app}/CommandLine.h
  ${_app}/DumpFormUnit.cpp ${_app}/DumpFormUnit.h
  ${_app}/EqualizerWindow.cpp ${_app}/EqualizerWindow.h
  ${_app}/FollowSelection.h
  ${_app}/LeaveFeedbackFormUnit.cpp ${_app}/LeaveFeedbackFormUnit.h
  ${_app}/KeyboardShortcuts.cpp ${_app}/KeyboardShortcuts.h
  ${_app}/LogFormUnit.cpp ${_app}/LogFormUnit.h
  ${_app}/RadioSearchBox.cpp ${_app}/RadioSearchBox.h
  ${_app}/QuitControl.cpp ${_app}/QuitControl.h
  ${_app}/RollUpPanel.cpp ${_app}/RollUpPanel.h
  ${_app}/SingleInstance.cpp ${_app}/SingleInstance.h
  ${_app}/SkinImages.cpp ${_app}/SkinImages.h
  ${_app}/SoundOptions.cpp ${_app}/SoundOptions.h
  ${_app}/StartStation.cpp ${_app}/StartStation.h
  ${_app}/StartupClock.cpp ${_app}/StartupClock.h
  ${_app}/StationLogoIcons.cpp ${_app}/StationLogoIcons.h
  ${_app}/TerminalSafeMessages.cpp ${_app}/TerminalSafeMessages.h
  ${_app}/StatusTexts.cpp ${_app}/StatusTexts.h
  ${_app}/TabSelection.cpp ${_app}/TabSelection.h
  ${_app}/TVQtMessageBox.cpp ${_app}/TVQtMessageBox.h
  ${_app}/TrayIconShow.cpp ${_app}/TrayIconShow.h
  ${_app}/Translations.cpp ${_app}/Translations.h
  ${_app}/VideoModuleLoader.cpp ${_app}/VideoModuleLoader.h
  ${_app}/AlarmControl.cpp ${_app}/AlarmControl.h
  ${_app}/BottomPanel.cpp ${_app}/BottomPanel.h
  ${_app}/DesktopShell.cpp ${_app}/DesktopShell.h
  ${_app}/Playback.cpp ${_app}/Playback.h
  ${_app}/SongSaving.cpp ${_app}/SongSaving.h
  ${_app}/RadioTab.cpp ${_app}/RadioTab.h
  ${_app}/MainMenu.cpp ${_app}/MainMenu.h
  ${_app}/SleepMenu.cpp ${_app}/SleepMenu.h
  ${_app}/Unit1.cpp ${_app}/Unit1.h
  ${_app}/VideoTab.cpp ${_app}/VideoTab.h
  ${_app}/WindowPlacement.cpp ${_app}/WindowPlacement.h
  ${_app}/WindowTexts.h
  ${_app}/WindowWidgets.cpp ${_app}/WindowWidgets.h
  ${_app}/desktop/RecentlyPlayedWindow.cpp ${_app}/desktop/RecentlyPlayedWindow.h
  ${_app}/optionsFormUnit.cpp ${_app}/optionsFormUnit.h
  ${_app}/aerolune_skin.qrc)
set_target_properties(aerolune_app PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(aerolune_app PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(aerolune_app PUBLIC aerolune_desktop aerolune_radio_ui aerolune_radio_logos aerolune_radio_engine aerolune_checkin aerolune_data
  aerolune_core aerolune_platform Qt6::Widgets Qt6::DBus Qt6::Network aerolune_flags)

add_executable(aerolune ${_app}/main.cpp)
target_link_libraries(aerolune PRIVATE aerolune_app aerolune_resources aerolune_flags)
target_compile_definitions(aerolune PRIVATE AEROLUNE_CHECKIN=$<BOOL:${AEROLUNE_CHECKIN}>)
# The TV and trailer players come from the video module, opened on first use.
aerolune_export_for_video_module(aerolune)
