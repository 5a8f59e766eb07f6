// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tag-list reader on arbitrary server bytes: the lines are the list up to
// its end (two zero bytes), none holding a zero byte, and every line with the
// separator becomes one name/value pair, in order, split at its first
// separator, with the newest pair of a name winning lookups.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "radio/TVAudioParsers.h"

using namespace aerolune;
using aerolune::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the separator: ICY ":", WMA " : ", HTTP none.
    static constexpr std::string_view kSeparators[] = {":", " : ", ""};
    const std::string_view separator = kSeparators[data[0] % 3];
    const std::string_view list(reinterpret_cast<const char*>(data) + 1, size - 1);

    TVArr record;
    const std::vector<std::string_view> lines = ReadTagList(list, separator, record);

    // The lines joined by zero bytes are the start of the list, and the list
    // goes on (if at all) with the end: a zero byte, and a second one unless
    // it is exhausted.
    std::string joined;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].find('\0') != std::string_view::npos) fail("zero byte inside a line");
        if (k) joined += '\0';
        joined += lines[k];
    }
    if (list.substr(0, joined.size()) != joined) fail("lines are not the list's start");
    if (lines.empty() != list.empty()) fail("a non-empty list gave no line");
    if (!lines.empty()) {
        const std::string_view tail = list.substr(joined.size());
        if (!tail.empty() && tail[0] != '\0') fail("line stops before its zero byte");
        if (tail.size() >= 2 && tail[1] != '\0') fail("list read past its end");
        for (std::size_t k = 1; k < lines.size(); ++k)
            if (lines[k].empty()) fail("an empty line inside the list");
    }

    // The pairs, in line order.
    struct Pair {
        std::string_view name, value;
    };
    std::vector<Pair> pairs;
    if (!separator.empty())
        for (std::string_view line : lines) {
            const std::size_t p = line.find(separator);
            if (p != std::string_view::npos)
                pairs.push_back({line.substr(0, p), line.substr(p + separator.size())});
        }
    if (record.ValueCount() != static_cast<int>(pairs.size())) fail("pair count");
    bool plainNames = true;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (record.ValueAt(static_cast<int>(k)) != pairs[k].value) fail("value changed");
        // A record key stops at "=" (a name holding one is stored that way).
        if (pairs[k].name.find('=') != std::string_view::npos) {
            plainNames = false;
            continue;
        }
        if (record.KeyAt(static_cast<int>(k)) != pairs[k].name) fail("name changed");
    }
    if (plainNames) {
        std::map<std::string, std::string_view> newest;  // by the upper-cased name
        for (const Pair& p : pairs) newest[UpperText(p.name)] = p.value;
        for (const Pair& p : pairs)
            if (record.GetValue(p.name) != newest[UpperText(p.name)])
                fail("lookup misses the newest pair");
    }

    // The song of the same list read as Vorbis comments: there exactly when
    // the first ARTIST or the first TITLE line (of repeated ones) is not
    // empty, and made of the list's lines.
    std::map<std::string, std::string_view> first;  // ARTIST, TITLE
    for (std::string_view line : lines) {
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key = UpperText(line.substr(0, eq));
        if (key == "ARTIST" || key == "TITLE") first.emplace(key, line.substr(eq + 1));
    }
    bool named = false;
    for (const auto& [key, value] : first) named = named || !value.empty();
    const auto song = CommentTitleOf(list);
    if (song.has_value() != named) fail("comment title found or missed wrongly");
    if (song && song->find('\0') != std::string::npos) fail("comment title read past a line");
    return 0;
}
