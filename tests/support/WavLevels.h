// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The loudness of a WAV file as the file output writes it (16-bit, 32-bit
// integer or float samples): the RMS of the first channel over windows of a
// fixed length, in file time, 1.0 for a full-scale square wave.
// (mpv writes float samples under an extensible header.)
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace aerolune::test {

struct WavLevels {
    std::uint32_t rate = 0;
    double windowSeconds = 0;
    std::vector<double> rms;  // one per window
    // The window that holds a moment of file time.
    double At(double seconds) const {
        const auto i = static_cast<size_t>(seconds / windowSeconds);
        return i < rms.size() ? rms[i] : 0;
    }
    double Seconds() const { return static_cast<double>(rms.size()) * windowSeconds; }
};

inline WavLevels ReadWavLevels(const std::string& bytes, double windowSeconds) {
    WavLevels out;
    out.windowSeconds = windowSeconds;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) return out;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::memcpy(&format, bytes.data() + 20, 2);
    std::memcpy(&channels, bytes.data() + 22, 2);
    std::memcpy(&out.rate, bytes.data() + 24, 4);
    std::memcpy(&bits, bytes.data() + 34, 2);
    // An extensible header names the sample format in its sub-format.
    if (format == 0xFFFE && bytes.size() >= 46) std::memcpy(&format, bytes.data() + 44, 2);
    const size_t data = bytes.find("data", 36);
    if (data == std::string::npos || channels == 0 || out.rate == 0) return out;
    const size_t frame = static_cast<size_t>(channels) * bits / 8;
    const auto perWindow = static_cast<size_t>(out.rate * windowSeconds);
    double sum = 0;
    size_t count = 0;
    // Read to the end: a header written before the end may give no length.
    for (size_t at = data + 8; frame > 0 && at + frame <= bytes.size(); at += frame) {
        double v = 0;
        if (bits == 16) {
            std::int16_t s;
            std::memcpy(&s, bytes.data() + at, 2);
            v = s / 32768.0;
        } else if (bits == 32 && format == 3) {
            float s;
            std::memcpy(&s, bytes.data() + at, 4);
            v = s;
        } else if (bits == 32) {
            std::int32_t s;
            std::memcpy(&s, bytes.data() + at, 4);
            v = s / 2147483648.0;
        }
        sum += v * v;
        if (++count == perWindow) {
            out.rms.push_back(std::sqrt(sum / static_cast<double>(count)));
            sum = 0;
            count = 0;
        }
    }
    return out;
}

}  // namespace aerolune::test
