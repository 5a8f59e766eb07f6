#include "core/TVIniUnit.h"

#include "platform/profile/TVPrivateProfile.h"

namespace aerolune {

std::string TVIni::ReadText(const std::string& section, const std::string& key,
                            const std::string& fallback) const {
    return platform::GetPrivateProfileString(section, key, fallback, m_fileName);
}

void TVIni::WriteText(const std::string& section, const std::string& key,
                      const std::string& value) const {
    if (!platform::WritePrivateProfileString(section, key, value, m_fileName))
        throw TVIniWriteError(m_fileName);
}

}  // namespace aerolune
