// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/packer/CataloguePacker.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "core/TVArrUnit.h"
#include "core/TVCodepage.h"
#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"

namespace aerolune::packer {

namespace {

constexpr int kFirstStationId = 25502;

// Plain forms of the Latin letters U+00C0..U+017F; empty where there is none.
constexpr const char* kLatinPlain[] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C",  "E",  "E", "E", "E", "I",  "I",  "I", "I", "D", "N",
    "O", "O", "O",  "O",  "O", "x", "O",  "U",  "U",  "U", "U", "Y", "Th", "ss", "a", "a", "a", "a",
    "a", "a", "ae", "c",  "e", "e", "e",  "e",  "i",  "i", "i", "i", "d",  "n",  "o", "o", "o", "o",
    "o", "",  "o",  "u",  "u", "u", "u",  "y",  "th", "y", "A", "a", "A",  "a",  "A", "a", "C", "c",
    "C", "c", "C",  "c",  "C", "c", "D",  "d",  "D",  "d", "E", "e", "E",  "e",  "E", "e", "E", "e",
    "E", "e", "G",  "g",  "G", "g", "G",  "g",  "G",  "g", "H", "h", "H",  "h",  "I", "i", "I", "i",
    "I", "i", "I",  "i",  "I", "i", "IJ", "ij", "J",  "j", "K", "k", "k",  "L",  "l", "L", "l", "L",
    "l", "L", "l",  "L",  "l", "N", "n",  "N",  "n",  "N", "n", "n", "",   "",   "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R",  "r",  "R",  "r", "S", "s", "S",  "s",  "S", "s", "S", "s",
    "T", "t", "T",  "t",  "T", "t", "U",  "u",  "U",  "u", "U", "u", "U",  "u",  "U", "u", "U", "u",
    "W", "w", "Y",  "y",  "Y", "Z", "z",  "Z",  "z",  "Z", "z", "s"};
static_assert(std::size(kLatinPlain) == 0x180 - 0xC0);

// Length of the UTF-8 sequence that starts with byte b (text already valid).
size_t utf8Length(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    return 4;
}

std::uint32_t utf8CodePoint(std::string_view seq) {
    auto b0 = static_cast<unsigned char>(seq[0]);
    if (seq.size() == 1) return b0;
    std::uint32_t cp = b0 & (0x7F >> seq.size());
    for (size_t k = 1; k < seq.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(seq[k]) & 0x3F);
    return cp;
}

std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        parts.emplace_back(s.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

// A meaningful line of a source file: not blank, not a "#" comment.
struct Line {
    int number;
    std::string raw;  // without the line break
};

std::vector<Line> meaningfulLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (auto& raw : split(text, '\n')) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string t = trim(raw);
        if (t.empty() || t.front() == '#') continue;
        lines.push_back({number, std::move(raw)});
    }
    return lines;
}

struct Row {
    int line;
    std::vector<std::string> fields;  // trimmed
};

// A stream or clip address: a web or media-server scheme, and none of the
// characters that would end it early where it is written into a page or a
// playlist line (spaces, quotes, angle brackets, backslashes).
bool validAddress(const std::string& url) {
    const auto sep = url.find("://");
    if (sep == std::string::npos || sep + 3 == url.size()) return false;
    const std::string scheme = UpperText(url.substr(0, sep));
    if (scheme != "HTTP" && scheme != "HTTPS" && scheme != "MMS" && scheme != "MMSH" &&
        scheme != "MMST" && scheme != "RTSP")
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == '"' || c == '\'' || c == '<' ||
               c == '>' || c == '\\' || c == '`';
    });
}

// Rows of a tab-separated table whose first meaningful line is the header.
class Tables {
  public:
    Tables(PackResult& result) : m_result(result) {}

    void error(const SourceText& src, int line, const std::string& what) {
        m_result.errors.push_back(src.fileName + ":" + std::to_string(line) + ": " + what);
    }
    void note(const SourceText& src, int line, const std::string& what) {
        m_result.notes.push_back(src.fileName + ":" + std::to_string(line) + ": " + what);
    }

    // The checks every catalogue row shares: its required fields are filled,
    // it names its source, and its address is one the program can open.
    // Reports the first problem and returns false.
    bool checkRow(const SourceText& src, const Row& row, std::initializer_list<size_t> required,
                  const char* requiredText, size_t source, size_t url, const char* urlKind) {
        const auto& f = row.fields;
        if (std::any_of(required.begin(), required.end(), [&](size_t i) { return f[i].empty(); })) {
            error(src, row.line, std::string(requiredText) + " must not be empty");
            return false;
        }
        if (f[source].empty()) {
            error(src, row.line, "the source of the row is missing");
            return false;
        }
        if (!validAddress(f[url])) {
            error(src, row.line, "url \"" + f[url] + "\" is not a " + urlKind + " address");
            return false;
        }
        return true;
    }

