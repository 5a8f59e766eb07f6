// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/profile/TVPrivateProfile.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/files/TVFiles.h"

namespace aerolune::platform {

namespace {

// Accepts CR LF, a lone CR and a lone LF. Blank lines are kept as empty strings, so positions in
// the vector match the text: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // Steps over the LF of a CR LF pair, which would otherwise count as an extra blank
            // line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // A last line without a line end still counts; a final line end adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The result points into the caller's text, which must outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because std::tolower is undefined for negative char values,
               // which bytes above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The section name of a "[name]" line, or nothing.
bool sectionName(std::string_view line, std::string_view& name) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[') return false;
    auto close = line.find(']');
    if (close == std::string_view::npos) return false;
    // Text after the bracket is ignored: in "[ab] x" close is 3, so two characters are taken from
    // position 1.
    name = trim(line.substr(1, close - 1));
    return true;
}

// The key of a "key=value" line, or nothing (comments and blank lines).
bool keyOfLine(std::string_view line, std::string_view& key, std::string_view& value) {
    // Splits at the first "=", so "a = b=c" gives the key "a" and the value "b=c".
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';') return false;
    key = trim(line.substr(0, eq));
    value = trim(line.substr(eq + 1));
    return true;
}

// Positions in the vector from splitLines(), -1 meaning not found. A key line implies a section
// line.
struct Located {
    long sectionLine = -1;  // index of the [section] line
    long lastContent = -1;  // last key line of the section (or the header)
    long keyLine = -1;      // line of the key
};

// For "[A]", "x=1", "", "[B]" and a missing key in A, sectionLine is 0, lastContent 1 and keyLine
// -1.
Located locate(const std::vector<std::string>& lines, const std::string& section,
               const std::string& key) {
    Located loc;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (sectionName(lines[i], name)) {
            if (inSection) break;  // first matching section only
            inSection = equalNoCase(name, section);
            // Starting lastContent at the header lets the first key of an empty section go
            // directly below it.
            if (inSection) loc.sectionLine = loc.lastContent = static_cast<long>(i);
            continue;
        }
        if (!inSection) continue;
        std::string_view k, v;
        if (keyOfLine(lines[i], k, v)) {
            // Comments and blank lines do not move this, so a new key lands before the blank lines
            // that separate sections.
            loc.lastContent = static_cast<long>(i);
            // Of duplicate keys the first one counts, for reading and writing alike.
            if (loc.keyLine < 0 && equalNoCase(k, key)) loc.keyLine = static_cast<long>(i);
        }
    }
    return loc;
}

}  // namespace

std::string ProfileRead(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& fallback) {
    auto lines = splitLines(text);
    Located loc = locate(lines, section, key);
    std::string result = fallback;
    if (loc.keyLine >= 0) {
        std::string_view k, v;
        keyOfLine(lines[static_cast<size_t>(loc.keyLine)], k, v);
        // Strips one pair of quotes only; the size test keeps a lone quote character from being
        // taken for a pair.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        result = std::string(v);
    }
    // The limit applies to the fallback as well, and counts bytes.
    if (result.size() > kProfileReadLimit) result.resize(kProfileReadLimit);
    return result;
}

std::vector<std::string> ProfileUnreadableLines(const std::string& text) {
    std::vector<std::string> unreadable;
    for (const auto& line : splitLines(text)) {
        std::string_view name, k, v;
        // The NUL test comes first, since such a line could otherwise pass as a key=value line.
        const bool readable = line.find('\0') == std::string::npos &&
                              (trim(line).empty() || trim(line).front() == ';' ||
                               sectionName(line, name) || keyOfLine(line, k, v));
        if (!readable) unreadable.push_back(line);
    }
    return unreadable;
}

std::string ProfileWrite(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value) {
    auto lines = splitLines(text);
    Located loc = locate(lines, section, key);
    const std::string entry = key + "=" + value;
    if (loc.keyLine >= 0) {
        // Replaces the whole line, so the key takes on the caller's spelling and old spacing or
        // quotes disappear.
        lines[static_cast<size_t>(loc.keyLine)] = entry;
    } else if (loc.sectionLine >= 0) {
        lines.insert(lines.begin() + loc.lastContent + 1, entry);
    } else {
        // Separates the new section with a blank line unless the text is empty or already ends in
        // one.
        if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }
    std::string out;
    // Rewrites every line end, so a file with bare LF comes out entirely in CR LF.
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& file) {
    // Any failed read, not just a missing file, ends in the fallback.
    auto read = ReadUserFile(file);
    if (!read.ok()) {
        std::string r = fallback;
        if (r.size() > kProfileReadLimit) r.resize(kProfileReadLimit);
        return r;
    }
    return ProfileRead(read.bytes, section, key, fallback);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    auto current = ReadUserFile(file);
    // Never overwrite a file that could not be read (or is no file at all).
    if (!current.ok() && current.status != UserFileStatus::Missing) return false;
    std::string text = std::move(current.bytes);
    // Only FileWriteError becomes false; other exceptions pass through to the caller.
    try {
        WriteFileAtomically(file, ProfileWrite(text, section, key, value));
    } catch (const FileWriteError&) {
        return false;
    }
    return true;
}

}  // namespace aerolune::platform
