// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's record files (favorites, own stations, song history) as the
// program reads them at start: the temporary files of a killed save go
// first, the file is read through the one user-file reader, and a file that
// the program would not write back byte for byte is kept as a damaged copy
// before anything rewrites it (the user is told once). A pipe, a device or a
// runaway file in its place is reported and left alone. Main thread only.
#pragma once

#include <string>

#include "data/TVDataUnit.h"

namespace aerolune {

TVFileLoad LoadUserFile(TVDataMng& manager, const std::string& path);

// asRead: what the program now holds of the file, as it would save it.
void KeepIfNotReadBack(TVDataMng& manager, const std::string& path, const TVFileLoad& load,
                       TVArr& asRead);

}  // namespace aerolune
