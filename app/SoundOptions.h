// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loudness levelling and the equalizer as the settings keep them
// (core/SettingsKeys.h): what the radio engine is given, and the user's own
// equalizer presets. Plain C++.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/TVArrUnit.h"
#include "platform/audio/TVSound.h"

namespace aerolune {

struct OwnPreset {
    std::string name;
    platform::EqualizerBands bands{};
};

inline constexpr std::size_t kMaxOwnPresets = 20;
inline constexpr std::size_t kMaxPresetName = 40;

// The settings in the options record; a damaged value reads as its default.
platform::SoundSettings SoundFromOptions(TVArr& options);

// "Name:bands|Name:bands"; damaged entries are left out, at most
// kMaxOwnPresets are read.
std::vector<OwnPreset> OwnPresetsFrom(const std::string& text);
std::string OwnPresetsText(const std::vector<OwnPreset>& presets);
// A name an own preset may have: not empty, at most kMaxPresetName bytes, no
// ':', '|' or control characters, and not a built-in preset's name.
bool IsOwnPresetName(const std::string& name);

}  // namespace aerolune
