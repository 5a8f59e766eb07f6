// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh folder under /tmp for one test, removed with everything in it when
// the object goes (write permissions are restored first, so folders a test
// made read-only go too).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace aerolune::test {

class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix = "aerolune") {
        std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make " + tmpl);
        m_dir = tmpl;
    }
    ~TempFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto& p : fs::recursive_directory_iterator(m_dir, ec))
            fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder without and with its trailing "/".
    const std::string& dir() const { return m_dir; }
    std::string folder() const { return m_dir + "/"; }

  private:
    std::string m_dir;
};

}  // namespace aerolune::test
