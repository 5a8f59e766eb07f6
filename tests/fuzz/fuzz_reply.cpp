// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check-in reply path on arbitrary bytes: unframe, inflate (a damaged
// stream may raise its error, nothing else), unscramble, read the record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/TVKeys.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    aerolune::fuzz::installQuietBoxes();
    aerolune::TVTransfer t;
    t.Data.assign(reinterpret_cast<const char*>(data), size);
    const std::string before = t.Data;
    // Framed replies first; anything else is taken as a bare packed resource.
    if (!t.Unframe("Aerolune", "Aerolune") && t.Data != before)
        aerolune::fuzz::fail("failed Unframe changed Data");
    try {
        t.Inflate();
    } catch (const aerolune::TVInflateError&) {
        return 0;
    }
    t.Unscramble(aerolune::kResourceKey);
    (void)aerolune::TVSerialize().Deserialize(t.Data);
    return 0;
}
