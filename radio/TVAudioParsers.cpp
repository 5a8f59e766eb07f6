#include "radio/TVAudioParsers.h"

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include "core/TVCommonUnit.h"

namespace aerolune {

std::optional<std::string> StreamTitleOf(std::string_view text) {
    const std::size_t p = TextPos(text, "StreamTitle=");
    if (p == 0) return std::nullopt;
    const std::size_t q = TextPos(text, ";");
    const long long length = static_cast<long long>(q) - static_cast<long long>(p) - 14;
    if (length <= 0) return std::string();
    // p is 1-based, SubText 0-based: p + 12 is the character after the quote.
    return SubText(text, static_cast<long long>(p) + 12, length);
}

std::vector<std::string_view> TagListLines(std::string_view list) {
    std::vector<std::string_view> lines;
    std::size_t i = 0;
    while (i < list.size()) {
        const std::size_t end = list.find('\0', i);
        lines.push_back(list.substr(i, end == std::string_view::npos ? list.npos : end - i));
        if (end == std::string_view::npos) break;
        i = end + 1;
        if (i >= list.size() || list[i] == '\0') break;
    }
    return lines;
}

std::vector<std::string_view> ReadTagList(std::string_view list, std::string_view separator,
                                          TVArr& record) {
    std::vector<std::string_view> lines = TagListLines(list);
    if (separator.empty()) return lines;
    for (std::string_view line : lines) {
        const std::size_t p = line.find(separator);
        if (p != std::string_view::npos)
            record.SetValue(line.substr(0, p), line.substr(p + separator.size()));
    }
    return lines;
}

namespace {

// Compiled once; a compiled pattern may be shared by threads, each match uses
// its own match data.
const pcre2_code* playlistPattern() {
    // The leftmost address and the rest of its line. Case-sensitive; "." also
    // crosses line ends, "$" stops before CR, LF or CR LF.
    static const pcre2_code* const re = [] {
        static const char* kPattern = "(*ANYCRLF)((https?|mms)://.*?)$";
        int errorCode = 0;
        PCRE2_SIZE errorOffset = 0;
        return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED,
                             PCRE2_MULTILINE | PCRE2_DOTALL, &errorCode, &errorOffset, nullptr);
    }();
    return re;
}

}  // namespace

std::string FindPlaylistUrl(std::string_view body) {
    const pcre2_code* re = playlistPattern();
    if (!re || body.empty()) return {};
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(re, nullptr);
    if (!md) return {};
    std::string out;
    if (pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(body.data()), body.size(), 0, 0, md,
                    nullptr) >= 2) {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        out.assign(body.substr(ov[2], ov[3] - ov[2]));
    }
    pcre2_match_data_free(md);
    return out;
}

}  // namespace aerolune
