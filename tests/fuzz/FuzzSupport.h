// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared bits of the fuzz targets.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/messagebox/TVMessageBox.h"

namespace aerolune::fuzz {

// Swallows the message boxes of damaged input (the stderr handler would
// drown the fuzzer's own output).
class QuietBoxes final : public platform::MessageBoxHandler {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest& r) override {
        return r.defaultAnswer;
    }
};

inline void installQuietBoxes() {
    static QuietBoxes boxes;
    platform::SetMessageBoxHandler(&boxes);
}

// A broken invariant: report it and abort so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace aerolune::fuzz