    std::vector<Row> rows(const SourceText& src, const std::vector<std::string>& header) {
        std::vector<Row> out;
        auto lines = meaningfulLines(src.text);
        if (lines.empty()) {
            error(src, 1, "missing header line \"" + join(header, "\\t") + "\"");
            return out;
        }
        auto head = split(lines.front().raw, '\t');
        for (auto& h : head) h = trim(h);
        if (head != header) {
            error(src, lines.front().number,
                  "header must be \"" + join(header, "\\t") + "\" (columns separated by tabs)");
            return out;
        }
        for (size_t i = 1; i < lines.size(); ++i) {
            auto fields = split(lines[i].raw, '\t');
            if (fields.size() != header.size()) {
                error(src, lines[i].number,
                      "expected " + std::to_string(header.size()) +
                          " tab-separated fields, found " + std::to_string(fields.size()));
                continue;
            }
            for (auto& f : fields) f = trim(f);
            out.push_back({lines[i].number, std::move(fields)});
        }
        return out;
    }

    // A catalogue text in CP1251; a transliteration is noted, an impossible
    // conversion leaves the caller to drop the row (it notes that too).
    std::optional<std::string> text(const SourceText& src, int line, const std::string& utf8,
                                    bool transliterate) {
        if (!IsValidUtf8(utf8)) {
            note(src, line, "left out: the row is not valid UTF-8");
            return std::nullopt;
        }
        auto exact = CatalogueText(utf8, false);
        if (exact) return exact;
        auto plain = transliterate ? CatalogueText(utf8, true) : std::nullopt;
        if (!plain) {
            note(src, line, "left out: \"" + utf8 + "\" has a character that CP1251 lacks");
            return std::nullopt;
        }
        note(src, line, "transliterated \"" + utf8 + "\" to \"" + Cp1251ToUtf8(*plain) + "\"");
        return plain;
    }

  private:
    PackResult& m_result;
};

// A name used as a section name or a listed value: no line breaks (cannot
// occur in a line) and nothing the sectioned-text reader would take for a
// section line.
bool validName(const std::string& name) {
    return !name.empty() && !name.starts_with("___");
}

struct NameList {
    std::vector<std::string> names;  // CP1251
    std::unordered_map<std::string, size_t> byUpper;
};

// A list file (one name per line): names unique regardless of letter case.
NameList readNameList(Tables& t, const SourceText& src, const char* what) {
    NameList list;
    for (const auto& line : meaningfulLines(src.text)) {
        const std::string name = trim(line.raw);
        auto cp = CatalogueText(name, false);
        if (!cp || !validName(*cp)) {
            t.error(src, line.number, std::string("invalid ") + what + " name \"" + name + "\"");
            continue;
        }
        if (!list.byUpper.emplace(UpperText(*cp), list.names.size()).second) {
            t.error(src, line.number, std::string(what) + " \"" + name + "\" is listed twice");
            continue;
        }
        list.names.push_back(*cp);
    }
    if (list.names.empty()) t.error(src, 1, std::string("no ") + what + " listed");
    return list;
}

// The bytes as the inside of a C string literal: printable ASCII as it is,
// every other byte (and quote, backslash, question mark) as a 3-digit octal
// escape, which never swallows a following character.
std::string cLiteral(std::string_view bytes) {
    static const char* kOctal = "01234567";
    std::string out;
    for (unsigned char b : bytes) {
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
            out += static_cast<char>(b);
        } else {
            out += '\\';
            out += kOctal[b >> 6];
            out += kOctal[(b >> 3) & 7];
            out += kOctal[b & 7];
        }
    }
    return out;
}

std::string packScrambled(const std::string& text) {
    return DeflateBytes(XorScramble(text, kResourceKey));
}

// --- radio -------------------------------------------------------------------

struct Genre {
    std::string name;  // CP1251
    int group;         // index of its group; itself for a group
};

struct RadioStation {
    int id;
    int line;
    std::string name, url;
    std::vector<std::string> genres;  // leaf names, in row order
    std::string shown;                // the source's spelling when name is transliterated
};

// The genre tree of radio-genres.txt: groups, each with its sub-genres.
struct GenreTree {
    std::vector<Genre> genres;
    std::vector<std::vector<int>> subsOf;  // by genre index of a group
    std::unordered_map<std::string, int> byUpper;
};

