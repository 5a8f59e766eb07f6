// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// User files that were not read back cleanly (damaged, written with another
// key, edited by hand) are kept before the program rewrites them: the
// original bytes stay beside the file as "<name>.damaged-YYYYMMDD-HHMMSS"
// (the newest five), and the user is told once, naming both files.
// Main thread only.
#pragma once

#include <string>

#include "platform/files/TVFiles.h"

namespace aerolune {

// Keeps a copy of the file and tells the user through the message-box seam,
// once per file and run. True when the copy was kept; false when none could
// be made, and the file is then not to be rewritten in this run. A file whose
// newest copy already holds its bytes (an earlier run kept it and ended
// before rewriting it) is neither copied nor reported again.
bool KeepDamagedFile(const std::string& path);

// A pipe, a device, a folder or a runaway file in a user file's place: told
// once per file and run, and the file is not rewritten in this run.
void ReportUnusableUserFile(const std::string& path, platform::UserFileStatus status);

// False for a damaged file of which no copy could be kept: rewriting it would
// lose the only copy of what it holds.
bool MayRewriteUserFile(const std::string& path);

// Forgets which files were reported (tests load files several times).
void ForgetDamagedFilesForTests();

}  // namespace aerolune
