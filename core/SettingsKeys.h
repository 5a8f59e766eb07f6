// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Names of the configuration store's entries and of the settings file's keys,
// with their defaults, in one place.
#pragma once

namespace aerolune::keys {

// Configuration store (top level).
inline constexpr const char* kVer = "ver";
inline constexpr const char* kIsServer = "isserver";
inline constexpr const char* kPathData = "pathData";
inline constexpr const char* kKeyCode = "KeyCode";
inline constexpr const char* kScriptPath = "scriptPath";
inline constexpr const char* kIsFirstTime = "isFirstTime";
inline constexpr const char* kVolume = "volume";
inline constexpr const char* kOptions = "options";

// Options (children of "options"), in the order they are loaded and saved.
inline constexpr const char* kOptShowSongNameInTray = "optShowSongNameInTrayRadioBox";
inline constexpr const char* kOptSwitchRadio = "optSwitchRadioRadioBox";
inline constexpr const char* kOptSwitchTv = "optSwitchTvCheckRadioBox";
inline constexpr const char* kOptSwitchMovie = "optSwitchMovieRadioBox";
// Reconnect a station that drops (on by default, like the others).
inline constexpr const char* kOptReconnect = "optReconnectRadioBox";
inline constexpr const char* kOptionKeys[] = {kOptShowSongNameInTray, kOptSwitchRadio, kOptSwitchTv,
                                              kOptSwitchMovie, kOptReconnect};
// How stream titles that are not UTF-8 are read: "auto", "cp1251" or "cp1252".
inline constexpr const char* kOptTitleCodePage = "optTitleCodePage";
// Minutes of a radio station kept for pause and rewind (0: none, Pause stops).
inline constexpr const char* kOptKeepMinutes = "optKeepMinutes";
inline constexpr int kOptKeepMinutesDefault = 30;
inline constexpr const char* kOptTitleCodePageDefault = "auto";
// Where saved songs go ("": the user's music folder).
inline constexpr const char* kOptSaveFolder = "optSaveFolder";
inline constexpr const char* kOptionDefault = "1";
// Loudness levelling between stations and the equalizer (written after the
// keys above, and only once they differ from their defaults, so a file of an
// earlier version reads as it was). The bands: ten gains in dB, "3,2,0,...";
// the preset: a built-in preset's name, an own preset's, or "" (changed by
// hand); the own presets: "Name:bands|Name:bands".
inline constexpr const char* kOptLevelLoudness = "optLevelLoudnessCheckBox";
inline constexpr const char* kOptEqualizerBands = "equalizerbands";
inline constexpr const char* kOptEqualizerBandsDefault = "0,0,0,0,0,0,0,0,0,0";
inline constexpr const char* kOptEqualizerPreset = "equalizerpreset";
inline constexpr const char* kOptEqualizerPresetDefault = "Flat";
inline constexpr const char* kOptEqualizerOwn = "equalizerown";

// The online station directory (options too, kept apart from the section
// switches above: the directory address defaults to empty).
inline constexpr const char* kOptDirectory = "optDirectoryCheckBox";
inline constexpr const char* kOptDirectoryUrl = "optDirectoryUrlEdit";
inline constexpr const char* kOptDirectoryDefault = "1";
inline constexpr const char* kDirectoryCacheFile = "radio_directory_cache.json";

// The radio alarm (options too; in the settings file after every other key):
// its time "HH:MM" (empty: off), weekdays "1234567" (1 Monday), station (a
// catalogue station id, a directory uuid or an address) and volume 0..100.
// Values are kept as read: a damaged one leaves the alarm off (Options say
// why) and is written back unchanged until Options change it.
inline constexpr const char* kOptAlarmTime = "alarmtime";
inline constexpr const char* kOptAlarmDays = "alarmdays";
inline constexpr const char* kOptAlarmStation = "alarmstation";
inline constexpr const char* kOptAlarmVolume = "alarmvolume";
inline constexpr const char* kAlarmKeys[] = {kOptAlarmTime, kOptAlarmDays, kOptAlarmStation,
                                             kOptAlarmVolume};
inline constexpr const char* kAlarmDefaults[] = {"", "1234567", "", "50"};

// Settings file.
inline constexpr const char* kIniFileName = "aerolune.ini";
inline constexpr const char* kIniSection = "aerolune";
inline constexpr const char* kIniFirstTime = "firsttime";
inline constexpr const char* kVolumeDefault = "50";
// The radio stations played last, newest first: "id:node|id:node" (node: the
// tree node's name, "#0" for Favorites, "#1" for Added Stations). No default.
inline constexpr const char* kIniLastStations = "laststations";
// The main window's place when it was closed: the frame's top left corner,
// the inner size (never below 608 x 511) and "1" when maximised. Written at
// every close after the other keys; absent keys leave the window as it opens
// the first time.
inline constexpr const char* kIniWindowLeft = "windowleft";
inline constexpr const char* kIniWindowTop = "windowtop";
inline constexpr const char* kIniWindowWidth = "windowwidth";
inline constexpr const char* kIniWindowHeight = "windowheight";
inline constexpr const char* kIniWindowMaximized = "windowmaximized";

// Program constants.
inline constexpr const char* kVersion = "1.103";
// The released service's base address, chosen when building
// (-DAEROLUNE_SERVICE_URL=..., default http://service.aerolune.app/aerolune/e/).
extern const char* const kReleasedScriptPath;
inline constexpr const char* kDevelopmentScriptPath = "http://127.0.0.1:8086/aerolune/e/";
inline constexpr const char* kFavoritesFile = "radio_favorites.dat";
inline constexpr const char* kUserStationsFile = "radio_user_stations.dat";

// Environment variables that override built-in defaults for one run.
inline constexpr const char* kEnvService = "AEROLUNE_SERVICE";

}  // namespace aerolune::keys