GenreTree readGenreTree(Tables& t, const SourceText& src) {
    GenreTree tree;
    auto& genres = tree.genres;
    for (const auto& line : meaningfulLines(src.text)) {
        const bool sub = line.raw.front() == ' ' || line.raw.front() == '\t';
        const std::string name = trim(line.raw);
        auto cp = CatalogueText(name, false);
        if (!cp || !validName(*cp) || cp->find('>') != std::string::npos) {
            t.error(src, line.number, "invalid genre name \"" + name + "\"");
            continue;
        }
        if (sub && genres.empty()) {
            t.error(src, line.number, "sub-genre \"" + name + "\" before any group");
            continue;
        }
        const int index = static_cast<int>(genres.size());
        if (!tree.byUpper.emplace(UpperText(*cp), index).second) {
            // Id lists are looked up by genre name, so a name may stand only once.
            t.error(src, line.number, "genre \"" + name + "\" appears twice in the tree");
            continue;
        }
        int group = index;
        if (sub) {
            group = genres.back().group;
            tree.subsOf[static_cast<size_t>(group)].push_back(index);
        }
        genres.push_back({*cp, group});
        tree.subsOf.emplace_back();
    }
    if (genres.empty()) t.error(src, 1, "no genre listed");
    return tree;
}

// The order of the id lists: those of radio-list-order.txt, then the other
// genres in tree order.
std::vector<int> readListOrder(Tables& t, const SourceText& src, const GenreTree& tree) {
    std::vector<int> listOrder;
    std::set<int> ordered;
    for (const auto& line : meaningfulLines(src.text)) {
        const std::string name = trim(line.raw);
        auto cp = CatalogueText(name, false);
        auto it = cp ? tree.byUpper.find(UpperText(*cp)) : tree.byUpper.end();
        if (it == tree.byUpper.end() || tree.genres[static_cast<size_t>(it->second)].name != *cp) {
            t.error(src, line.number, "\"" + name + "\" is not a genre of the tree");
            continue;
        }
        if (!ordered.insert(it->second).second) {
            t.error(src, line.number, "\"" + name + "\" is listed twice");
            continue;
        }
        listOrder.push_back(it->second);
    }
    for (int g = 0; g < static_cast<int>(tree.genres.size()); ++g)
        if (!ordered.count(g)) listOrder.push_back(g);
    return listOrder;
}

// The genre a station row names ("Group" or "Group>Sub-genre", CP1251), in
// the tree's own spelling: a name that differs in letter case is a typing
// error here, even though lookups would still find it. -1 when there is none.
int findGenre(const GenreTree& tree, const std::vector<std::string>& path) {
    if (path.size() > 2) return -1;
    auto group = tree.byUpper.find(UpperText(path[0]));
    if (group == tree.byUpper.end()) return -1;
    const Genre& found = tree.genres[static_cast<size_t>(group->second)];
    if (found.group != group->second || found.name != path[0]) return -1;
    if (path.size() == 1) return group->second;
    int genre = -1;
    for (int s : tree.subsOf[static_cast<size_t>(group->second)])
        if (tree.genres[static_cast<size_t>(s)].name == path[1]) genre = s;
    return genre;
}

// The stations of radio-stations.tsv, one row per station and genre.
struct RadioRows {
    std::vector<RadioStation> stations;
    std::vector<std::vector<int>> ownIds;  // by genre, row order
};

