// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/TVAudioParsers.h"

#ifndef PCRE2_CODE_UNIT_WIDTH
// Must be set before pcre2.h is included: it maps the generic names to the 8-bit library, whose
// offsets count bytes, as FindPlaylistUrl needs for substr.
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <iconv.h>

#include <cerrno>

#include "core/TVCodepage.h"
#include "core/TVCommonUnit.h"

namespace aerolune {

namespace {

bool isAsciiLetter(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// Whether "';" at pos closes the title: the metadata ends there (zero bytes
// pad a block) or another field ("Name=") follows.
bool closesTitle(std::string_view text, std::size_t pos) {
    // Steps over the two characters of "';" itself. What follows decides: in "';StreamUrl=" the
    // letters run up to "=", so the title closes; in "';n roll" they run up to a space, so the
    // mark belongs to the title.
    std::size_t i = pos + 2;
    while (i < text.size() && (text[i] == '\0' || text[i] == ' ')) ++i;
    if (i == text.size()) return true;
    std::size_t n = i;
    while (n < text.size() && isAsciiLetter(static_cast<unsigned char>(text[n]))) ++n;
    return n > i && n < text.size() && text[n] == '=';
}

}  // namespace

// Without the key the result is nullopt; with the key but no end mark at all it is an empty
// string, so callers can tell the two apart.
std::optional<std::string> StreamTitleOf(std::string_view text) {
    static constexpr std::string_view kKey = "StreamTitle=";
    const std::size_t at = text.find(kKey);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t start = at + kKey.size();
    if (start < text.size() && text[start] == '\'') ++start;
    // The "';" that closes the field; the first one when none looks final.
    std::size_t close = std::string_view::npos;
    // A title may itself contain "';". In "StreamTitle='A';B';StreamUrl='x';" the first mark is
    // followed by B and a quote, so it is only remembered; the second is followed by a field name,
    // and the result is "A';B".
    for (std::size_t q = text.find("';", start); q != std::string_view::npos;
         q = text.find("';", q + 1)) {
        if (close == std::string_view::npos) close = q;
        if (closesTitle(text, q)) {
            close = q;
            break;
        }
    }
    if (close != std::string_view::npos) return std::string(text.substr(start, close - start));
    // No closing quote: up to the next ";", or nothing without one.
    const std::size_t semi = text.find(';', start);
    if (semi == std::string_view::npos) return std::string();
    return std::string(text.substr(start, semi - start));
}

// Folds only ASCII letters, independent of the locale. A name it does not know, the empty one
// included, means Auto.
TitleCodePage TitleCodePageFrom(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "cp1251") return TitleCodePage::Cp1251;
    if (lower == "cp1252") return TitleCodePage::Cp1252;
    return TitleCodePage::Auto;
}

std::string TitleCodePageName(TitleCodePage page) {
    switch (page) {
        case TitleCodePage::Cp1251:
            return "cp1251";
        case TitleCodePage::Cp1252:
            return "cp1252";
        case TitleCodePage::Auto:
            break;
    }
    return "auto";
}

namespace {

// A high byte that is a letter in CP1251 (Cyrillic) or CP1252 (Latin).
bool isHighLetter(unsigned char b) {
    // In CP1251 this whole range is letters. CP1252 has two signs in it, 0xD7 and 0xF7, which
    // count as letters here too.
    if (b >= 0xC0) return true;
    switch (b) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:  // both
        case 0x80:
        case 0x81:
        case 0x83:
        case 0x8D:
        case 0x8F:
        case 0x90:
        case 0x9D:  // CP1251
        case 0xA1:
        case 0xA2:
        case 0xA5:
        case 0xA8:
        case 0xAA:
        case 0xAF:
        case 0xB2:
        case 0xB3:
        case 0xB4:
        case 0xB8:
        case 0xBA:
        case 0xBF:
            return true;
        default:
            return false;
    }
}

// Bytes that CP1252 leaves unassigned.
bool unassignedIn1252(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string cp1252ToUtf8(std::string_view text) {
    // iconv (glibc) knows the code page; an unassigned byte becomes U+FFFD.
    std::string out;
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) return Cp1251ToUtf8(text);
    // No CP1252 character needs more than three bytes in UTF-8, and neither does U+FFFD, so this
    // one reservation is enough.
    out.reserve(text.size() * 3);
    char buffer[256];
    std::size_t i = 0;
    while (i < text.size()) {
        char* in = const_cast<char*>(text.data() + i);
        std::size_t inLeft = text.size() - i;
        char* o = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
        out.append(buffer, static_cast<std::size_t>(o - buffer));
        // iconv leaves in inLeft what it has not read, so the next round starts there. E2BIG only
        // means that the 256-byte buffer is full and the loop goes on.
        i = text.size() - inLeft;
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            // Stepping over the refused byte keeps the loop moving. For the bytes 41 81 42 the
            // first call converts "A" and stops at 81; U+FFFD is added, and the next call converts
            // "B".
            ++i;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

TitleCodePage GuessCodePage(std::string_view bytes) {
    // Votes per word (a run of letters): a word of mostly high bytes reads as
    // Cyrillic, a word with a few among plain letters as Latin; each weighs
    // as many as its high bytes.
    long cyrillic = 0, latin = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Such a byte cannot be CP1252 text, so it settles the question without counting votes.
        if (unassignedIn1252(b)) return TitleCodePage::Cp1251;
        if (!isAsciiLetter(b) && !isHighLetter(b)) {
            ++i;
            continue;
        }
        long high = 0, plain = 0;
        while (i < bytes.size()) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (unassignedIn1252(c)) return TitleCodePage::Cp1251;
            if (isAsciiLetter(c))
                ++plain;
            else if (isHighLetter(c))
                ++high;
            else
                break;
            ++i;
        }
        if (high == 0) continue;
        // Four letters with one high byte, as in "Caf\xE9", have 1 high against 3 plain and add 1
        // to Latin; a word of six high bytes adds 6 to Cyrillic. An even word goes to Latin.
        if (high > plain)
            cyrillic += high;
        else
            latin += high;
    }
    // An even vote, or none at all, ends as CP1251.
    return latin > cyrillic ? TitleCodePage::Cp1252 : TitleCodePage::Cp1251;
}

std::string DisplayTitle(std::string_view bytes, TitleCodePage page) {
    std::string utf8;
    // Valid UTF-8 wins over the page asked for; `page` matters only for bytes that are not UTF-8.
    if (IsValidUtf8(bytes)) {
        utf8.assign(bytes);
    } else {
        if (page == TitleCodePage::Auto) page = GuessCodePage(bytes);
        utf8 = page == TitleCodePage::Cp1252 ? cp1252ToUtf8(bytes) : Cp1251ToUtf8(bytes);
    }
    std::string out;
    out.reserve(utf8.size());
    // Controls are removed after the conversion, because bytes 0x80 to 0x9F can be letters in the
    // code pages. Going byte by byte is sound in UTF-8: values below 0x80 do not occur inside
    // longer characters, and C2 occurs only as a first byte.
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto b = static_cast<unsigned char>(utf8[k]);
        if (b == '\t' || b == '\n' || b == '\r') {
            out += ' ';
        } else if (b < 0x20 || b == 0x7F) {
            continue;  // escape, bell and the other C0 controls
        } else if (b == 0xC2 && k + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[k + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[k + 1]) <= 0x9F) {
            // Skips the second byte, and the loop's own step skips C2: the pair C2 85 disappears,
            // while C2 A0 is kept.
            ++k;  // a C1 control (U+0080..U+009F)
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

// Splits a list of zero-terminated items that an empty item ends: "A=1\0B=2\0\0" gives "A=1" and
// "B=2". The first item is taken even when empty, and a last one without its zero runs to the end.
// The views point into `list`, which must outlive them.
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
    // An empty separator would be found at position 0 of every line, so the lines are returned
    // with `record` untouched.
    if (separator.empty()) return lines;
    for (std::string_view line : lines) {
        // Splits at the first separator only, so "TITLE=a=b" gives the value "a=b". Lines without
        // one stay in the result but set nothing.
        const std::size_t p = line.find(separator);
        if (p != std::string_view::npos)
            record.SetValue(line.substr(0, p), line.substr(p + separator.size()));
    }
    return lines;
}

std::optional<std::string> CommentTitleOf(std::string_view list) {
    std::optional<std::string_view> artist, title;
    // Folds only `key`, so `name` must be given in capitals.
    auto keyIs = [](std::string_view key, std::string_view name) {
        if (key.size() != name.size()) return false;
        for (std::size_t i = 0; i < key.size(); ++i) {
            char c = key[i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != name[i]) return false;
        }
        return true;
    };
    for (std::string_view line : TagListLines(list)) {
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
        // The first entry of a kind wins even when its value is empty; it is then dropped below,
        // and a later one does not take its place.
        if (!artist && keyIs(key, "ARTIST")) artist = value;
        if (!title && keyIs(key, "TITLE")) title = value;
    }
    if (artist && artist->empty()) artist.reset();
    if (title && title->empty()) title.reset();
    if (artist && title) return std::string(*artist).append(" - ").append(*title);
    if (title) return std::string(*title);
    if (artist) return std::string(*artist);
    return std::nullopt;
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
        // A failed compile leaves a null pointer for the rest of the run, and FindPlaylistUrl then
        // returns an empty string.
        return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED,
                             PCRE2_MULTILINE | PCRE2_DOTALL, &errorCode, &errorOffset, nullptr);
    }();
    return re;
}

}  // namespace

