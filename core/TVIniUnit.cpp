// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TVIniUnit.h"

#include "core/TVDamagedFiles.h"
#include "platform/profile/TVPrivateProfile.h"

namespace aerolune {

std::string TVIni::ReadText(const std::string& section, const std::string& key,
                            const std::string& fallback) const {
    return platform::GetPrivateProfileString(section, key, fallback, m_fileName);
}

void TVIni::WriteText(const std::string& section, const std::string& key,
                      const std::string& value) const {
    // A damaged settings file of which no copy could be kept stays as it is.
    if (!MayRewriteUserFile(m_fileName)) return;
    if (!platform::WritePrivateProfileString(section, key, value, m_fileName))
        throw TVIniWriteError(m_fileName);
}

}  // namespace aerolune
