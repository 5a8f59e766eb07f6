// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sectioned-text reader on arbitrary bytes, plain or scrambled with the
// user key. Writing what was read and reading it again must give the same
// text: the writer and the reader agree on every record the reader can build.
// Lookups by name must find the last child of that name, letter case aside.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    aerolune::TVDataMng mng;
    if (data[0] & 1) mng.Key = std::string(aerolune::kUserKeyCode);
    auto first = mng.LoadFromText(text);
    aerolune::TVArr& root = *first;
    for (int i = 0; i < root.ChildCount(); ++i) {
        const std::string name = aerolune::UpperText(root.ChildAt(i)->Name());
        int last = i;
        for (int j = i + 1; j < root.ChildCount(); ++j)
            if (aerolune::UpperText(root.ChildAt(j)->Name()) == name) last = j;
        if (root.GetChild(root.ChildAt(i)->Name()) != root.ChildAt(last))
            aerolune::fuzz::fail("GetChild is not the last match");
    }
    for (int i = 0; i < root.ValueCount(); ++i)
        if (!root.HasValue(root.ValueAt(i))) aerolune::fuzz::fail("HasValue misses a value");
    mng.Key.clear();
    const std::string written = mng.RecordToText(*first);
    auto second = mng.LoadFromText(written);
    if (mng.RecordToText(*second) != written) aerolune::fuzz::fail("sectioned text round trip");
    return 0;
}
