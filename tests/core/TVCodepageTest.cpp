// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/TVCodepage.h"

using namespace aerolune;

TEST(Codepage, Cp1251AndUtf8) {
    struct {
        const char* name;
        std::string cp1251;
        std::string utf8;
    } cases[] = {
        {"ascii", "Radio One", "Radio One"},
        {"cyrillic", "\xD0\xE0\xE4\xE8\xEE", "\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE"},  // Радио
        {"yo and ukrainian letters", "\xA8\xB8\xAF\xBF", "\xD0\x81\xD1\x91\xD0\x87\xD1\x97"},
        {"euro, dash, numero", "\x88\x96\xB9", "\xE2\x82\xAC\xE2\x80\x93\xE2\x84\x96"},
        {"no-break space", "\xA0", "\xC2\xA0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << "case: " << c.name;
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << "case: " << c.name;
        EXPECT_EQ(StoredText(c.utf8), c.cp1251) << "case: " << c.name;
    }
    // The one unassigned byte shows as the replacement character.
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
}

TEST(Codepage, ValidUtf8) {
    struct {
        const char* name;
        std::string text;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"two-byte", "\xC3\xA9", true},
        {"four-byte", "\xF0\x9F\x8E\xB5", true},
        {"cut at the end", "ab\xC3", false},
        {"cut four-byte", "\xF0\x9F\x8E", false},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cp1251 word", "\xCF\xF0\xE8\xE2\xE5\xF2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << "case: " << c.name;
}

TEST(Codepage, DisplayAndStoredTextChooseTheRightForm) {
    // A stream title in UTF-8 is shown as it is; a CP1251 one is converted.
    EXPECT_EQ(DisplayText("\xD0\x9F\xD1\x80\xD0\xB8"), "\xD0\x9F\xD1\x80\xD0\xB8");
    EXPECT_EQ(DisplayText("\xCF\xF0\xE8"), "\xD0\x9F\xD1\x80\xD0\xB8");
    // Typed text with a character outside CP1251 is kept as typed.
    EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), std::nullopt);
    EXPECT_EQ(StoredText("a\xE4\xB8\xAD"), "a\xE4\xB8\xAD");
    EXPECT_EQ(Utf8ToCp1251("\xC3"), std::nullopt);
}