RadioRows readRadioStations(Tables& t, const SourceText& st, const GenreTree& tree) {
    RadioRows out;
    auto& stations = out.stations;
    out.ownIds.resize(tree.genres.size());
    std::unordered_map<int, size_t> stationById;
    std::unordered_map<std::string, int> idByUrl;
    for (const auto& row : t.rows(st, {"id", "genre", "station", "url", "source"})) {
        const auto& f = row.fields;
        if (!IsDigits(f[0]) || f[0].size() > 9 || DigitsToInt(f[0]) < kFirstStationId) {
            t.error(st, row.line,
                    "id \"" + f[0] + "\" must be a decimal number, " +
                        std::to_string(kFirstStationId) + " and up");
            continue;
        }
        const int id = DigitsToInt(f[0]);
        if (!t.checkRow(st, row, {2, 3}, "station name and url", 4, 3, "stream")) continue;
        auto path = split(f[1], '>');
        for (auto& p : path) p = CatalogueText(trim(p), false).value_or(std::string());
        const int genre = findGenre(tree, path);
        if (genre < 0) {
            t.error(st, row.line,
                    "genre \"" + f[1] +
                        "\" is not in radio-genres.txt (\"Group\" or \"Group>Sub-genre\")");
            continue;
        }
        auto name = t.text(st, row.line, f[2], true);
        auto url = t.text(st, row.line, f[3], false);
        if (!name || !url) continue;

        if (auto u = idByUrl.find(*url); u != idByUrl.end() && u->second != id) {
            t.error(st, row.line,
                    "url already listed as station " + std::to_string(u->second) +
                        "; a station listed under several genres keeps one id");
            continue;
        }
        auto known = stationById.find(id);
        if (known == stationById.end()) {
            stationById.emplace(id, stations.size());
            idByUrl.emplace(*url, id);
            const bool exact = CatalogueText(f[2], false).has_value();
            stations.push_back({id, row.line, *name, *url, {}, exact ? std::string() : f[2]});
            known = stationById.find(id);
        } else {
            const auto& s = stations[known->second];
            if (s.url != *url || s.name != *name) {
                t.error(st, row.line,
                        "duplicate id " + std::to_string(id) + ": line " + std::to_string(s.line) +
                            " uses it for another station");
                continue;
            }
        }
        auto& station = stations[known->second];
        auto& own = out.ownIds[static_cast<size_t>(genre)];
        if (std::find(own.begin(), own.end(), id) != own.end()) {
            t.error(st, row.line,
                    "station " + std::to_string(id) + " is listed twice under \"" + f[1] + "\"");
            continue;
        }
        own.push_back(id);
        station.genres.push_back(tree.genres[static_cast<size_t>(genre)].name);
    }
    if (stations.empty()) t.error(st, 1, "no station listed");
    return out;
}

