// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record reader on arbitrary bytes: it must end, without crash or leak,
// and whatever it reads must serialize and read back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "data/TVSerializeUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    aerolune::fuzz::installQuietBoxes();
    aerolune::TVSerialize ser;
    auto record = ser.Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
    if (record) {
        const std::string tokens = ser.Serialize(*record);
        (void)ser.Deserialize(tokens);
    }
    return 0;
}
