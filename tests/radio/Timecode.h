// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the time code of the timecode.mp3 fixture back from a WAV file that
// libmpv's pcm output wrote: each second of the stream is a tone of its own
// pitch, so the pitch at a place of the file tells which second of the
// stream was heard there.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "IcyServer.h"

namespace aerolune::test {

class WavReader {
  public:
    // Reads what the file holds now (the writer may still be appending).
    explicit WavReader(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t at = 12;
        while (at + 8 <= bytes.size()) {
            const std::string id = bytes.substr(at, 4);
            std::uint32_t size;
            std::memcpy(&size, bytes.data() + at + 4, 4);
            if (id == "fmt " && at + 24 <= bytes.size()) {
                std::uint16_t tag, chans, bits;
                std::memcpy(&tag, bytes.data() + at + 8, 2);
                std::memcpy(&chans, bytes.data() + at + 10, 2);
                std::memcpy(&m_rate, bytes.data() + at + 12, 4);
                std::memcpy(&bits, bytes.data() + at + 22, 2);
                if (tag == 0xFFFE && at + 34 <= bytes.size())
                    std::memcpy(&tag, bytes.data() + at + 32, 2);  // the sub-format
                m_float = tag == 3;
                m_channels = chans;
                m_bits = bits;
            }
            if (id == "data") {
                m_data = bytes.substr(at + 8);  // up to what is written (the size may be a guess)
                break;
            }
            at += 8 + size + (size & 1);
        }
    }
    bool valid() const { return m_rate > 0 && m_channels > 0 && (m_bits == 16 || m_bits == 32); }
    // Seconds of audio in the file.
    double seconds() const { return valid() ? static_cast<double>(frames()) / m_rate : 0; }
    // The stream second heard at `at` seconds into the file (a tenth of a
    // second of the first channel's pitch), or nothing in silence.
    std::optional<int> CodeAt(double at) const {
        if (!valid()) return std::nullopt;
        const std::size_t begin = static_cast<std::size_t>(at * m_rate);
        const std::size_t n = m_rate / 10;
        if (begin + n > frames()) return std::nullopt;
        int crossings = 0;
        double previous = sample(begin), peak = 0;
        for (std::size_t i = begin + 1; i < begin + n; ++i) {
            const double v = sample(i);
            peak = std::max(peak, std::fabs(v));
            if ((previous < 0) != (v < 0)) ++crossings;
            previous = v;
        }
        if (peak < 0.05) return std::nullopt;
        const double hz = crossings / 2.0 / (static_cast<double>(n) / m_rate);
        return static_cast<int>(std::lround((hz - kTimecodeBase) / kTimecodeStep));
    }
    // The code at the end of the file (a quarter second before it).
    std::optional<int> LastCode() const { return CodeAt(seconds() - 0.35); }

  private:
    std::size_t frames() const { return m_data.size() / (m_channels * m_bits / 8); }
    double sample(std::size_t frame) const {
        const char* p = m_data.data() + frame * m_channels * (m_bits / 8);
        if (m_bits == 16) {
            std::int16_t v;
            std::memcpy(&v, p, 2);
            return v / 32768.0;
        }
        if (m_float) {
            float f;
            std::memcpy(&f, p, 4);
            return f;
        }
        std::int32_t v;
        std::memcpy(&v, p, 4);
        return v / 2147483648.0;
    }

    std::uint32_t m_rate = 0;
    std::uint16_t m_channels = 0, m_bits = 0;
    bool m_float = false;
    std::string m_data;
};

}  // namespace aerolune::test
