// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every program prints for --version: its name and version, then the
// copyright and licence lines.
#pragma once

#include <string>

#include "core/SettingsKeys.h"

namespace aerolune {

inline constexpr const char* kLicenceLines =
    "Copyright (C) 2026 The Aerolune developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

inline std::string VersionText(const std::string& program) {
    return program + " " + keys::kVersion + "\n" + kLicenceLines;
}

}  // namespace aerolune
