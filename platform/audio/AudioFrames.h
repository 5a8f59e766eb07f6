// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames of MP3 (MPEG audio layers I-III) and ADTS (AAC) streams: a
// frame's length and duration from its header, and a clock that counts the
// audio time of a stream fed in pieces of any size. The stream reader uses
// the clock to place each title change on the stream's time line; the song
// saver cuts at frame boundaries. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aerolune::platform {

enum class FrameFormat { Mpeg, Adts };

struct FrameHeader {
    std::size_t length = 0;     // bytes, header included
    std::uint32_t samples = 0;  // per channel
    std::uint32_t rate = 0;     // Hz
};

// The header at p (at least 7 bytes readable); nothing when it is not one.
std::optional<FrameHeader> FrameAt(FrameFormat format, const unsigned char* p);

// The audio time of the whole frames fed so far. Bytes that are not a frame
// are skipped until the next header that is followed by another.
class FrameClock {
  public:
    explicit FrameClock(FrameFormat format) : m_format(format) {}
    void Feed(std::string_view bytes);
    double Seconds() const { return m_seconds; }

  private:
    FrameFormat m_format;
    std::string m_pending;  // bytes of the frame or header not yet complete
    double m_seconds = 0;
};

}  // namespace aerolune::platform
