// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVIni: the settings file, read and written value by value through the
// private profile layer (nothing cached). Main thread only.
#pragma once

#include <stdexcept>
#include <string>

namespace aerolune {

// A write the system refused: "Unable to write to <path>".
class TVIniWriteError : public std::runtime_error {
  public:
    explicit TVIniWriteError(const std::string& path)
        : std::runtime_error("Unable to write to " + path) {}
};

class TVIni {
  public:
    void OpenFile(const std::string& fileName) { m_fileName = fileName; }
    const std::string& FileName() const { return m_fileName; }
    // The value (at most 2047 characters) or the default when absent.
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
    // Writes key=value at once; throws TVIniWriteError.
    void WriteText(const std::string& section, const std::string& key,
                   const std::string& value) const;

  private:
    std::string m_fileName;
};

}  // namespace aerolune
