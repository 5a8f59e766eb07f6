// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue packer: turns the readable catalogue sources of catalogue/
// (UTF-8 tables and lists) into the seven resources the program ships, and
// the resources into a C++ source that embeds them.
//
// Flow: CatalogueSources (file texts) -> PackCatalogue -> PackResult (the
// resources, or the errors that make the catalogue inconsistent, plus notes
// on transliterated or left-out rows) -> GenerateResourceSource.
// VerifyResources decodes packed resources the way the program reads them
// and checks them again, so a fault of the packer itself also fails the build.
// Plain functions without shared state; used by the host tool and its tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerolune::packer {

// The source texts, UTF-8, by role. File names in catalogue/ are given by
// kSourceFiles; `fileName` fields only label the messages.
struct SourceText {
    std::string fileName;
    std::string text;
};

struct CatalogueSources {
    SourceText radioGenres;        // genre tree: group lines, indented sub-genres
    SourceText radioListOrder;     // order of the id lists
    SourceText radioStations;      // id, genre, station, url, source
    SourceText tvGenres;           // one genre per line
    SourceText tvChannels;         // genre, station, descr, url, source
    SourceText trailerCategories;  // one category per line
    SourceText trailers;           // category, title, rdate, res, url, format, source
};

// The file name of each source, in CatalogueSources order.
inline constexpr const char* kSourceFiles[] = {
    "radio-genres.txt", "radio-list-order.txt",   "radio-stations.tsv", "tv-genres.txt",
    "tv-channels.tsv",  "trailer-categories.txt", "trailers.tsv"};

// Reads the sources from a folder; throws std::runtime_error naming a file
// that cannot be read.
CatalogueSources LoadSources(const std::string& folder);

struct PackedResource {
    std::string name;
    std::string bytes;  // what is embedded
    bool scrambled;     // zlib(XOR(text, resource key)); else plain sectioned text
};

// Counts for the maintainers' summary: entries per genre / category.
struct CatalogueCounts {
    std::vector<std::pair<std::string, int>> radioGenres;  // id list name, stations
    int radioStations = 0;
    std::vector<std::pair<std::string, int>> tvGenres;  // genre, channels
    int tvChannels = 0;
    std::vector<std::pair<std::string, int>> trailerCategories;  // category, trailers
    int trailers = 0;
    int clips = 0;
};

// A name as its source spells it where CP1251 lacks a letter of it and the
// packed record holds a transliteration: the window shows this spelling.
// Radio stations are keyed by their section ("id_25513"), TV channels by
// their place in TV_GETALLSTATIONS ("0" for the first).
struct ShownName {
    std::string catalogue;  // "radio" or "tv"
    std::string key;
    std::string utf8;
};

struct PackResult {
    std::vector<PackedResource> resources;  // empty when there are errors
    std::vector<ShownName> shownNames;      // beside the resources, not in them
    std::vector<std::string> errors;        // "file:line: what is wrong"
    std::vector<std::string> notes;         // transliterated and left-out rows
    CatalogueCounts counts;
    bool ok() const { return errors.empty(); }
};

PackResult PackCatalogue(const CatalogueSources& sources);

// Decodes the resources as the program does and reports inconsistencies:
// a missing resource, an id list naming a missing station, a duplicate
// station id, a channel or trailer naming an unlisted genre or category, a
// trailer without clips, a record without its required fields.
std::vector<std::string> VerifyResources(const std::vector<PackedResource>& resources);

// A C++ source that holds the resources and defines InstallBuiltinResources().
// With it, the table of the names as their sources spell them
// (ShownCatalogueName()).
std::string GenerateResourceSource(const std::vector<PackedResource>& resources,
                                   const std::vector<ShownName>& shownNames = {});

// Rewrites the radio station source from a list of stations (columns genre,
// station name, stream url, source; one row per station and genre): rows keep
// the id the existing source gives their url, rows that share a url share an
// id, and a new url gets the next id above every id in use, so favorites keep
// naming the same station. The comment block of the existing source is kept.
struct ImportResult {
    std::string text;  // the new radio-stations.tsv
    std::vector<std::string> errors;
    std::vector<std::string> notes;  // new and dropped stations
};
ImportResult ImportRadioStations(const SourceText& list, const SourceText& existing);

// The CP1251 form of a UTF-8 catalogue text. With `transliterate`, a Latin
// letter that CP1251 lacks becomes its plain form ("a" for a-acute); nothing
// when a character is left that CP1251 cannot hold.
std::optional<std::string> CatalogueText(std::string_view utf8, bool transliterate);

// The plain resources' layout: section ends spelled "___end", and no line
// break after the last line.
std::string ShippedPlainText(std::string_view sectionedText);

}  // namespace aerolune::packer
