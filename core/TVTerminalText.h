// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts from outside (stream titles, service messages, feedback) made safe to
// print on a terminal: control characters could otherwise move the cursor,
// rewrite the screen or set the window title. Header-only, so that the
// message-box seam's terminal output can use it too.
#pragma once

#include <string>
#include <string_view>

namespace aerolune {

// The text with every control character replaced by '?': the C0 controls
// (bytes 0 to 31, tab excepted), DEL, and the C1 controls U+0080 to U+009F
// written in UTF-8. With keepLineBreaks, LF and CR LF stay (a lone CR, which
// can overwrite the line it ends, does not). Other bytes pass unchanged, so
// CP1251 and UTF-8 texts keep their letters.
inline std::string TerminalSafe(std::string_view text, bool keepLineBreaks = false) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (keepLineBreaks && c == '\n') {
            out += '\n';
        } else if (keepLineBreaks && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\r\n";
            ++i;
        } else if (c == '\t') {
            out += '\t';
        } else if (c < 0x20 || c == 0x7F) {
            out += '?';
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += '?';
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace aerolune
