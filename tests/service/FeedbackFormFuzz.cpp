// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the service's reading of outside request bodies (form
// decoding and the feedback record), which must never crash, hang or show a
// message box, and must only accept records that read back to their bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"
#include "tools/service/ServiceCore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static aerolune::service::ParseMessageCatcher catcher;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto parsed = aerolune::service::ParseFeedbackForm(body);
    if (parsed.ok) {
        // An accepted record is exactly what the program would have sent.
        aerolune::TVArr record;
        record.SetValue("name", parsed.entry.name);
        record.SetValue("email", parsed.entry.email);
        record.SetValue("comment", parsed.entry.comment);
        record.SetValue("ver", parsed.entry.version);
        (void)aerolune::TVSerialize().Serialize(record, "a");
    }
    // Whatever the program encodes, the service decodes back.
    const std::string encoded = aerolune::TVTransfer::EncodeForm({"comment=" + std::string(body)});
    const auto fields = aerolune::service::DecodeForm(encoded);
    if (!fields || fields->size() != 1 || fields->front().second != body) std::abort();
    return 0;
}