// The three radio resources of a consistent catalogue, and their counts.
void packRadioResources(const GenreTree& tree, const std::vector<int>& listOrder,
                        const RadioRows& rows, PackResult& result) {
    const auto& genres = tree.genres;
    const auto& subsOf = tree.subsOf;
    const auto& ownIds = rows.ownIds;
    TVDataMng mng;
    TVArr genreTree;
    for (size_t g = 0; g < genres.size(); ++g) {
        if (genres[g].group != static_cast<int>(g)) continue;
        auto group = std::make_unique<TVArr>();
        for (int s : subsOf[g]) group->AddValue(genres[static_cast<size_t>(s)].name);
        genreTree.SetChild(genres[g].name, std::move(group));
    }

    TVArr all;
    for (const auto& s : rows.stations) {
        auto rec = std::make_unique<TVArr>();
        rec->SetValue("id", s.id);
        rec->SetValue("station", s.name);
        rec->SetValue("genres", join(s.genres, ", "));
        rec->SetValue("url", s.url);
        all.SetChild("id_" + std::to_string(s.id), std::move(rec));
        if (!s.shown.empty())
            result.shownNames.push_back({"radio", "id_" + std::to_string(s.id), s.shown});
    }

    // A group lists its own stations, then those of its sub-genres in tree
    // order, each once.
    TVArr idLists;
    for (int g : listOrder) {
        std::vector<int> ids = ownIds[static_cast<size_t>(g)];
        if (genres[static_cast<size_t>(g)].group == g) {
            for (int s : subsOf[static_cast<size_t>(g)])
                for (int id : ownIds[static_cast<size_t>(s)])
                    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
        if (ids.empty()) continue;
        auto list = std::make_unique<TVArr>();
        for (int id : ids) list->AddValue(id);
        idLists.SetChild(genres[static_cast<size_t>(g)].name, std::move(list));
        result.counts.radioGenres.emplace_back(Cp1251ToUtf8(genres[static_cast<size_t>(g)].name),
                                               static_cast<int>(ids.size()));
    }
    result.counts.radioStations = static_cast<int>(rows.stations.size());

    result.resources.push_back(
        {"RADIO_GETGENRES", ShippedPlainText(mng.RecordToText(genreTree)), false});
    result.resources.push_back(
        {"RADIO_GETALLSTATIONSIDS", ShippedPlainText(mng.RecordToText(idLists)), false});
    result.resources.push_back(
        {"RADIO_GETALLSTATIONS", packScrambled(mng.RecordToText(all)), true});
}

void packRadio(Tables& t, const CatalogueSources& src, PackResult& result) {
    const GenreTree tree = readGenreTree(t, src.radioGenres);
    const std::vector<int> listOrder = readListOrder(t, src.radioListOrder, tree);
    const RadioRows rows = readRadioStations(t, src.radioStations, tree);
    if (!result.errors.empty()) return;
    packRadioResources(tree, listOrder, rows, result);
}

// --- TV ----------------------------------------------------------------------

void packTv(Tables& t, const CatalogueSources& src, PackResult& result) {
    const NameList genres = readNameList(t, src.tvGenres, "genre");
    std::vector<int> perGenre(genres.names.size());
    std::vector<ShownName> tvShown;
    TVArr channels;
    const SourceText& ch = src.tvChannels;
    for (const auto& row : t.rows(ch, {"genre", "station", "descr", "url", "source"})) {
        const auto& f = row.fields;
        auto genre = CatalogueText(f[0], false);
        auto g = genre ? genres.byUpper.find(UpperText(*genre)) : genres.byUpper.end();
        if (g == genres.byUpper.end() || genres.names[g->second] != *genre) {
            t.error(ch, row.line, "genre \"" + f[0] + "\" is not listed in tv-genres.txt");
            continue;
        }
        if (!t.checkRow(ch, row, {1, 3}, "channel name and url", 4, 3, "stream")) continue;
        auto station = t.text(ch, row.line, f[1], true);
        auto descr = station ? t.text(ch, row.line, f[2], true) : std::nullopt;
        auto url = descr ? t.text(ch, row.line, f[3], false) : std::nullopt;
        if (!url) continue;
        // Keyed by the channel's place in TV_GETALLSTATIONS.
        if (!CatalogueText(f[1], false))
            tvShown.push_back({"tv", std::to_string(channels.ChildCount()), f[1]});
        auto rec = std::make_unique<TVArr>();
        rec->SetValue("station", *station);
        rec->SetValue("descr", *descr);
        rec->SetValue("url", *url);
        rec->SetValue("genre", *genre);
        channels.AddChild(std::move(rec));
        ++perGenre[g->second];
    }
    if (channels.ChildCount() == 0) t.error(ch, 1, "no channel listed");
    if (!result.errors.empty()) return;

    TVArr genreList;
    for (size_t i = 0; i < genres.names.size(); ++i) {
        genreList.AddValue(genres.names[i]);
        result.counts.tvGenres.emplace_back(Cp1251ToUtf8(genres.names[i]), perGenre[i]);
    }
    result.counts.tvChannels = channels.ChildCount();
    result.shownNames.insert(result.shownNames.end(), tvShown.begin(), tvShown.end());
    TVDataMng mng;
    result.resources.push_back({"TV_GETGENRES", packScrambled(mng.RecordToText(genreList)), true});
    result.resources.push_back(
        {"TV_GETALLSTATIONS", packScrambled(mng.RecordToText(channels)), true});
}

// --- trailers ----------------------------------------------------------------

struct Trailer {
    std::string key;  // category, title and date as written
    int line;
    std::string title, rdate, category;
    std::vector<std::pair<std::string, std::string>> clips;  // url, res
};

void packTrailers(Tables& t, const CatalogueSources& src, PackResult& result) {
    const NameList categories = readNameList(t, src.trailerCategories, "category");
    std::vector<Trailer> trailers;
    std::unordered_map<std::string, size_t> trailerByKey;
    const SourceText& tr = src.trailers;
    for (const auto& row :
         t.rows(tr, {"category", "title", "rdate", "res", "url", "format", "source"})) {
        const auto& f = row.fields;
        auto category = CatalogueText(f[0], false);
        auto c =
            category ? categories.byUpper.find(UpperText(*category)) : categories.byUpper.end();
        if (c == categories.byUpper.end() || categories.names[c->second] != *category) {
            t.error(tr, row.line,
                    "category \"" + f[0] + "\" is not listed in trailer-categories.txt");
            continue;
        }
        if (!t.checkRow(tr, row, {1, 3, 4}, "title, res and url", 6, 4, "clip")) continue;
        const std::string key = f[0] + '\t' + f[1] + '\t' + f[2];
        auto known = trailerByKey.find(key);
        if (known == trailerByKey.end()) {
            auto title = t.text(tr, row.line, f[1], true);
            auto rdate = title ? t.text(tr, row.line, f[2], true) : std::nullopt;
            if (!rdate) continue;
            known = trailerByKey.emplace(key, trailers.size()).first;
            trailers.push_back({key, row.line, *title, *rdate, *category, {}});
        }
        auto res = t.text(tr, row.line, f[3], true);
        auto url = res ? t.text(tr, row.line, f[4], false) : std::nullopt;
        if (!url) continue;
        auto& clips = trailers[known->second].clips;
        if (std::any_of(clips.begin(), clips.end(),
                        [&](const auto& cl) { return cl.first == *url; })) {
            t.error(tr, row.line, "clip url listed twice for \"" + f[1] + "\"");
            continue;
        }
        clips.emplace_back(*url, *res);
    }

    TVArr list;
    std::vector<int> perCategory(categories.names.size());
    for (const auto& trailer : trailers) {
        if (trailer.clips.empty()) {
            // Every clip row was left out (see the notes): nothing to play.
            t.note(tr, trailer.line,
                   "left out: \"" + Cp1251ToUtf8(trailer.title) + "\" has no clip left");
            continue;
        }
        auto rec = std::make_unique<TVArr>();
        rec->SetValue("title", trailer.title);
        rec->SetValue("rdate", trailer.rdate);
        rec->SetValue("a", trailer.category);
        auto urls = std::make_unique<TVArr>();
        for (const auto& [url, res] : trailer.clips) {
            auto clip = std::make_unique<TVArr>();
            clip->SetValue("url", url);
            clip->SetValue("res", res);
            urls->AddChild(std::move(clip));
            ++result.counts.clips;
        }
        rec->SetChild("urls", std::move(urls));
        list.AddChild(std::move(rec));
        ++perCategory[categories.byUpper.at(UpperText(trailer.category))];
    }
    if (list.ChildCount() == 0) t.error(tr, 1, "no trailer listed");
    if (!result.errors.empty()) return;

    TVArr menu;
    for (size_t i = 0; i < categories.names.size(); ++i) {
        menu.AddValue(categories.names[i]);
        result.counts.trailerCategories.emplace_back(Cp1251ToUtf8(categories.names[i]),
                                                     perCategory[i]);
    }
    result.counts.trailers = list.ChildCount();
    TVDataMng mng;
    result.resources.push_back(
        {"MOVIETRAILERS_TREEMENU", packScrambled(mng.RecordToText(menu)), true});
    result.resources.push_back(
        {"MOVIETRAILERS_GETALL", packScrambled(mng.RecordToText(list)), true});
}

// --- verification --------------------------------------------------------------

std::set<std::string> upperValues(TVArr& rec) {
    std::set<std::string> out;
    for (int i = 0; i < rec.ValueCount(); ++i) out.insert(UpperText(rec.ValueAt(i)));
    return out;
}

}  // namespace

