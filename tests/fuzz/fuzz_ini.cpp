// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings-file reader and writer on arbitrary file contents: reads never
// fail, and a value written is the value read back, whatever else the file holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/profile/TVPrivateProfile.h"

using namespace aerolune::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)ProfileRead(text, "aerolune", "volume", "50");
    (void)ProfileRead(text, "", "", "");
    const std::string written = ProfileWrite(text, "aerolune", "volume", "73");
    if (ProfileRead(written, "aerolune", "volume", "absent") != "73")
        aerolune::fuzz::fail("written value not read back");
    // A second key lands in the same section and leaves the first one alone.
    const std::string twice = ProfileWrite(written, "aerolune", "optSwitchRadioRadioBox", "0");
    if (ProfileRead(twice, "aerolune", "volume", "absent") != "73" ||
        ProfileRead(twice, "aerolune", "optSwitchRadioRadioBox", "absent") != "0")
        aerolune::fuzz::fail("second key");
    return 0;
}
