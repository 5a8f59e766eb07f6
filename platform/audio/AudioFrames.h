// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames of MP3 (MPEG audio layers I-III) and ADTS (AAC) streams: a
// frame's length and duration from its header, for cutting a stream at frame
// boundaries. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace aerolune::platform {

enum class FrameFormat { Mpeg, Adts };

struct FrameHeader {
    std::size_t length = 0;     // bytes, header included
    std::uint32_t samples = 0;  // per channel
    std::uint32_t rate = 0;     // Hz
};

// The header at p (at least 7 bytes readable); nothing when it is not one.
std::optional<FrameHeader> FrameAt(FrameFormat format, const unsigned char* p);

}  // namespace aerolune::platform
