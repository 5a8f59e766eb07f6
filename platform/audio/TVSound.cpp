// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/audio/TVSound.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

namespace aerolune::platform {

namespace {

// How much of the memory a learned gain counts for at the start.
constexpr double kLearnedSeconds = kLevelMemorySeconds / 2;
// Readings below these are silence or a pause, not the station's loudness.
constexpr double kAbsoluteGateLufs = -70;
constexpr double kRelativeGateLu = 10;
// The gain starts moving when it is this far from the one wanted, and stops
// when this close.
constexpr double kStartMovingLu = 0.5;
constexpr double kStopMovingLu = 0.1;
// A reading stands for at most this much audio (a stall or a late reading).
constexpr double kLongestReading = 0.5;

// A number for a filter's option (the "C" locale's decimal point).
std::string fixed(double value, int decimals = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

bool SoundSettings::Flat() const {
    return std::all_of(bands.begin(), bands.end(), [](double g) { return g == 0; });
}

std::string EqualizerCurve(const EqualizerBands& bands) {
    std::string curve;
    for (int i = 0; i < kEqualizerBands; ++i) {
        if (!curve.empty()) curve += ';';
        curve += "entry(" + std::to_string(kEqualizerFrequencies[i]) + ',' +
                 fixed(ClampBandGain(bands[i])) + ')';
    }
    return curve;
}

double ClampBandGain(double gainDb) {
    if (!std::isfinite(gainDb)) return 0;
    return std::clamp(gainDb, -kEqualizerMaxGainDb, kEqualizerMaxGainDb);
}

std::optional<EqualizerBands> EqualizerPresetBands(std::string_view name) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    };
    for (const EqualizerPreset& preset : kEqualizerPresets)
        if (lower(preset.name) == lower(name)) return preset.bands;
    return std::nullopt;
}

std::optional<EqualizerBands> ParseEqualizerBands(std::string_view text) {
    EqualizerBands bands{};
    for (int i = 0; i < kEqualizerBands; ++i) {
        const auto comma = text.find(',');
        const bool last = i == kEqualizerBands - 1;
        if ((comma == std::string_view::npos) != last) return std::nullopt;
        std::string_view item = text.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        double gain = 0;
        const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), gain);
        if (item.empty() || ec != std::errc() || ptr != item.data() + item.size() ||
            !std::isfinite(gain) || std::abs(gain) > kEqualizerMaxGainDb)
            return std::nullopt;
        bands[i] = gain;
        if (!last) text.remove_prefix(comma + 1);
    }
    return bands;
}

std::string FormatEqualizerBands(const EqualizerBands& bands) {
    std::string text;
    for (double gain : bands) {
        if (!text.empty()) text += ',';
        char number[32];
        double tenths = std::round(ClampBandGain(gain) * 10) / 10;
        if (tenths == 0) tenths = 0;  // no "-0"
        std::snprintf(number, sizeof number, "%g", tenths);
        text += number;
    }
    return text;
}

std::string SoundFilterChain(const SoundSettings& settings, double gainDb) {
    // One graph: every graph of the chain costs libmpv a conversion of each
    // block of audio, which is most of what a radio spends on its sound.
    std::vector<std::string> filters;
    // Measured before the gain: the station's own loudness.
    if (settings.levelling) {
        filters.emplace_back("ebur128=metadata=1");
        filters.push_back(
            "volume=volume=" + fixed(std::clamp(gainDb, kLevelMinGainDb, kLevelMaxGainDb)) +
            "dB:precision=float");
    }
    // A linear-phase FIR of 50 ms: fine enough for the lowest band, and its
    // whole curve changes with one command.
    if (!settings.Flat())
        filters.push_back("firequalizer=delay=0.05:gain_entry='" + EqualizerCurve(settings.bands) +
                          "'");
    if (filters.empty()) return {};
    filters.push_back("alimiter=limit=" + fixed(kLimiterCeiling, 3) +
                      ":attack=5:release=50:level=0");
    // The decoder's sample format again, as without the chain.
    filters.emplace_back("aformat=sample_fmts=flt");
    std::string chain = std::string("@") + kSoundLabel + ":lavfi=[";
    for (std::size_t i = 0; i < filters.size(); ++i) chain += (i ? "," : "") + filters[i];
    return chain + ']';
}

bool ChainChanges(const SoundSettings& from, const SoundSettings& to) {
    return from.levelling != to.levelling || from.Flat() != to.Flat();
}

LoudnessLeveller::LoudnessLeveller(std::optional<double> learnedGainDb) {
    if (!learnedGainDb || !std::isfinite(*learnedGainDb)) return;
    m_learned = true;
    m_gain = std::clamp(*learnedGainDb, kLevelMinGainDb, kLevelMaxGainDb);
    m_weight = kLearnedSeconds;
    m_energy = kLearnedSeconds * std::pow(10.0, (kLevelTargetLufs - m_gain) / 10);
}

std::optional<double> LoudnessLeveller::LoudnessLufs() const {
    if (m_weight <= 0 || m_energy <= 0) return std::nullopt;
    return 10 * std::log10(m_energy / m_weight);
}

double LoudnessLeveller::Add(double momentaryLufs, double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return m_gain;
    seconds = std::min(seconds, kLongestReading);
    const auto current = LoudnessLufs();
    const bool counted = std::isfinite(momentaryLufs) && momentaryLufs > kAbsoluteGateLufs &&
                         (!current || momentaryLufs >= *current - kRelativeGateLu);
    if (counted) {
        m_energy += seconds * std::pow(10.0, momentaryLufs / 10);
        m_weight += seconds;
        m_measured += seconds;
        if (m_weight > kLevelMemorySeconds) {
            m_energy *= kLevelMemorySeconds / m_weight;
            m_weight = kLevelMemorySeconds;
        }
    }
    if (const auto loudness = LoudnessLufs()) {
        const double wanted =
            std::clamp(kLevelTargetLufs - *loudness, kLevelMinGainDb, kLevelMaxGainDb);
        // A small difference is left alone until it grows: the gain does
        // not follow every swing of the music.
        const double error = wanted - m_gain;
        if (std::abs(error) > kStartMovingLu) m_moving = true;
        if (m_moving) {
            // A station met for the first time is approached faster at first.
            const double rate = m_learned || m_measured >= kLevelFirstSeconds
                                    ? kLevelMaxRateDbPerSecond
                                    : kLevelFirstRateDbPerSecond;
            const double step = rate * seconds;
            m_gain += std::clamp(error, -step, step);
            if (std::abs(wanted - m_gain) < kStopMovingLu) m_moving = false;
        }
    }
    return m_gain;
}

}  // namespace aerolune::platform
