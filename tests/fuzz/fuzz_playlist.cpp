// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The playlist search: an address found starts with an accepted scheme, is the
// leftmost one, holds no line break and runs to its line end; and a .pls or
// .m3u entry built around any address text gives that address back, whatever
// the line ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "radio/TVAudioParsers.h"

using aerolune::FindPlaylistUrl;
using aerolune::fuzz::fail;

namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "mms://"};

std::size_t firstAddress(std::string_view body) {
    std::size_t first = std::string_view::npos;
    for (std::string_view s : kSchemes) first = std::min(first, body.find(s));
    return first;
}

void checkFound(std::string_view body, const std::string& url) {
    const std::size_t first = firstAddress(body);
    if (url.empty()) {
        if (first != std::string_view::npos) fail("an address was missed");
        return;
    }
    if (first == std::string_view::npos) fail("an address found where none is");
    if (!std::any_of(std::begin(kSchemes), std::end(kSchemes),
                     [&](std::string_view s) { return url.starts_with(s); }))
        fail("found address without an accepted scheme");
    if (url.find_first_of("\r\n") != std::string::npos) fail("line break in the address");
    if (body.substr(first, url.size()) != url) fail("not the leftmost address");
    const std::size_t after = first + url.size();
    if (after < body.size() && body[after] != '\r' && body[after] != '\n')
        fail("address stops before its line end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    checkFound(body, FindPlaylistUrl(body));

    if (size == 0) return 0;
    // One entry of a .pls file: the rest of the input as the address text,
    // the first byte picking the line end.
    static constexpr const char* kEnds[] = {"\n", "\r", "\r\n", ""};
    const std::string end = kEnds[data[0] % 4];
    std::string rest;
    for (char ch : body.substr(1))
        if (ch != '\r' && ch != '\n') rest += ch;
    const std::string scheme(kSchemes[(data[0] / 4) % 3]);
    // Without a line end the address is the last thing in the text.
    const std::string entry = "[playlist]\r\nNumberOfEntries=1" +
                              std::string(end.empty() ? "\n" : end) + "File1=" + scheme + rest +
                              (end.empty() ? "" : end + "Title1=x" + end);
    const std::string url = FindPlaylistUrl(entry);
    checkFound(entry, url);
    if (url != scheme + rest) fail("pls entry address not given back");
    return 0;
}
