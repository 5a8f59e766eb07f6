// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/TVTerminalText.h"

using namespace aerolune;

TEST(TerminalSafe, ControlCharactersAreReplacedLettersKept) {
    struct {
        const char* name;
        std::string text;
        bool keepLineBreaks;
        std::string want;
    } cases[] = {
        {"plain", "Artist - Title", false, "Artist - Title"},
        {"title escape", "a\x1b]0;x\x07z", false, "a?]0;x?z"},
        {"screen clear and DEL", "\x1b[2J\x7f", false, "?[2J?"},
        {"NUL and tab", std::string("a\0\tb", 4), false, "a?\tb"},
        {"UTF-8 C1 control (CSI)",
         "x\xc2\x9b"
         "2Jy",
         false, "x?2Jy"},
        {"UTF-8 letters", "\xc3\xa9t\xc3\xa9 \xd0\x96", false, "\xc3\xa9t\xc3\xa9 \xd0\x96"},
        {"CP1251 letters", "\xc4\xe6\xe0\xe7", false, "\xc4\xe6\xe0\xe7"},
        {"line breaks replaced", "one\r\ntwo\nthree", false, "one??two?three"},
        {"line breaks kept", "one\r\ntwo\nthree", true, "one\r\ntwo\nthree"},
        {"a lone CR overwrites: replaced", "shown\rhidden", true, "shown?hidden"},
        {"C2 at the end", "a\xc2", false, "a\xc2"},
    };
    for (const auto& c : cases) EXPECT_EQ(TerminalSafe(c.text, c.keepLineBreaks), c.want) << c.name;
}

#include "core/TVTextBounds.h"

TEST(TitleBound, LongTextsAreCutOnACharacterBoundary) {
    const std::string e = "\xc3\xa9";             // é: two bytes
    const std::string clef = "\xf0\x9d\x84\x9e";  // 𝄞: four bytes
    auto times = [](const std::string& s, size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    struct {
        const char* name;
        std::string text;
        std::string want;
    } cases[] = {
        {"short", "Artist - Title", "Artist - Title"},
        {"exactly the bound", std::string(1024, 'a'), std::string(1024, 'a')},
        {"ASCII over the bound", std::string(5000, 'a'), std::string(1024, 'a')},
        {"two-byte letters", times(e, 3000), times(e, 1024)},
        {"four-byte letters", times(clef, 2000), times(clef, 1024)},
        {"a letter across the byte bound", "a" + times(e, 2000), "a" + times(e, 1023)},
        // Not UTF-8: a code page of one byte a character.
        {"CP1251", std::string(3000, '\xe0'), std::string(1024, '\xe0')},
        {"UTF-8, then a stray byte", times(e, 100) + "\xff" + std::string(3000, 'b'),
         (times(e, 100) + "\xff" + std::string(3000, 'b')).substr(0, 1024)},
        {"an overlong form is no UTF-8", times("\xc0\xaf", 1000), times("\xc0\xaf", 512)},
    };
    for (const auto& c : cases) EXPECT_EQ(CapTitle(c.text), c.want) << c.name;
}
