// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue resources embedded in the executable.
#pragma once

#include <string_view>

#include "platform/resources/TVResources.h"

namespace aerolune {

// Installs the embedded resource table (call once at start, before any load).
void InstallBuiltinResources();

// The name of a catalogue entry as its source spells it (UTF-8), where the
// packed record holds a transliteration because CP1251 lacks a letter of it
// ("Ö1 (ORF)" for "O1 (ORF)"); nullptr for every other entry. The table sits
// beside the resources: they stay as packed. Keys: "radio" and a station's
// section ("id_25513"); "tv" and a channel's place in TV_GETALLSTATIONS ("0"
// for the first).
const char* ShownCatalogueName(std::string_view catalogue, std::string_view key);

}  // namespace aerolune
