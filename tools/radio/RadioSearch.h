// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The terminal radio's station search: the built-in catalogue and, when a
// directory address is given, the online station directory.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace aerolune {

class PlayReporter;

// Prints the stations matching `text`, one a line: id (or uuid), name,
// genres (or tags), address, separated by tabs. Returns the exit status:
// 0, or 1 when the directory could not be searched (after printing the
// catalogue's matches), 2 when the catalogue is missing.
int RunRadioSearch(const std::string& text, const std::optional<std::string>& directory);

// The stream address of a directory station by its uuid. Throws
// std::runtime_error with a message for the user when there is no directory
// or no such station.
std::string DirectoryStationUrl(const std::string& uuid,
                                const std::optional<std::string>& directory);
// A reporter of plays to that directory (its own worker), for once the
// station plays; nullptr without a directory.
std::unique_ptr<PlayReporter> DirectoryPlayReporter(const std::optional<std::string>& directory);

}  // namespace aerolune
