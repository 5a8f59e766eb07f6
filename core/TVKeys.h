// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's fixed scrambling keys, shared by the program, the catalogue
// packer and the web service. Changing either makes existing data unreadable.
#pragma once

#include <string_view>

namespace aerolune {

// Resource key: 16 CP1251 characters (Cyrillic letters and one space). It
// scrambles the packed catalogue resources and the check-in replies.
inline constexpr std::string_view kResourceKey{
    "\xC0\xFD\xF0\xEE\xEB\xF3\xED\xE0\x20\xEA\xEB\xFE\xF7\xE8\xEA\xE8", 16};

// KeyCode: 31 printable ASCII characters. It scrambles the user data files.
inline constexpr std::string_view kUserKeyCode{"Qz7#kP2!vR9@mW4$xT6%nB8^cY1&dF3"};

static_assert(kResourceKey.size() == 16);
static_assert(kUserKeyCode.size() == 31);

}  // namespace aerolune
