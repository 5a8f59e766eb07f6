// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SoundOptions.h"

#include <algorithm>
#include <string_view>

#include "app/optionsFormUnit.h"
#include "core/SettingsKeys.h"

namespace aerolune {

platform::SoundSettings SoundFromOptions(TVArr& options) {
    platform::SoundSettings s;
    s.levelling = OptionFlag(options.GetValue(keys::kOptLevelLoudness), true);
    if (auto bands = platform::ParseEqualizerBands(options.GetValue(keys::kOptEqualizerBands)))
        s.bands = *bands;
    return s;
}

bool IsOwnPresetName(const std::string& name) {
    if (name.empty() || name.size() > kMaxPresetName) return false;
    if (std::any_of(name.begin(), name.end(), [](char c) {
            return c == ':' || c == '|' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        }))
        return false;
    return !platform::EqualizerPresetBands(name);
}

std::vector<OwnPreset> OwnPresetsFrom(const std::string& text) {
    std::vector<OwnPreset> presets;
    std::string_view rest = text;
    while (!rest.empty() && presets.size() < kMaxOwnPresets) {
        const auto bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        const auto colon = entry.find(':');
        if (colon == std::string_view::npos) continue;
        OwnPreset preset;
        preset.name = std::string(entry.substr(0, colon));
        const auto bands = platform::ParseEqualizerBands(entry.substr(colon + 1));
        if (!bands || !IsOwnPresetName(preset.name)) continue;
        if (std::any_of(presets.begin(), presets.end(),
                        [&](const OwnPreset& p) { return p.name == preset.name; }))
            continue;
        preset.bands = *bands;
        presets.push_back(std::move(preset));
    }
    return presets;
}

std::string OwnPresetsText(const std::vector<OwnPreset>& presets) {
    std::string text;
    for (const OwnPreset& p : presets) {
        if (!text.empty()) text += '|';
        text += p.name + ':' + platform::FormatEqualizerBands(p.bands);
    }
    return text;
}

}  // namespace aerolune
