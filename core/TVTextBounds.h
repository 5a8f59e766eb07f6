// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one bound on a song title (and on the other short texts that come from
// outside: tags, a station directory's names): whatever a station sends, a
// title is shown, announced, logged and kept with at most kMaxTitleChars
// characters. Header-only and pure, so that the audio layer, which does not
// link the core library, cuts what it copies out of the decoder the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aerolune {

inline constexpr std::size_t kMaxTitleChars = 1024;

// The length of a valid UTF-8 sequence starting at text[i], or 0.
inline std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;  // no overlong forms
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return 0;
    }
    return n;
}

// How many bytes of the text to keep so that it holds at most maxChars
// characters. A text that is UTF-8 as far as the cut is cut after maxChars
// code points, never inside one; any other text is an 8-bit text (a code page
// of one byte a character) and is cut after maxChars bytes.
inline std::size_t BoundedTextLength(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return text.size();  // in any reading
    std::size_t i = 0, chars = 0;
    while (i < text.size() && chars < maxChars) {
        const std::size_t n = Utf8SequenceAt(text, i);
        if (n == 0) return maxChars;  // not UTF-8: one byte is one character
        i += n;
        ++chars;
    }
    return i;
}

// The text cut to at most maxChars characters (see BoundedTextLength).
inline std::string BoundedText(std::string_view text, std::size_t maxChars) {
    return std::string(text.substr(0, BoundedTextLength(text, maxChars)));
}

// A song title (or another text from outside) cut to kMaxTitleChars.
inline std::string CapTitle(std::string_view text) {
    return BoundedText(text, kMaxTitleChars);
}

}  // namespace aerolune
