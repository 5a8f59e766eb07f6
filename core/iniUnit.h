// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the settings file into the configuration store at start and
// writing the settings back at close. Main thread only.
#pragma once

#include <string>

#include "core/TVIniUnit.h"

namespace aerolune {

// Opens <settings folder>aerolune.ini and fills the store: isFirstTime (and
// the first-run marker written at once), volume, the options (the tabs, the song
// balloon, reconnect, the title code page, the alarm). Throws
// TVIniWriteError when the first-run marker cannot be written.
void LoadSettings();

// Writes volume and the options, as one rewrite of the file (within the
// caller's TVIniBatch, as part of that one). Throws TVIniWriteError when the
// file cannot be written; the caller reports it and goes on with the other
// saves.
void SaveSettings();
// Writes the alarm's four keys (one rewrite, or a part of the caller's);
// called last at close, so a new file has them after every other key.
// Throws as SaveSettings does.
void SaveAlarmSettings();

// The one TVIni (valid after LoadSettings).
TVIni& Ini();

}  // namespace aerolune
