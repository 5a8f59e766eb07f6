// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded catalogues, read back the way the program reads them: the two
// plain radio resources with TVDataMng::LoadFromResource, the packed ones with
// TVTransfer LoadResource + Inflate + Unscramble and TVDataMng::LoadFromText.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/BuiltinResources.h"
#include "core/TVArrUnit.h"
#include "core/TVCommonUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/resources/TVResources.h"

using namespace aerolune;

namespace {

// Reads a resource that is stored as plain record text, so no decoding step comes first. The
// parsed tree belongs to the caller and outlives the local TVDataMng.
std::unique_ptr<TVArr> plainResource(const char* name) {
    TVDataMng mng;
    return mng.LoadFromResource(name);
}

// Undoes the packing in reverse. The text was scrambled first and deflated second, so Inflate has
// to run before Unscramble; the other order would hand zlib altered bytes. Each step works in
// place on transfer.Data, which holds readable record text only after the last one.
std::unique_ptr<TVArr> packedResource(const char* name) {
    TVTransfer transfer;
    transfer.LoadResource(name);
    transfer.Inflate();
    transfer.Unscramble(kResourceKey);
    TVDataMng mng;
    return mng.LoadFromText(transfer.Data);
}

// Collects the direct values of one record in index order. Keys and child records are left out, so
// a test that cares about the keys checks them on its own.
std::vector<std::string> values(const TVArr& rec) {
    std::vector<std::string> out;
    for (int i = 0; i < rec.ValueCount(); ++i) out.push_back(rec.ValueAt(i));
    return out;
}

// Rows of a catalogue source table (tab-separated, "#" comments, header first).
std::vector<std::vector<std::string>> sourceRows(const std::string& file) {
    // The directory is a macro set by the build, so the tests read the source tables from there
    // and not from the working directory.
    std::ifstream in(std::string(AEROLUNE_CATALOGUE_DIR) + "/" + file);
    // This is EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one. If the file does not open, the failure is recorded, the loop
    // reads nothing and the caller gets no rows.
    EXPECT_TRUE(in) << file;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        // Comments and blank lines are dropped before the header check, so a "#" line above the
        // header is not mistaken for it.
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream ss(line);
        // Empty fields between tabs are kept, so the column numbers stay fixed: "a\t\tb" gives
        // three fields. Nothing is added after a final tab: "a\tb\t" gives two, so an empty last
        // column shortens the row.
        for (std::string f; std::getline(ss, f, '\t');) fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

bool isAscii(const std::string& s) {
    // The loop variable is unsigned because plain char may be signed; a byte such as 0xC3 would
    // then be negative and never reach 0x80.
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Installs the resources once, before the first test of the suite. The tests that look resources
// up inside this process depend on it, so they use TEST_F with this fixture.
class BuiltinCatalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { InstallBuiltinResources(); }
};

TEST_F(BuiltinCatalogue, AllSevenResourcesAreEmbedded) {
    // Compared as a vector, so the order of the names counts as well as the set. The tool test
    // further down expects the same order in its listing.
    const std::vector<std::string> expected = {
        "RADIO_GETGENRES",   "RADIO_GETALLSTATIONSIDS", "RADIO_GETALLSTATIONS", "TV_GETGENRES",
        "TV_GETALLSTATIONS", "MOVIETRAILERS_TREEMENU",  "MOVIETRAILERS_GETALL"};
    EXPECT_EQ(platform::ResourceNames(), expected);
}

TEST_F(BuiltinCatalogue, PlainResourcesEndWithABareEndLine) {
    for (const char* name : {"RADIO_GETGENRES", "RADIO_GETALLSTATIONSIDS"}) {
        const std::string_view bytes = platform::FindResourceData(name);
        // The text has to stop right after the last section end, with no line break behind it.
        EXPECT_TRUE(bytes.ends_with("\r\n___end")) << "case: " << name;
        // In the plain resources a section closes with the bare "___end". The packed texts use
        // "___end_" with an underscore, and that form must not occur here, not even inside a
        // value.
        EXPECT_EQ(bytes.find("___end_"), std::string_view::npos) << "case: " << name;
        EXPECT_EQ(bytes.find("\n\n"), std::string_view::npos) << "case: " << name;
    }
}

TEST_F(BuiltinCatalogue, RadioGenreTreeIsTheShippedTree) {
    // A vector of pairs keeps the groups in display order; a map would sort them by name and hide
    // a change of order. News has an empty list because it is a group without sub-genres.
    const std::vector<std::pair<std::string, std::vector<std::string>>> tree = {
        {"Pop/Rock",
         {"Oldies", "80s", "Top 40", "Metal", "Rock", "Pop", "Dance", "Reggae", "Disco"}},
        {"Electronic",
         {"Ambient", "Drum and Bass", "Trance", "Techno", "House", "Downtempo", "Breakbeat"}},
        {"Alternative", {"College", "Industrial", "Punk", "Hardcore"}},
        {"Classical", {"Contemporary", "Opera", "Symphonic"}},
        {"Country", {"Western Swing", "Blues", "Folk"}},
        {"Hip-Hop/Rap", {"Turntablism"}},
        {"Jazz", {"Swing", "Big Band"}},
        {"R&B/Soul", {"Funk", "Urban", "RnB", "Soul"}},
        {"Spiritual", {"Gospel", "Christian", "Chill"}},
        {"Spoken", {"Talk", "Comedy"}},
        {"World",
         {"African", "Latin", "European", "Middle Eastern", "Asian", "Anime", "Japanese", "Russian",
          "Turkish", "Polskie"}},
        {"Other/Mixed", {"Eclectic", "Instrumental", "Various", "Film"}},
        {"News", {}},
    };
    auto genres = plainResource("RADIO_GETGENRES");
    // The loop below uses g as an index into both trees, so a different count has to end the test
    // here.
    ASSERT_EQ(genres->ChildCount(), static_cast<int>(tree.size()));
    EXPECT_EQ(genres->ValueCount(), 0);
    for (int g = 0; g < genres->ChildCount(); ++g) {
        const TVArr* group = genres->ChildAt(g);
        EXPECT_EQ(group->Name(), tree[static_cast<size_t>(g)].first);
        EXPECT_EQ(values(*group), tree[static_cast<size_t>(g)].second) << "case: " << group->Name();
        EXPECT_EQ(group->ChildCount(), 0);
        // List values are keyed by their position in decimal, "0", "1" and so on, without gaps.
        // For News the loop does not run at all.
        for (int v = 0; v < group->ValueCount(); ++v) EXPECT_EQ(group->KeyAt(v), std::to_string(v));
    }
}

TEST_F(BuiltinCatalogue, IdListsComeInTheShippedOrderAndNameExistingStations) {
    // These are 58 of the 65 names in the genre tree. The other seven, such as Western Swing and
    // Gospel, may only come after them.
    const std::vector<std::string> order = {
        "Pop/Rock",      "Dance",       "Electronic",     "Trance",
        "Techno",        "House",       "Oldies",         "80s",
        "Pop",           "Jazz",        "R&B/Soul",       "Funk",
        "Rock",          "Alternative", "Top 40",         "News",
        "Drum and Bass", "Classical",   "Urban",          "RnB",
        "College",       "Downtempo",   "Other/Mixed",    "Eclectic",
        "Ambient",       "Spiritual",   "Chill",          "Christian",
        "Reggae",        "Symphonic",   "World",          "Various",
        "Metal",         "Soul",        "Country",        "Folk",
        "Spoken",        "Comedy",      "Middle Eastern", "Hip-Hop/Rap",
        "Turntablism",   "Polskie",     "Industrial",     "Blues",
        "Talk",          "Punk",        "Hardcore",       "Latin",
        "Disco",         "Swing",       "Big Band",       "Anime",
        "Breakbeat",     "European",    "Opera",          "African",
        "Asian",         "Japanese"};
    auto ids = plainResource("RADIO_GETALLSTATIONSIDS");
    auto stations = packedResource("RADIO_GETALLSTATIONS");
    auto genres = plainResource("RADIO_GETGENRES");
    // Groups and sub-genres go into one set because an id list can carry the name of either.
    std::set<std::string> treeNames;
    for (int g = 0; g < genres->ChildCount(); ++g) {
        treeNames.insert(genres->ChildAt(g)->Name());
        for (const auto& sub : values(*genres->ChildAt(g))) treeNames.insert(sub);
    }

    // Every listed section is there (the source data has stations for all of
    // them), in that order; the genres the old catalogue had no list for follow.
    ASSERT_GE(ids->ChildCount(), static_cast<int>(order.size()));
    // Only the leading lists are compared by position. The size check above keeps ChildAt within
    // the children for each index used here.
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(ids->ChildAt(static_cast<int>(i))->Name(), order[i]);
    std::set<std::string> seen;
    for (int l = 0; l < ids->ChildCount(); ++l) {
        const TVArr* list = ids->ChildAt(l);
        // insert().second is false when the name is already in the set, so a second list for the
        // same genre fails here. The ids inside one list are checked the same way below.
        EXPECT_TRUE(seen.insert(list->Name()).second) << "case: " << list->Name();
        EXPECT_TRUE(treeNames.count(list->Name())) << "case: " << list->Name();
        EXPECT_GT(list->ValueCount(), 0) << "case: " << list->Name();
        std::set<std::string> inList;
        for (const auto& id : values(*list)) {
            EXPECT_TRUE(inList.insert(id).second) << "case: " << list->Name() << " " << id;
            // IsDigits comes first so that DigitsToInt is only called on text made of digits. No
            // id may be below 25502.
            EXPECT_TRUE(IsDigits(id) && DigitsToInt(id) >= 25502) << "case: " << id;
            // Station records are named "id_" plus the id, while the lists hold the bare number.
            // The prefix is needed to get from one to the other.
            EXPECT_NE(stations->GetChild("id_" + id), nullptr)
                << "case: " << list->Name() << " " << id;
        }
    }
    EXPECT_EQ(ids->ValueCount(), 0);
}

TEST_F(BuiltinCatalogue, GroupListsHoldTheirOwnAndTheirSubGenresStations) {
    auto ids = plainResource("RADIO_GETALLSTATIONSIDS");
    auto genres = plainResource("RADIO_GETGENRES");
    // Counts the groups whose list adds nothing to what their sub-genres already bring.
    int groupsWithoutOwnRows = 0;
    for (int g = 0; g < genres->ChildCount(); ++g) {
        const TVArr* group = genres->ChildAt(g);
        std::set<std::string> expected;
        // A sub-genre without stations has no id list, so a null result is skipped. A station
        // found in several sub-genres enters the set once.
        for (const auto& sub : values(*group))
            if (TVArr* subList = ids->GetChild(sub))
                for (const auto& id : values(*subList)) expected.insert(id);
        TVArr* list = ids->GetChild(group->Name());
        ASSERT_NE(list, nullptr) << "case: " << group->Name();
        const auto listed = values(*list);
        const std::set<std::string> got(listed.begin(), listed.end());
        for (const auto& id : expected)
            EXPECT_TRUE(got.count(id)) << "case: " << group->Name() << " " << id;
        // Every expected id has just been looked up in got, so equal sizes mean equal sets and no
        // station of the group's own. News does not count: it has no sub-genres, so expected is
        // empty while its list is not.
        if (got.size() == expected.size()) ++groupsWithoutOwnRows;
    }
    // Pop/Rock, Electronic, R&B/Soul, Spiritual, Spoken, World and Other/Mixed
    // have stations only through their sub-genres.
    EXPECT_EQ(groupsWithoutOwnRows, 7);
    // Jazz has 27 stations of its own. The plain sum holds only while no station is in two of the
    // three sets, because a group lists a shared id once. New rows in the source table can change
    // the 27.
    EXPECT_EQ(ids->GetChild("Jazz")->ValueCount(),
              27 + ids->GetChild("Swing")->ValueCount() + ids->GetChild("Big Band")->ValueCount());
}

TEST_F(BuiltinCatalogue, EveryStationRowOfTheSourcesIsShipped) {
    auto stations = packedResource("RADIO_GETALLSTATIONS");
    auto ids = plainResource("RADIO_GETALLSTATIONSIDS");
    // A station has one row for each of its genres, so rows outnumber records and ids have to be
    // counted without repeats.
    std::set<std::string> distinct;
    for (const auto& row : sourceRows("radio-stations.tsv")) {
        // The columns are id, genre, station, url and source. The code below indexes up to row[3],
        // so a short row must stop the test first.
        ASSERT_EQ(row.size(), 5u);
        const std::string& id = row[0];
        distinct.insert(id);
        TVArr* rec = stations->GetChild("id_" + id);
        ASSERT_NE(rec, nullptr) << "case: " << id;
        EXPECT_EQ(rec->GetValue("id"), id);
        EXPECT_EQ(rec->GetValue("url"), row[3]) << "case: " << id;
        // The table is UTF-8 and the shipped text is CP1251 or transliterated, so names can be
        // compared byte for byte only when they are pure ASCII.
        if (isAscii(row[2])) {
            EXPECT_EQ(rec->GetValue("station"), row[2]) << "case: " << id;
        }
        // Takes the part after ">": for "Jazz>Swing" the mark is at 4 and the text from 5 is
        // "Swing". A row with only a group, such as "Jazz", is used whole.
        const std::string leaf =
            row[1].substr(row[1].find('>') == std::string::npos ? 0 : row[1].find('>') + 1);
        // The field joins all genres of a station, as in "Swing, Big Band", so this looks for the
        // leaf inside it. The exact check is the id list below.
        EXPECT_NE(rec->GetValue("genres").find(leaf), std::string::npos) << "case: " << id;
        ASSERT_NE(ids->GetChild(leaf), nullptr) << "case: " << leaf;
        EXPECT_TRUE(ids->GetChild(leaf)->HasValue(id)) << "case: " << id << " in " << leaf;
    }
    // Each row was found above, so an equal count also rules out records that no row accounts for.
    // The fixed 526 has to be updated whenever stations are added or removed.
    EXPECT_EQ(stations->ChildCount(), static_cast<int>(distinct.size()));
    EXPECT_EQ(stations->ChildCount(), 526);
    EXPECT_EQ(stations->ValueCount(), 0);
}

TEST_F(BuiltinCatalogue, NamesOutsideCp1251AreShippedTransliterated) {
    auto stations = packedResource("RADIO_GETALLSTATIONS");
    auto channels = packedResource("TV_GETALLSTATIONS");
    // Maps the UTF-8 station name to its id, so the cases below need no ids. If a name occurs more
    // than once, the last row wins.
    std::map<std::string, std::string> byId;
    for (const auto& row : sourceRows("radio-stations.tsv")) byId[row[2]] = row[0];
    struct {
        const char* name;
        const char* shipped;
    } cases[] = {{"SWR1 Baden-Württemberg", "SWR1 Baden-Wurttemberg"},
                 {"İTÜ Radyosu Rock", "ITU Radyosu Rock"},
                 {"Radio Nowy Świat", "Radio Nowy Swiat"}};
    for (const auto& c : cases) {
        // Without this check, byId[] would insert an empty id for an unknown name and the lookup
        // below would ask for plain "id_".
        ASSERT_TRUE(byId.count(c.name)) << "case: " << c.name;
        EXPECT_EQ(stations->GetChild("id_" + byId[c.name])->GetValue("station"), c.shipped)
            << "case: " << c.name;
    }
    // Channel records are named by position, so the channel has to be searched for by its station
    // text.
    bool arte = false;
    for (int i = 0; i < channels->ChildCount(); ++i)
        arte = arte || channels->ChildAt(i)->GetValue("station") == "ARTE (Francais)";
    EXPECT_TRUE(arte);
}

TEST_F(BuiltinCatalogue, TvChannelsNameListedGenresInSourceOrder) {
    auto genres = packedResource("TV_GETGENRES");
    auto channels = packedResource("TV_GETALLSTATIONS");
    ASSERT_GT(genres->ValueCount(), 0);
    EXPECT_EQ(genres->ChildCount(), 0);
    std::set<std::string> listed;
    for (int i = 0; i < genres->ValueCount(); ++i) {
        EXPECT_EQ(genres->KeyAt(i), std::to_string(i));
        // Genres are matched without regard to case, so both sides go through UpperText.
        listed.insert(UpperText(genres->ValueAt(i)));
    }
    const auto rows = sourceRows("tv-channels.tsv");
    // Channel i is compared with row i below. That needs equal counts, and it means the packer may
    // not drop or reorder a row of this table.
    ASSERT_EQ(channels->ChildCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(channels->ChildCount(), 51);
    for (int i = 0; i < channels->ChildCount(); ++i) {
        TVArr* c = channels->ChildAt(i);
        EXPECT_EQ(c->Name(), std::to_string(i));
        EXPECT_TRUE(listed.count(UpperText(c->GetValue("genre"))))
            << "case: " << c->GetValue("station");
        // The station is only checked for being present, since its shipped spelling may differ
        // from the source. The other fields must equal their columns exactly.
        EXPECT_FALSE(c->GetValue("station").empty());
        EXPECT_EQ(c->GetValue("url"), rows[static_cast<size_t>(i)][3]);
        EXPECT_EQ(c->GetValue("genre"), rows[static_cast<size_t>(i)][0]);
        EXPECT_EQ(c->GetValue("descr"), rows[static_cast<size_t>(i)][2]);
    }
}

TEST_F(BuiltinCatalogue, TrailersGroupPlayableClipsUnderListedCategories) {
    auto menu = packedResource("MOVIETRAILERS_TREEMENU");
    auto list = packedResource("MOVIETRAILERS_GETALL");
    std::set<std::string> categories;
    for (int i = 0; i < menu->ValueCount(); ++i) categories.insert(UpperText(menu->ValueAt(i)));
    ASSERT_FALSE(categories.empty());
    ASSERT_GT(list->ChildCount(), 0);
    std::set<std::string> trailers;
    for (int i = 0; i < list->ChildCount(); ++i) {
        TVArr* t = list->ChildAt(i);
        const std::string title = t->GetValue("title");
        EXPECT_EQ(t->Name(), std::to_string(i));
        EXPECT_TRUE(categories.count(UpperText(t->GetValue("a")))) << "case: " << title;
        // The key joins category and title, so the same title may appear in two categories but
        // only once in each.
        EXPECT_TRUE(trailers.insert(t->GetValue("a") + "/" + title).second) << "case: " << title;
        // Only the leading year has to be numeric: "2008-04-10" is checked as "2008".
        EXPECT_TRUE(IsDigits(SubText(t->GetValue("rdate"), 0, 4))) << "case: " << title;
        TVArr* urls = t->GetChild("urls");
        ASSERT_NE(urls, nullptr) << "case: " << title;
        ASSERT_GT(urls->ChildCount(), 0) << "case: " << title;
        // Clips of one trailer are told apart by their res label, so a label may not repeat within
        // it. The set starts empty for each trailer.
        std::set<std::string> labels;
        for (int j = 0; j < urls->ChildCount(); ++j) {
            TVArr* clip = urls->ChildAt(j);
            const std::string url = clip->GetValue("url");
            // The extension runs from the last dot and includes it, so "a720.mp4" gives ".mp4".
            // The address therefore has to end in the extension.
            const std::string ext = url.substr(url.rfind('.'));
            EXPECT_TRUE(ext == ".mp4" || ext == ".m4v" || ext == ".webm" || ext == ".mov")
                << "case: " << url;
            EXPECT_TRUE(labels.insert(clip->GetValue("res")).second) << "case: " << url;
        }
    }
    // The clips of one film sit under one trailer, in source order.
    TVArr* first = list->ChildAt(0);
    EXPECT_EQ(first->GetValue("title"), "Big Buck Bunny");
    ASSERT_EQ(first->GetChild("urls")->ChildCount(), 3);
    EXPECT_EQ(first->GetChild("urls")->ChildAt(0)->GetValue("res"), "720p");
}

// The inspector tool, run as a maintainer would.
std::string runTool(const std::string& args, int& status) {
    // Standard error is merged into the output so that messages are seen on whichever stream the
    // tool writes them. The tool path is quoted against spaces; args is passed to the shell as it
    // stands.
    const std::string cmd = std::string("\"") + AEROLUNE_DATA_TOOL + "\" " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) {
        // The value -1 fails the checks for success. The check for an expected failure would
        // accept it, but there the output is examined too, and it is empty.
        status = -1;
        return {};
    }
    std::string out;
    char buf[4096];
    // Reads until fread returns 0 and appends exactly n bytes, so a block that is not
    // zero-terminated is handled correctly.
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    // pclose waits for the tool and returns its wait status, not the bare exit code. Zero still
    // means a normal exit with code 0, which is all the tests compare.
    status = pclose(pipe);
    return out;
}

// The tool runs as a process of its own, so this test needs no fixture to install the resources.
TEST(CatalogueTool, ListsAndDumpsTheResources) {
    int status = 0;
    const std::string names = runTool("resources", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(names,
              "RADIO_GETGENRES\nRADIO_GETALLSTATIONSIDS\nRADIO_GETALLSTATIONS\nTV_GETGENRES\n"
              "TV_GETALLSTATIONS\nMOVIETRAILERS_TREEMENU\nMOVIETRAILERS_GETALL\n");
    // Each fragment is decoded record text with CRLF line ends. For the packed resources this
    // shows that the tool inflates and unscrambles before it prints.
    struct {
        const char* name;
        const char* shows;
    } cases[] = {
        {"RADIO_GETGENRES", "___begin_Pop/Rock\r\n0\r\nOldies\r\n"},
        {"RADIO_GETALLSTATIONSIDS", "___begin_Jazz\r\n0\r\n"},
        {"RADIO_GETALLSTATIONS",
         "___begin_id_25502\r\nid\r\n25502\r\nstation\r\n181.FM Classic Hits\r\n"},
        {"TV_GETGENRES", "0\r\nNews\r\n"},
        {"TV_GETALLSTATIONS", "station\r\nEuronews (English)\r\n"},
        {"MOVIETRAILERS_TREEMENU", "0\r\nAnimation\r\n"},
        {"MOVIETRAILERS_GETALL", "title\r\nBig Buck Bunny\r\n"},
    };
    for (const auto& c : cases) {
        const std::string out = runTool(std::string("dump-resource ") + c.name, status);
        EXPECT_EQ(status, 0) << "case: " << c.name;
        EXPECT_NE(out.find(c.shows), std::string::npos) << "case: " << c.name << "\n"
                                                        << out.substr(0, 300);
    }
    // An unknown name must fail in both ways: a nonzero status for scripts and a readable message
    // for people.
    const std::string missing = runTool("dump-resource NO_SUCH_RESOURCE", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(missing.find("not found"), std::string::npos) << missing;
}

}  // namespace
