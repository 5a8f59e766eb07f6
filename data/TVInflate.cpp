// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVInflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/TVTransferUnit.h"

namespace aerolune {

// Decodes a zlib stream piece by piece into buffers of the caller, and applies a repeating-key XOR
// to pieces of a text. The z_stream and the running total live on between calls of Read, which the
// caller repeats until Done. The packed bytes are not copied, so they must outlive the inflater.
struct TVInflater::State {
    z_stream zs{};
};

TVInflater::TVInflater(std::string_view packed, size_t maxBytes)
    : m_state(std::make_unique<State>()), m_maxBytes(maxBytes) {
    // Empty input counts as a finished stream: zlib is never set up, and the destructor finds no
    // zlib state to release.
    if (packed.empty()) {
        m_done = true;
        return;
    }
    z_stream& zs = m_state->zs;
    if (inflateInit(&zs) != Z_OK) {
        m_state.reset();
        throw TVInflateError("Error initialising the decompressor");
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    zs.avail_in = static_cast<uInt>(packed.size());
}

TVInflater::~TVInflater() {
    if (m_state && (m_state->zs.state)) inflateEnd(&m_state->zs);
}

size_t TVInflater::Read(char* out, size_t room) {
    if (m_done || room == 0) return 0;
    z_stream& zs = m_state->zs;
    size_t wrote = 0;
    while (wrote < room && !m_done) {
        // One byte past the cap is asked for, so that reaching it exactly is
        // told apart from going beyond it.
        const size_t left = m_maxBytes - m_produced;
        // With a cap of 10 and 10 bytes produced, one more byte is asked for: a stream that ends
        // here gives none and passes, a longer one gives an 11th and throws. The SIZE_MAX test
        // keeps the sum from wrapping to 0.
        const size_t allowed = left == SIZE_MAX ? left : left + 1;
        // The last bound keeps the request within zlib's 32-bit uInt.
        const size_t ask = std::min({room - wrote, allowed, size_t(1) << 30});
        zs.next_out = reinterpret_cast<Bytef*>(out + wrote);
        zs.avail_out = static_cast<uInt>(ask);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const size_t got = ask - zs.avail_out;
        if (m_produced + got > m_maxBytes)
            throw TVInflateLimitError("Decompressed data larger than " +
                                      std::to_string(m_maxBytes) + " bytes");
        m_produced += got;
        wrote += got;
        if (rc == Z_STREAM_END) {
            m_done = true;  // bytes after the stream are ignored
        } else if (rc == Z_BUF_ERROR || (rc == Z_OK && got == 0 && zs.avail_in == 0)) {
            m_done = true;  // cut short
        } else if (rc != Z_OK) {
            throw TVInflateError(std::string("Error decompressing data: ") +
                                 (zs.msg ? zs.msg : "invalid data"));
        }
    }
    return wrote;
}

void XorInPlace(char* p, size_t n, std::string_view key, size_t keyOffset) {
    if (key.empty() || n == 0) return;
    const size_t k = key.size();
    // Eight repetitions of the key, turned to where the text starts: whole
    // 8-byte words of it at a time, then the tail.
    std::string block;
    // Eight copies make the block a multiple of 8 bytes for any key length, so the word loop never
    // runs past it.
    block.reserve(8 * k);
    // For the key "abc" and offset 4, turn is 1 and the block repeats "bca", 24 bytes in all.
    const size_t turn = keyOffset % k;
    for (int i = 0; i < 8; ++i) {
        block.append(key.substr(turn));
        block.append(key.substr(0, turn));
    }
    const size_t blockSize = block.size();
    size_t pos = 0;
    for (; n - pos >= blockSize; pos += blockSize) {
        for (size_t w = 0; w < blockSize; w += 8) {
            std::uint64_t a, b;
            // memcpy allows the text to start at any alignment.
            std::memcpy(&a, p + pos + w, 8);
            std::memcpy(&b, block.data() + w, 8);
            a ^= b;
            std::memcpy(p + pos + w, &a, 8);
        }
    }
    // pos is a multiple of blockSize when the tail starts, so the key goes on without a jump.
    for (; pos < n; ++pos) p[pos] = static_cast<char>(p[pos] ^ block[pos % blockSize]);
}

}  // namespace aerolune
