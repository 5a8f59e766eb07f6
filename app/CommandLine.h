// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options of the aerolune executable. Parsed before anything reads the
// configuration store; they override built-in defaults for this run only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace aerolune {

struct CommandLine {
    bool development = false;
    bool nonInteractive = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> service;
    std::optional<std::string> audioOutput;  // auto | null | pcm:FILE
    std::vector<std::string> stations;       // addresses or playlist files to play at start
    std::optional<std::string> directory;    // station directory base address
    std::string error;                       // set when the arguments are not understood
};

// Parses argv[1..] and the environment (AEROLUNE_SERVICE, AEROLUNE_AUDIO_OUTPUT,
// AEROLUNE_NONINTERACTIVE); options given on the command line win. Arguments
// that are not options (and all after "--") are stations to play.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text printed by --help.
std::string UsageText();

// Whether an audio-output choice is one the program knows.
bool ValidAudioOutput(const std::string& choice);

}  // namespace aerolune
