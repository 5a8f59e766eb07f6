// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TVUserFiles.h"

#include "core/TVDamagedFiles.h"
#include "platform/files/TVFiles.h"

namespace aerolune {

TVFileLoad LoadUserFile(TVDataMng& manager, const std::string& path) {
    platform::RemoveStaleTempFiles(path);
    TVFileLoad load = manager.LoadFile(path);
    if (platform::IsUnusableUserFile(load.status)) ReportUnusableUserFile(path, load.status);
    return load;
}

void KeepIfNotReadBack(TVDataMng& manager, const std::string& path, const TVFileLoad& load,
                       TVArr& asRead) {
    if (platform::IsUnusableUserFile(load.status)) return;  // reported and left alone already
    // A file that is there but could not be read counts as damaged too: it is
    // not to be replaced by what little the program holds of it.
    const bool damaged = load.bytes ? !manager.WritesBack(asRead, *load.bytes) : load.exists;
    if (damaged) KeepDamagedFile(path);
}

}  // namespace aerolune
