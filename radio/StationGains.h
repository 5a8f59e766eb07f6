// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The levelling gain each station settled on, kept between runs so that the
// next play of a station starts at its gain: "station-gains" in the user's
// data folder. A text file: the line kStationGainsHeader, then one station a
// line, "GAIN<TAB>ADDRESS" (GAIN in dB with a decimal point), the most
// recently played first; at most kMaxStationGains lines, so it stays small.
//
// Read through the one user-file reader: a damaged file, or one larger than
// kStationGainsFileLimit, is kept aside and reported like the other user
// files, and the gains start afresh; a pipe or a device in its place is
// reported and left alone. UI thread only (the damaged-file reports).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerolune {

inline constexpr const char* kStationGainsFile = "station-gains";
inline constexpr const char* kStationGainsHeader = "# Aerolune station gains 1";
inline constexpr std::size_t kMaxStationGains = 500;
inline constexpr std::size_t kMaxStationAddress = 2048;
inline constexpr std::size_t kStationGainsFileLimit = 1024 * 1024;

class StationGains {
  public:
    // Reads the file; "" keeps nothing.
    explicit StationGains(std::string path);

    std::optional<double> Get(const std::string& url) const;
    // The station's gain, now the most recent one (an address too long to
    // keep is not kept).
    void Set(const std::string& url, double gainDb);
    // Writes the file when something changed; false when it could not be
    // written.
    bool Save();

    const std::string& Path() const { return m_path; }
    std::size_t Count() const { return m_gains.size(); }

    // The file's text for the gains, and the gains of a text (nothing when it
    // is damaged).
    using Entries = std::vector<std::pair<std::string, double>>;
    static std::string Format(const Entries& gains);
    static std::optional<Entries> Parse(const std::string& text);

  private:
    std::string m_path;
    Entries m_gains;  // most recent first
    bool m_changed = false;
};

}  // namespace aerolune