std::optional<std::string> CatalogueText(std::string_view utf8, bool transliterate) {
    if (!IsValidUtf8(utf8)) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = utf8Length(static_cast<unsigned char>(utf8[i]));
        const std::string_view seq = utf8.substr(i, n);
        i += n;
        if (auto cp = Utf8ToCp1251(seq)) {
            out += *cp;
            continue;
        }
        const std::uint32_t code = utf8CodePoint(seq);
        if (!transliterate || code < 0xC0 || code >= 0x180 || !*kLatinPlain[code - 0xC0])
            return std::nullopt;
        out += kLatinPlain[code - 0xC0];
    }
    return out;
}

std::string ShippedPlainText(std::string_view text) {
    // Walk the lines as the reader does, so that only section ends change
    // and a value line that happens to read "___end_" stays as it is.
    auto lines = split(text, '\n');
    for (auto& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (size_t i = 0; i < lines.size();) {
        if (lines[i].starts_with("___begin_")) {
            ++i;
        } else if (lines[i].starts_with("___end")) {
            lines[i] = "___end";
            ++i;
        } else {
            i += 2;
        }
    }
    return join(lines, "\r\n");
}

CatalogueSources LoadSources(const std::string& folder) {
    CatalogueSources s;
    SourceText* parts[] = {&s.radioGenres, &s.radioListOrder,    &s.radioStations, &s.tvGenres,
                           &s.tvChannels,  &s.trailerCategories, &s.trailers};
    static_assert(std::size(parts) == std::size(kSourceFiles));
    for (size_t i = 0; i < std::size(parts); ++i) {
        const std::string path = folder + "/" + kSourceFiles[i];
        auto bytes = platform::ReadWholeFile(path);
        if (!bytes) throw std::runtime_error("cannot read " + path);
        *parts[i] = {kSourceFiles[i], std::move(*bytes)};
    }
    return s;
}

PackResult PackCatalogue(const CatalogueSources& sources) {
    PackResult result;
    Tables tables(result);
    packRadio(tables, sources, result);
    packTv(tables, sources, result);
    packTrailers(tables, sources, result);
    if (!result.errors.empty()) {
        result.resources.clear();
        return result;
    }
    result.errors = VerifyResources(result.resources);
    if (!result.errors.empty()) result.resources.clear();
    return result;
}

std::vector<std::string> VerifyResources(const std::vector<PackedResource>& resources) {
    std::vector<std::string> errors;
    std::map<std::string, std::unique_ptr<TVArr>> decoded;
    TVDataMng mng;
    for (const auto& r : resources) {
        try {
            decoded[r.name] = mng.LoadFromText(
                r.scrambled ? XorScramble(InflateBytes(r.bytes), kResourceKey) : r.bytes);
        } catch (const std::exception& e) {
            errors.push_back(r.name + ": cannot be decoded: " + e.what());
        }
        if (!r.scrambled && !r.bytes.ends_with("\r\n___end"))
            errors.push_back(r.name + ": must end with a line \"___end\" without a line break");
    }
    for (const char* name :
         {"RADIO_GETGENRES", "RADIO_GETALLSTATIONSIDS", "RADIO_GETALLSTATIONS", "TV_GETGENRES",
          "TV_GETALLSTATIONS", "MOVIETRAILERS_TREEMENU", "MOVIETRAILERS_GETALL"}) {
        if (!decoded.count(name)) errors.push_back(std::string(name) + ": missing");
    }
    if (!errors.empty()) return errors;

    TVArr& genres = *decoded["RADIO_GETGENRES"];
    TVArr& stations = *decoded["RADIO_GETALLSTATIONS"];
    TVArr& ids = *decoded["RADIO_GETALLSTATIONSIDS"];
    std::set<std::string> genreNames;
    for (int g = 0; g < genres.ChildCount(); ++g) {
        TVArr* group = genres.ChildAt(g);
        genreNames.insert(UpperText(group->Name()));
        for (const auto& sub : upperValues(*group)) genreNames.insert(sub);
    }
    if (genreNames.empty()) errors.push_back("RADIO_GETGENRES: no genre");

    std::set<std::string> stationKeys;
    for (int i = 0; i < stations.ChildCount(); ++i) {
        TVArr* s = stations.ChildAt(i);
        const std::string id = s->GetValue("id");
        if (!stationKeys.insert(UpperText(s->Name())).second)
            errors.push_back("RADIO_GETALLSTATIONS: duplicate id " + id);
        if (!IsDigits(id) || s->Name() != "id_" + id)
            errors.push_back("RADIO_GETALLSTATIONS: section " + s->Name() + " holds id \"" + id +
                             "\"");
        if (s->GetValue("station").empty() || s->GetValue("url").empty())
            errors.push_back("RADIO_GETALLSTATIONS: station " + id + " lacks a name or url");
    }
    for (int l = 0; l < ids.ChildCount(); ++l) {
        TVArr* list = ids.ChildAt(l);
        if (!genreNames.count(UpperText(list->Name())))
            errors.push_back("RADIO_GETALLSTATIONSIDS: list \"" + list->Name() +
                             "\" is not a genre");
        for (int v = 0; v < list->ValueCount(); ++v) {
            const std::string id = list->ValueAt(v);
            if (!stations.GetChild("id_" + std::to_string(DigitsToInt(id))))
                errors.push_back("RADIO_GETALLSTATIONSIDS: list \"" + list->Name() +
                                 "\" names missing station " + id);
        }
    }

    const auto tvGenres = upperValues(*decoded["TV_GETGENRES"]);
    TVArr& channels = *decoded["TV_GETALLSTATIONS"];
    for (int i = 0; i < channels.ChildCount(); ++i) {
        TVArr* c = channels.ChildAt(i);
        if (!tvGenres.count(UpperText(c->GetValue("genre"))))
            errors.push_back("TV_GETALLSTATIONS: channel \"" + c->GetValue("station") +
                             "\" names unlisted genre \"" + c->GetValue("genre") + "\"");
        if (c->GetValue("station").empty() || c->GetValue("url").empty())
            errors.push_back("TV_GETALLSTATIONS: channel " + c->Name() + " lacks a name or url");
    }

    const auto categories = upperValues(*decoded["MOVIETRAILERS_TREEMENU"]);
    TVArr& trailers = *decoded["MOVIETRAILERS_GETALL"];
    for (int i = 0; i < trailers.ChildCount(); ++i) {
        TVArr* tr = trailers.ChildAt(i);
        const std::string title = tr->GetValue("title");
        if (!categories.count(UpperText(tr->GetValue("a"))))
            errors.push_back("MOVIETRAILERS_GETALL: \"" + title + "\" names unlisted category \"" +
                             tr->GetValue("a") + "\"");
        TVArr* urls = tr->GetChild("urls");
        if (!urls || urls->ChildCount() == 0) {
            errors.push_back("MOVIETRAILERS_GETALL: \"" + title + "\" has no clips");
            continue;
        }
        for (int j = 0; j < urls->ChildCount(); ++j)
            if (urls->ChildAt(j)->GetValue("url").empty())
                errors.push_back("MOVIETRAILERS_GETALL: a clip of \"" + title + "\" has no url");
    }
    return errors;
}

std::string GenerateResourceSource(const std::vector<PackedResource>& resources,
                                   const std::vector<ShownName>& shownNames) {
    // One string literal per resource: compiles far faster than a list of
    // integers. Bytes outside printable ASCII (and the characters that would
    // need thought: quote, backslash, question mark) are 3-digit octal
    // escapes, which never swallow a following character.
    std::string out =
        "// Generated by aerolune-packer from the catalogue sources in catalogue/. Do not edit.\n"
        "#include <iterator>\n\n#include \"catalogue/BuiltinResources.h\"\n\n"
        "namespace aerolune {\n\nnamespace {\n\n";
    static const char* kOctal = "01234567";
    for (size_t r = 0; r < resources.size(); ++r) {
        out += "const unsigned char kResource" + std::to_string(r) + "[] =\n    \"";
        size_t column = 0;
        for (unsigned char b : resources[r].bytes) {
            if (column >= 96) {
                out += "\"\n    \"";
                column = 0;
            }
            if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
                out += static_cast<char>(b);
                ++column;
            } else {
                out += '\\';
                out += kOctal[b >> 6];
                out += kOctal[(b >> 3) & 7];
                out += kOctal[b & 7];
                column += 4;
            }
        }
        out += "\";\n\n";
    }
    out += "const platform::ResourceEntry kResources[] = {\n";
    for (size_t r = 0; r < resources.size(); ++r) {
        const std::string var = "kResource" + std::to_string(r);
        out += "    {\"" + resources[r].name + "\", " + var + ", sizeof(" + var + ") - 1},\n";
    }
    out += "};\n\n";
    // The names as their sources spell them, beside the resources.
    out +=
        "struct ShownNameEntry {\n    const char* catalogue;\n    const char* key;\n"
        "    const char* name;\n};\n\n";
    out += "const ShownNameEntry kShownNames[] = {\n";
    for (const ShownName& n : shownNames)
        out += "    {\"" + n.catalogue + "\", \"" + cLiteral(n.key) + "\", \"" + cLiteral(n.utf8) +
               "\"},\n";
    out += "    {nullptr, nullptr, nullptr},\n};\n\n";
    out +=
        "}  // namespace\n\n"
        "void InstallBuiltinResources() { platform::InstallResources(kResources, "
        "std::size(kResources)); }\n\n"
        "const char* ShownCatalogueName(std::string_view catalogue, std::string_view key) {\n"
        "    for (const ShownNameEntry* n = kShownNames; n->catalogue; ++n)\n"
        "        if (catalogue == n->catalogue && key == n->key) return n->name;\n"
        "    return nullptr;\n"
        "}\n\n"
        "}  // namespace aerolune\n";
    return out;
}

