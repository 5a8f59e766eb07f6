// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The station given to the program at start ("aerolune URL" or "aerolune
// FILE.pls", also as a file:// address from a file manager): a stream or
// playlist address is played as it is; a local playlist file is read and its
// first station address played.
#pragma once

#include <string>

namespace aerolune {

struct StartStation {
    std::string address;  // what to play (a stream or a playlist address)
    std::string error;    // set when nothing can be played; the text to show
};

// Resolves one command-line argument. Reads the file when it names one.
StartStation ResolveStartStation(const std::string& argument);

}  // namespace aerolune
