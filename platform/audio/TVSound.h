// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the audio layer does to the decoded sound: loudness levelling between
// stations and a 10-band graphic equalizer. Plain C++ (no libmpv): the
// settings, the filter chain they need, and the levelling rule.
//
// Levelling. The loudness of what a station plays (EBU R128 momentary
// loudness, measured before any gain) is averaged the way integrated loudness
// is (400 ms blocks, absolute and relative gates) with a memory of about
// kLevelMemorySeconds, and a gain moves toward the one that brings that
// average to kLevelTargetLufs: at most kLevelMaxRateDbPerSecond, within
// kLevelMinGainDb..kLevelMaxGainDb, and only once it is more than half a LU
// off, so a song keeps its own dynamics. A
// limiter after the gain keeps the peaks below kLimiterCeiling. A station's
// gain from an earlier play starts where it ended, as if that much had
// already been measured; a station met for the first time is approached at
// up to kLevelFirstRateDbPerSecond during its first kLevelFirstSeconds (so
// that stations are alike within seconds, not half a minute).
//
// Off means off: with levelling off and the equalizer flat the chain is empty
// and the decoder's output reaches the device untouched.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerolune::platform {

inline constexpr int kEqualizerBands = 10;
// The bands' centres, Hz (an octave apart).
inline constexpr std::array<int, kEqualizerBands> kEqualizerFrequencies = {
    31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
// A band's gain, dB: -kEqualizerMaxGainDb..+kEqualizerMaxGainDb.
inline constexpr double kEqualizerMaxGainDb = 12;

inline constexpr double kLevelTargetLufs = -16;
inline constexpr double kLevelMinGainDb = -20;
inline constexpr double kLevelMaxGainDb = 15;
inline constexpr double kLevelMaxRateDbPerSecond = 1;
inline constexpr double kLevelFirstRateDbPerSecond = 3;
inline constexpr double kLevelFirstSeconds = 5;
inline constexpr double kLevelMemorySeconds = 20;
// Sample peaks above this (linear, -1 dBFS) are limited, which leaves room
// for the peaks between samples.
inline constexpr double kLimiterCeiling = 0.891;

using EqualizerBands = std::array<double, kEqualizerBands>;

struct SoundSettings {
    bool levelling = true;
    EqualizerBands bands{};  // dB; all zero: flat
    bool Flat() const;
    bool operator==(const SoundSettings&) const = default;
};

// The equalizer's presets; the user's own are kept by the program.
struct EqualizerPreset {
    const char* name;
    EqualizerBands bands;
};
inline constexpr std::array<EqualizerPreset, 6> kEqualizerPresets = {{
    {"Flat", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Bass", {6, 5, 4, 2, 0, 0, 0, 0, 0, 0}},
    {"Treble", {0, 0, 0, 0, 0, 1, 2, 4, 5, 6}},
    {"Voice", {-4, -3, -1, 1, 3, 4, 3, 1, -1, -3}},
    {"Classical", {0, 0, 0, 0, 0, 0, -3, -3, -3, -5}},
    {"Rock", {5, 3, -2, -4, -2, 1, 3, 4, 5, 5}},
}};
// The bands of a built-in preset (its English name, any case).
std::optional<EqualizerBands> EqualizerPresetBands(std::string_view name);
// Ten gains separated by commas ("3,2,0,0,0,0,0,0,1,2"), each within the
// equalizer's range; nothing for any other text.
std::optional<EqualizerBands> ParseEqualizerBands(std::string_view text);
std::string FormatEqualizerBands(const EqualizerBands& bands);

// The chain's one filter graph: its label, and the commands that change it
// while it plays (the levelling gain; the equalizer's whole curve).
inline constexpr const char* kSoundLabel = "aerolunesound";
inline constexpr const char* kGainCommand = "volume";
inline constexpr const char* kEqualizerCommand = "gain_entry";
// The equalizer's curve as the FIR equalizer takes it: "entry(31,6.00);...".
std::string EqualizerCurve(const EqualizerBands& bands);

// The libmpv "af" text for the settings, the levelling gain starting at
// gainDb; "" when nothing is to touch the sound.
std::string SoundFilterChain(const SoundSettings& settings, double gainDb);
// Whether going from one setting to the other changes which filters are in
// the chain (else the filters' own commands change them without a gap).
bool ChainChanges(const SoundSettings& from, const SoundSettings& to);
// A band's gain limited to the equalizer's range (0 for what is not a number).
double ClampBandGain(double gainDb);

// The levelling rule for one play of one station.
class LoudnessLeveller {
  public:
    // learnedGainDb: the gain this station ended with before, if any.
    explicit LoudnessLeveller(std::optional<double> learnedGainDb = std::nullopt);
    // One momentary loudness reading (LUFS, before the gain), taken `seconds`
    // of audio after the previous one; returns the gain to apply now (dB).
    double Add(double momentaryLufs, double seconds);
    double GainDb() const { return m_gain; }
    // Seconds of audio that were measured (gated readings).
    double MeasuredSeconds() const { return m_measured; }
    // The averaged loudness so far, if anything was measured or learned.
    std::optional<double> LoudnessLufs() const;

  private:
    double m_gain = 0;
    double m_energy = 0;  // weighted sum of 10^(L/10)
    double m_weight = 0;  // seconds in the average
    double m_measured = 0;
    bool m_moving = false;
    bool m_learned = false;
};

// What one playing stream's levelling has reached.
struct StreamLevel {
    double gainDb = 0;
    double measuredSeconds = 0;
};

}  // namespace aerolune::platform
