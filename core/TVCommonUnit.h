// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small text and file helpers used instead of the run-time library's own, with
// the exact edge behaviour the reply framing, the record reader, the player
// version check and the play dispatch are built on. Texts are 8-bit; a
// character is a byte. All functions are pure unless stated, and thread-safe.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace aerolune {

// A file could not be created: "Cannot create file "<name>". <reason>".
class TVFileCreateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Replaces the file with the bytes of content, through a temporary file and a
// rename (never half a file). Throws TVFileCreateError.
void WriteTextFile(const std::string& fileName, const std::string& content);

// Shows a message box with the text (application title, one OK button). Main
// thread. Always true.
bool ShowText(const std::string& text);

inline int BoolToInt(bool flag) {
    return flag ? 1 : 0;
}

// True when the text is non-empty and all of "0".."9".
bool IsDigits(std::string_view text);

// The decimal value of a digit text; 0 for anything else, and 0 for a digit
// text beyond 2147483647 (outside input must never crash the reader).
std::int32_t DigitsToInt(std::string_view text);

// Part of a text with a zero-based start: start<0,count=0 gives the last
// -start characters; start>0,count=0 the rest from start; otherwise count
// characters from start, clipped to the text, empty for count<0.
std::string SubText(std::string_view text, long long start, long long count);

// 1-based position of the first exact occurrence of part; 0 when absent or empty.
std::size_t TextPos(std::string_view text, std::string_view part);

// The first count characters (count is 16-bit: larger counts wrap modulo 65536).
std::string LeftText(std::string_view text, std::uint16_t count);

// The program's folder and folder helpers.
class TVCommon {
  public:
    // Folder of the running program file, with its trailing "/".
    std::string ExeFolder() const;
};

// The process-wide TVCommon.
TVCommon& Common();

// Creates the folders of a path; only "/" separates folders. Always true.
bool MakeFolders(std::string path);

// Where the settings file and the data folder live: the program's folder when
// it is writable and not a system folder (/usr, /opt, /bin, /sbin: an
// installed program), else the per-user locations ($XDG_CONFIG_HOME/aerolune/ and
// $XDG_DATA_HOME/aerolune/). Both end with "/".
std::string SettingsFolder(const std::string& exeFolder);
std::string UserDataBase(const std::string& exeFolder);

}  // namespace aerolune
