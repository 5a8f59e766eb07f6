// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/TVTerminalText.h"

using namespace aerolune;

// Checks that text from outside cannot steer a terminal: a control character becomes "?", while
// tabs and both UTF-8 and CP1251 letters pass through. A C1 control written as two UTF-8 bytes
// yields a single "?".
TEST(TerminalSafe, ControlCharactersAreReplacedLettersKept) {
    struct {
        const char* name;
        // A std::string, because one case contains a zero byte.
        std::string text;
        // When true, LF and CR LF stay, but a lone CR is still replaced.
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
