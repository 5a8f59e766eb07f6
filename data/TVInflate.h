// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Piecewise zlib (RFC 1950) decoding into buffers the caller owns, so that a
// large packed text is read without ever being whole in memory, and the
// repeating-key XOR for a piece that starts anywhere in a text.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace aerolune {

class TVInflater {
  public:
    // Throws TVInflateError when the decompressor cannot be set up.
    TVInflater(std::string_view packed, size_t maxBytes);
    ~TVInflater();
    TVInflater(const TVInflater&) = delete;
    TVInflater& operator=(const TVInflater&) = delete;

    // Decodes up to room bytes into out and returns how many it wrote (0 only
    // once done). Throws TVInflateError for bytes that are not a zlib stream
    // and TVInflateLimitError once the output would pass maxBytes. Bytes
    // after the stream are ignored; a stream cut short ends where it stops.
    size_t Read(char* out, size_t room);
    bool Done() const { return m_done; }
    size_t Produced() const { return m_produced; }

  private:
    struct State;
    std::unique_ptr<State> m_state;
    size_t m_maxBytes;
    size_t m_produced = 0;
    bool m_done = false;
};

// XOR of n bytes with the key repeated from byte 0 of the text they are
// taken from, keyOffset being their position in it. An empty key does nothing.
void XorInPlace(char* p, size_t n, std::string_view key, size_t keyOffset = 0);

}  // namespace aerolune
