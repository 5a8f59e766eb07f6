// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stream title of ICY metadata text: found exactly when the text names
// StreamTitle=, taken from right after the opening quote and ended by a
// terminator; the usual form StreamTitle='...'; gives back what stands
// between the quotes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "radio/TVAudioParsers.h"

using aerolune::StreamTitleOf;
using aerolune::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto title = StreamTitleOf(text);
    const std::size_t at = text.find("StreamTitle=");
    if (title.has_value() != (at != std::string_view::npos)) fail("found iff StreamTitle= present");
    if (title && !title->empty()) {
        // Taken from right after "StreamTitle=" and its opening quote.
        std::size_t start = at + 12;
        if (start < text.size() && text[start] == '\'') ++start;
        if (text.substr(start, title->size()) != *title) fail("title not taken after the quote");
        // It ends at the closing "';" or, without one, at a ";".
        const std::size_t end = start + title->size();
        if (end >= text.size() || (text[end] != '\'' && text[end] != ';'))
            fail("title does not end before a terminator");
    }

    // The well-formed block around any text without ";".
    std::string inner;
    for (char ch : text)
        if (ch != ';') inner += ch;
    const std::string block = "StreamTitle='" + inner + "';StreamUrl='http://127.0.0.1/';";
    const auto round = StreamTitleOf(block);
    if (!round || *round != inner) fail("well-formed block does not give its title");
    // A C string stops at the first zero byte, as the metadata callback sees it.
    const std::string cstring = block.c_str();
    const auto viaC = StreamTitleOf(cstring);
    // Cut at a zero byte, the block has no ";" left and so an empty title.
    const std::string expected = inner.find('\0') == std::string::npos ? inner : "";
    if (!viaC || *viaC != expected) fail("title of the zero-terminated text");
    return 0;
}
