// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The private profile (INI file) functions, with the Windows semantics the
// settings file relies on: sections and keys compared without letter case,
// keys keep their place when rewritten, new keys go to the end of their
// section, new sections to the end of the file, lines end with CR LF, and a
// read returns at most 2047 characters. Nothing is cached: every call reads
// the file, every write rewrites it through a temporary file and a rename.
#pragma once

#include <string>
#include <vector>

namespace aerolune::platform {

constexpr std::size_t kProfileReadLimit = 2047;

// The key's value in the section, or `fallback` when the file, section or key
// is absent. Spaces around the value are dropped, as are the quotes of a value
// written in double quotes.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& file);

// Writes key=value into the section, creating file and section when needed.
// False when the file could not be written (the old file is then unchanged).
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

// The same two operations on INI text in memory (the file functions use them).
std::string ProfileRead(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& fallback);
// The lines of the text that the functions above cannot read: neither blank,
// a comment (";"), a "[section]" line nor a key=value line, or holding a NUL.
std::vector<std::string> ProfileUnreadableLines(const std::string& text);
std::string ProfileWrite(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value);

}  // namespace aerolune::platform
