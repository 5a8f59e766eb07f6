// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Wires the real players and services of the program into the main window's
// seams (the one place where they are chosen). UI thread.
#pragma once

#include <optional>
#include <string>

#include "app/AppSeams.h"
#include "app/CommandLine.h"

namespace aerolune {

Backends BuildBackends(const CommandLine& options);

// The real radio engine on the chosen output ("auto", "null", "pcm:FILE";
// nothing: $AEROLUNE_AUDIO_OUTPUT, else auto).
std::unique_ptr<RadioEngine> MakeRadioEngine(const std::optional<std::string>& audioOutput);
// The alarm's tone on the same output (a file output: FILE.tone.wav).
std::unique_ptr<AlarmSound> MakeAlarmSound(const std::optional<std::string>& audioOutput);

}  // namespace aerolune
