// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Code page 1251 and UTF-8: the program's texts are CP1251 bytes; the
// desktop, terminals and today's stream titles speak UTF-8. Pure functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aerolune {

bool IsValidUtf8(std::string_view text);
std::string Cp1251ToUtf8(std::string_view text);
// The CP1251 form of a UTF-8 text; nothing when a character has no CP1251
// form (or the text is not UTF-8).
std::optional<std::string> Utf8ToCp1251(std::string_view text);
// How a program text is shown: as UTF-8 when it is valid UTF-8, else CP1251.
std::string DisplayText(std::string_view text);
// How typed text is stored: CP1251 where every character fits, else as typed.
std::string StoredText(std::string_view utf8);

}  // namespace aerolune
