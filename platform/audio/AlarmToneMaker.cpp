// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the alarm's built-in tone at build time: a WAV file (22.05 kHz,
// mono, 16 bit) of two seconds that loops without a click, written as a C++
// source that holds its bytes.
//
//   aerolune-alarm-tone-maker OUTPUT.cpp
//
// The tone: two short chimes (880 Hz with a softer octave above) and a
// rest, twice; every chime fades in and out over a few milliseconds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::vector<std::int16_t> samples() {
    std::vector<std::int16_t> out(2 * kRate, 0);
    // Chime starts in seconds within the two-second loop.
    const double starts[] = {0.0, 0.25, 1.0, 1.25};
    const double length = 0.18, edge = 0.008;
    for (const double start : starts) {
        const int first = static_cast<int>(start * kRate);
        const int count = static_cast<int>(length * kRate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double envelope = std::min({1.0, t / edge, (length - t) / edge}) *
                                    std::exp(-3.0 * t);  // a bell's decay
            const double v =
                0.6 * std::sin(2 * kPi * 880 * t) + 0.25 * std::sin(2 * kPi * 1760 * t);
            out[static_cast<size_t>(first + i)] =
                static_cast<std::int16_t>(std::lround(v * envelope * 32767 * 0.9));
        }
    }
    return out;
}

std::string wav(const std::vector<std::int16_t>& pcm) {
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string out = "RIFF";
    put32(out, 36 + bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, bytes);
    for (const std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: aerolune-alarm-tone-maker OUTPUT.cpp\n");
        return 2;
    }
    const std::string data = wav(samples());
    std::string text =
        "// Made by aerolune-alarm-tone-maker at build time.\n"
        "#include \"platform/audio/AlarmTone.h\"\n"
        "namespace aerolune::platform {\n"
        "namespace {\n"
        "const unsigned char kBytes[] = {\n";
    char number[8];
    for (size_t i = 0; i < data.size(); ++i) {
        std::snprintf(number, sizeof number, "%u,", static_cast<unsigned char>(data[i]));
        text += number;
        if (i % 24 == 23) text += '\n';
    }
    text +=
        "};\n"
        "}  // namespace\n"
        "std::string_view AlarmToneWav() {\n"
        "    return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};\n"
        "}\n"
        "}  // namespace aerolune::platform\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