bool IsHlsPlaylist(std::string_view body) {
    std::size_t start = 0;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") start = 3;  // a byte-order mark
    // Plain M3U lists can begin with this line too, so one of the tags below must also be present.
    if (body.substr(start, 7) != "#EXTM3U") return false;
    for (const char* tag :
         {"#EXT-X-TARGETDURATION", "#EXT-X-STREAM-INF", "#EXT-X-MEDIA-SEQUENCE", "#EXT-X-VERSION"})
        if (body.find(tag) != std::string_view::npos) return true;
    return false;
}

std::string FindPlaylistUrl(std::string_view body) {
    const pcre2_code* re = playlistPattern();
    if (!re || body.empty()) return {};
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(re, nullptr);
    if (!md) return {};
    std::string out;
    // On success the result is one more than the highest group that matched, so 2 or more means
    // group 1 is set; no match gives a negative number.
    if (pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(body.data()), body.size(), 0, 0, md,
                    nullptr) >= 2) {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        // Offsets 0 and 1 bound the whole match; 2 and 3 bound group 1, the address with the rest
        // of its line. Text before it, such as "File1=", is left out.
        out.assign(body.substr(ov[2], ov[3] - ov[2]));
    }
    pcre2_match_data_free(md);
    return out;
}

}  // namespace aerolune
