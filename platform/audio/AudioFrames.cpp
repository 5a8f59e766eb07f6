// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/audio/AudioFrames.h"

namespace aerolune::platform {

namespace {

std::optional<FrameHeader> mpegFrame(const unsigned char* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (p[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (p[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static const int kBitrates[2][3][15] = {
        // MPEG-1: layer I, II, III
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        // MPEG-2 and 2.5
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int layerIndex = 3 - layer;  // 0: I, 1: II, 2: III
    const int bitrate = kBitrates[mpeg1 ? 0 : 1][layerIndex][bitrateIndex] * 1000;
    FrameHeader h;
    h.rate = static_cast<std::uint32_t>(rate);
    if (layerIndex == 0) {
        h.length = static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
        h.samples = 384;
    } else {
        const bool half = layerIndex == 2 && !mpeg1;
        h.length = static_cast<std::size_t>((half ? 72 : 144) * bitrate / rate + padding);
        h.samples = half ? 576 : 1152;
    }
    return h;
}

std::optional<FrameHeader> adtsFrame(const unsigned char* p) {
    if (p[0] != 0xFF || (p[1] & 0xF6) != 0xF0) return std::nullopt;
    static const std::uint32_t kRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                             22050, 16000, 12000, 11025, 8000,  7350};
    const int rateIndex = (p[2] >> 2) & 0xF;
    if (rateIndex >= 13) return std::nullopt;
    FrameHeader h;
    h.length = (static_cast<std::size_t>(p[3] & 3) << 11) | (static_cast<std::size_t>(p[4]) << 3) |
               (p[5] >> 5);
    if (h.length < 7) return std::nullopt;
    h.samples = 1024u * ((p[6] & 3u) + 1u);
    h.rate = kRates[rateIndex];
    return h;
}

}  // namespace

std::optional<FrameHeader> FrameAt(FrameFormat format, const unsigned char* p) {
    return format == FrameFormat::Mpeg ? mpegFrame(p) : adtsFrame(p);
}

}  // namespace aerolune::platform
