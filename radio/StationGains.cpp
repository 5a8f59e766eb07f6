// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/StationGains.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "core/TVDamagedFiles.h"
#include "platform/audio/TVSound.h"
#include "platform/files/TVFiles.h"

namespace aerolune {

namespace {

// Gains are kept to a hundredth of a dB.
constexpr double kGainStep = 0.01;

bool validAddress(std::string_view url) {
    if (url.empty() || url.size() > kMaxStationAddress) return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool validGain(double gain) {
    return std::isfinite(gain) && gain >= platform::kLevelMinGainDb &&
           gain <= platform::kLevelMaxGainDb;
}

}  // namespace

StationGains::StationGains(std::string path) : m_path(std::move(path)) {
    if (m_path.empty()) return;
    platform::RemoveStaleTempFiles(m_path);
    const auto read = platform::ReadUserFile(m_path, kStationGainsFileLimit);
    if (read.status == platform::UserFileStatus::TooLarge) {
        // Oversized is damaged: kept aside, and the gains start afresh.
        KeepDamagedFile(m_path);
        m_changed = true;
        return;
    }
    if (platform::IsUnusableUserFile(read.status)) {
        ReportUnusableUserFile(m_path, read.status);
        return;
    }
    if (!read.ok()) return;
    if (auto gains = Parse(read.bytes)) {
        m_gains = std::move(*gains);
        return;
    }
    KeepDamagedFile(m_path);
    m_changed = true;
}

std::optional<double> StationGains::Get(const std::string& url) const {
    for (const auto& [address, gain] : m_gains)
        if (address == url) return gain;
    return std::nullopt;
}

void StationGains::Set(const std::string& url, double gainDb) {
    if (!validAddress(url) || !std::isfinite(gainDb)) return;
    gainDb = std::round(std::clamp(gainDb, platform::kLevelMinGainDb, platform::kLevelMaxGainDb) /
                        kGainStep) *
             kGainStep;
    auto it = std::find_if(m_gains.begin(), m_gains.end(),
                           [&](const auto& entry) { return entry.first == url; });
    if (it == m_gains.begin() && it != m_gains.end() && it->second == gainDb) return;
    if (it != m_gains.end()) m_gains.erase(it);
    m_gains.insert(m_gains.begin(), {url, gainDb});
    if (m_gains.size() > kMaxStationGains) m_gains.resize(kMaxStationGains);
    m_changed = true;
}

bool StationGains::Save() {
    if (m_path.empty() || !m_changed) return true;
    if (!MayRewriteUserFile(m_path)) return true;  // reported: left as it is
    try {
        platform::WriteFileAtomically(m_path, Format(m_gains));
    } catch (const platform::FileWriteError&) {
        return false;
    }
    m_changed = false;
    return true;
}

std::string StationGains::Format(const Entries& gains) {
    std::string text = std::string(kStationGainsHeader) + '\n';
    for (const auto& [url, gain] : gains) {
        char number[32];
        std::snprintf(number, sizeof number, "%.2f", gain);
        text += number;
        text += '\t';
        text += url;
        text += '\n';
    }
    return text;
}

std::optional<StationGains::Entries> StationGains::Parse(const std::string& text) {
    Entries gains;
    if (text.empty()) return gains;
    std::string_view rest = text;
    bool first = true;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (first) {
            if (line != kStationGainsHeader) return std::nullopt;
            first = false;
            continue;
        }
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos || gains.size() >= kMaxStationGains) return std::nullopt;
        double gain = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, gain);
        const std::string_view url = line.substr(tab + 1);
        if (ec != std::errc() || ptr != line.data() + tab || !validGain(gain) || !validAddress(url))
            return std::nullopt;
        for (const auto& [address, g] : gains)
            if (address == url) return std::nullopt;
        gains.emplace_back(url, gain);
    }
    return gains;
}

}  // namespace aerolune