ImportResult ImportRadioStations(const SourceText& list, const SourceText& existing) {
    ImportResult out;
    PackResult messages;
    Tables t(messages);
    const std::vector<std::string> header = {"id", "genre", "station", "url", "source"};

    std::unordered_map<std::string, int> idByUrl;
    std::map<int, std::string> knownIds;  // id -> station name
    int nextId = kFirstStationId;
    for (const auto& row : t.rows(existing, header)) {
        const int id = IsDigits(row.fields[0]) ? DigitsToInt(row.fields[0]) : 0;
        if (id < kFirstStationId) continue;  // reported by the checks when packing
        idByUrl.emplace(row.fields[3], id);
        knownIds.emplace(id, row.fields[2]);
        nextId = std::max(nextId, id + 1);
    }

    // The comment block that opens the existing source stays as it is.
    for (const auto& raw : split(existing.text, '\n')) {
        if (!raw.starts_with("#")) break;
        out.text += raw + "\n";
    }
    out.text += join(header, "\t") + "\n";

    std::set<int> kept;
    for (const auto& row : t.rows(list, {"genre", "station name", "stream url", "source"})) {
        const auto& f = row.fields;
        if (f[2].empty()) {
            t.error(list, row.line, "the stream url is empty");
            continue;
        }
        auto known = idByUrl.find(f[2]);
        int id;
        if (known != idByUrl.end()) {
            id = known->second;
        } else {
            id = nextId++;
            idByUrl.emplace(f[2], id);
            t.note(list, row.line, "new station " + std::to_string(id) + " \"" + f[1] + "\"");
        }
        kept.insert(id);
        out.text += join({std::to_string(id), f[0], f[1], f[2], f[3]}, "\t") + "\n";
    }
    for (const auto& [id, name] : knownIds)
        if (!kept.count(id))
            messages.notes.push_back("dropped station " + std::to_string(id) + " \"" + name + "\"");
    out.errors = std::move(messages.errors);
    out.notes = std::move(messages.notes);
    if (!out.errors.empty()) out.text.clear();
    return out;
}

}  // namespace aerolune::packer
