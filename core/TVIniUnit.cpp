// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TVIniUnit.h"

#include "core/TVDamagedFiles.h"
#include "platform/files/TVFiles.h"
#include "platform/profile/TVPrivateProfile.h"

namespace aerolune {

std::string TVIni::ReadText(const std::string& section, const std::string& key,
                            const std::string& fallback) const {
    if (m_batch && m_batch->writable)
        return platform::ProfileRead(m_batch->text, section, key, fallback);
    if (m_batch) return platform::ProfileRead("", section, key, fallback);
    return platform::GetPrivateProfileString(section, key, fallback, m_fileName);
}

void TVIni::WriteText(const std::string& section, const std::string& key,
                      const std::string& value) const {
    // A damaged settings file of which no copy could be kept stays as it is.
    if (!MayRewriteUserFile(m_fileName)) return;
    if (m_batch) {
        // A file that could not be read is never written over.
        if (!m_batch->writable) throw TVIniWriteError(m_fileName);
        m_batch->text = platform::ProfileWrite(m_batch->text, section, key, value);
        m_batch->written = true;
        return;
    }
    if (!platform::WritePrivateProfileString(section, key, value, m_fileName))
        throw TVIniWriteError(m_fileName);
}

void TVIni::beginBatch() {
    auto read = platform::ReadUserFile(m_fileName);
    Batch batch;
    batch.writable = read.ok() || read.status == platform::UserFileStatus::Missing;
    batch.text = std::move(read.bytes);
    m_batch = std::move(batch);
}

void TVIni::commitBatch() {
    if (!m_batch) return;
    const Batch batch = std::move(*m_batch);
    m_batch.reset();
    if (!batch.written) return;
    try {
        platform::WriteFileAtomically(m_fileName, batch.text);
    } catch (const platform::FileWriteError&) {
        throw TVIniWriteError(m_fileName);
    }
}

TVIniBatch::TVIniBatch(TVIni& ini) : m_ini(ini), m_owner(!ini.InBatch()) {
    if (m_owner) m_ini.beginBatch();
}

TVIniBatch::~TVIniBatch() {
    if (m_owner) m_ini.dropBatch();
}

void TVIniBatch::Commit() {
    if (m_owner) m_ini.commitBatch();
}

}  // namespace aerolune
