// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue packer on small catalogues: how it merges and orders the radio
// catalogue, which inconsistencies stop the build, and how texts reach CP1251.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TVArrUnit.h"
#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "tools/packer/CataloguePacker.h"

using namespace aerolune;
using namespace aerolune::packer;

namespace {

CatalogueSources smallCatalogue() {
    CatalogueSources s;
    // Indentation makes a line a sub-genre of the group above it, and both a tab and two spaces
    // are accepted. Pop is left without stations on purpose, to show what happens to an empty
    // genre.
    s.radioGenres = {"radio-genres.txt",
                     "# tree\nPop/Rock\n\tRock\n\tPop\nJazz\n  Swing\n  Big Band\nNews\n"};
    s.radioListOrder = {"radio-list-order.txt", "Swing\nJazz\nPop/Rock\n"};
    // Id 25503 stands in two rows with the same name and url but different genres, which is how a
    // station joins several genres. Only the source column may differ freely between them.
    s.radioStations = {"radio-stations.tsv",
                       "# stations\n"
                       "id\tgenre\tstation\turl\tsource\n"
                       "25502\tPop/Rock>Rock\tRock One\thttp://127.0.0.1/rock\tlist A\n"
                       "25503\tJazz>Swing\tSwing Time\thttp://127.0.0.1/swing\tlist A\n"
                       "25503\tJazz>Big Band\tSwing Time\thttp://127.0.0.1/swing\tlist B\n"
                       "25504\tJazz\tAll Jazz\thttp://127.0.0.1/jazz\tlist B\n"
                       "25505\tNews\tNews Desk\thttp://127.0.0.1/news\tlist C\n"};
    s.tvGenres = {"tv-genres.txt", "News\nMusic\n"};
    // Music comes before News here but after it in the genre list, so the tests can tell row order
    // from genre order. World News has an empty description, which is allowed.
    s.tvChannels = {"tv-channels.tsv",
                    "genre\tstation\tdescr\turl\tsource\n"
                    "Music\tHits TV\tMusic videos\thttp://127.0.0.1/hits.m3u8\tlist T\n"
                    "News\tWorld News\t\thttp://127.0.0.1/news.m3u8\tlist T\n"};
    s.trailerCategories = {"trailer-categories.txt", "Animation\nDrama\n"};
    // The two clips of Film A are separated by a row of Film B, so grouping cannot rely on
    // neighbouring rows. Film B has no date.
    s.trailers = {"trailers.tsv",
                  "category\ttitle\trdate\tres\turl\tformat\tsource\n"
                  "Animation\tFilm A\t2008-04-10\t720p\thttp://127.0.0.1/a720.mp4\tMP4\tlist M\n"
                  "Drama\tFilm B\t\tSD\thttp://127.0.0.1/b.webm\tWebM\tlist M\n"
                  "Animation\tFilm A\t2008-04-10\t480p\thttp://127.0.0.1/a480.mp4\tMP4\tlist M\n"};
    return s;
}

// The pointer leads into r.resources, so it is valid only while that result exists and is
// unchanged. An unknown name gives null.
const PackedResource* find(const PackResult& r, const std::string& name) {
    for (const auto& res : r.resources)
        if (res.name == name) return &res;
    return nullptr;
}

// Decodes a packed resource as the program does.
std::unique_ptr<TVArr> decode(const PackResult& r, const std::string& name) {
    const PackedResource* res = find(r, name);
    if (!res) return nullptr;
    TVDataMng mng;
    // Resources without the scrambled flag are already record text; inflating them would fail.
    if (!res->scrambled) return mng.LoadFromText(res->bytes);
    TVTransfer t;
    // Works on a copy, so the result stays as packed and can be decoded again.
    t.Data = res->bytes;
    t.Inflate();
    t.Unscramble(kResourceKey);
    return mng.LoadFromText(t.Data);
}

std::vector<std::string> values(const TVArr& rec) {
    std::vector<std::string> out;
    for (int i = 0; i < rec.ValueCount(); ++i) out.push_back(rec.ValueAt(i));
    return out;
}

// Puts all messages into one text so that a test can search for a fragment without knowing which
// message holds it. Each line ends with a break, the last one too.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(Packer, StationUnderSeveralGenresIsOneRecordListedInEach) {
    const PackResult r = PackCatalogue(smallCatalogue());
    ASSERT_TRUE(r.ok()) << joined(r.errors);
    auto stations = decode(r, "RADIO_GETALLSTATIONS");
    // Five rows give four records, because the two rows of 25503 are merged.
    ASSERT_EQ(stations->ChildCount(), 4);
    TVArr* swing = stations->GetChild("id_25503");
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(swing->GetValue("station"), "Swing Time");
    // The genres are joined in row order and without the group name: "Jazz>Swing" and then
    // "Jazz>Big Band" become "Swing, Big Band".
    EXPECT_EQ(swing->GetValue("genres"), "Swing, Big Band");
    EXPECT_EQ(swing->GetValue("url"), "http://127.0.0.1/swing");

    auto ids = decode(r, "RADIO_GETALLSTATIONSIDS");
    EXPECT_EQ(values(*ids->GetChild("Swing")), std::vector<std::string>{"25503"});
    EXPECT_EQ(values(*ids->GetChild("Big Band")), std::vector<std::string>{"25503"});
    // A group lists its own stations first, then its sub-genres', each once.
    EXPECT_EQ(values(*ids->GetChild("Jazz")), (std::vector<std::string>{"25504", "25503"}));
    EXPECT_EQ(values(*ids->GetChild("Pop/Rock")), std::vector<std::string>{"25502"});
}

TEST(Packer, IdListsFollowTheOrderFileThenTheTreeAndSkipEmptyGenres) {
    const PackResult r = PackCatalogue(smallCatalogue());
    ASSERT_TRUE(r.ok()) << joined(r.errors);
    auto ids = decode(r, "RADIO_GETALLSTATIONSIDS");
    std::vector<std::string> names;
    // Swing, Jazz and Pop/Rock come from the order file. The rest follow the tree: Rock, then Pop,
    // which is skipped, then Big Band and News.
    for (int i = 0; i < ids->ChildCount(); ++i) names.push_back(ids->ChildAt(i)->Name());
    // Pop has no station and gets no list.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Swing", "Jazz", "Pop/Rock", "Rock", "Big Band", "News"}));

    auto genres = decode(r, "RADIO_GETGENRES");
    ASSERT_EQ(genres->ChildCount(), 3);
    // Pop has no id list but stays in the genre tree, so a genre name in the tree does not promise
    // a list.
    EXPECT_EQ(values(*genres->ChildAt(0)), (std::vector<std::string>{"Rock", "Pop"}));
    EXPECT_EQ(genres->ChildAt(2)->Name(), "News");
    EXPECT_EQ(genres->ChildAt(2)->EntryCount(), 0);
    // An empty last group is the edge case for the ending: its begin line is followed directly by
    // the bare end, with no line break after it.
    EXPECT_TRUE(find(r, "RADIO_GETGENRES")->bytes.ends_with("___begin_News\r\n___end"));
}

TEST(Packer, TvAndTrailerRecordsHaveTheFieldsTheCataloguesRead) {
    const PackResult r = PackCatalogue(smallCatalogue());
    ASSERT_TRUE(r.ok()) << joined(r.errors);
    EXPECT_EQ(values(*decode(r, "TV_GETGENRES")), (std::vector<std::string>{"News", "Music"}));
    auto channels = decode(r, "TV_GETALLSTATIONS");
    ASSERT_EQ(channels->ChildCount(), 2);
    // Channels are named by their position in the source table, so "0" is Hits TV although News is
    // the first genre.
    TVArr* hits = channels->GetChild("0");
    EXPECT_EQ(hits->GetValue("station"), "Hits TV");
    EXPECT_EQ(hits->GetValue("descr"), "Music videos");
    EXPECT_EQ(hits->GetValue("url"), "http://127.0.0.1/hits.m3u8");
    EXPECT_EQ(hits->GetValue("genre"), "Music");

    EXPECT_EQ(values(*decode(r, "MOVIETRAILERS_TREEMENU")),
              (std::vector<std::string>{"Animation", "Drama"}));
    auto trailers = decode(r, "MOVIETRAILERS_GETALL");
    // Three clip rows give two trailers. A trailer takes its place from its first row, so Film A
    // is "0" and Film B is "1".
    ASSERT_EQ(trailers->ChildCount(), 2);
    TVArr* a = trailers->GetChild("0");
    EXPECT_EQ(a->GetValue("title"), "Film A");
    EXPECT_EQ(a->GetValue("rdate"), "2008-04-10");
    EXPECT_EQ(a->GetValue("a"), "Animation");
    TVArr* urls = a->GetChild("urls");
    ASSERT_NE(urls, nullptr);
    ASSERT_EQ(urls->ChildCount(), 2);  // rows of one film, wherever they stand
    // Clips are numbered inside their trailer, so the 480p row is "1" here although it is the
    // third row of the table.
    EXPECT_EQ(urls->GetChild("1")->GetValue("url"), "http://127.0.0.1/a480.mp4");
    EXPECT_EQ(urls->GetChild("1")->GetValue("res"), "480p");
    EXPECT_EQ(trailers->GetChild("1")->GetValue("rdate"), "");
}

TEST(Packer, InconsistentCataloguesFailWithTheFileAndLine) {
    using Edit = std::function<void(CatalogueSources&)>;
    auto appendStation = [](std::string row) {
        return [row](CatalogueSources& s) { s.radioStations.text += row; };
    };
    struct {
        const char* name;
        Edit edit;
        const char* error;
    } cases[] = {
        {"unknown genre", appendStation("25506\tBlues\tB\thttp://127.0.0.1/b\tx\n"),
         "radio-stations.tsv:8: genre \"Blues\" is not in"},
        {"sub-genre of another group",
         appendStation("25506\tJazz>Rock\tB\thttp://127.0.0.1/b\tx\n"),
         "genre \"Jazz>Rock\" is not in"},
        {"duplicate id", appendStation("25502\tPop/Rock>Pop\tOther\thttp://127.0.0.1/other\tx\n"),
         "radio-stations.tsv:8: duplicate id 25502: line 3"},
        {"one url under two ids",
         appendStation("25509\tPop/Rock>Pop\tRock One\thttp://127.0.0.1/rock\tx\n"),
         "url already listed as station 25502"},
        {"id below the first", appendStation("7\tNews\tN\thttp://127.0.0.1/n\tx\n"),
         "id \"7\" must be"},
        {"station twice in one genre",
         appendStation("25505\tNews\tNews Desk\thttp://127.0.0.1/news\ty\n"),
         "listed twice under \"News\""},
        {"missing source", appendStation("25506\tNews\tN\thttp://127.0.0.1/n\t\n"),
         "source of the row"},
        {"station address without scheme", appendStation("25506\tNews\tN\t127.0.0.1/n\tx\n"),
         "url \"127.0.0.1/n\" is not a stream address"},
        {"clip address that would break the page",
         [](CatalogueSources& s) {
             // The quote inside the address is what gets this clip rejected; the other fields are
             // valid and Drama is a listed category.
             s.trailers.text += "Drama\tFilm B\t\tHD\thttp://127.0.0.1/b\".mp4\tMP4\tx\n";
         },
         "trailers.tsv:5: url"},
        {"channel address of another scheme",
         [](CatalogueSources& s) { s.tvChannels.text += "News\tS\t\tfile:///etc/x\tx\n"; },
         "tv-channels.tsv:4: url"},
        {"missing field", appendStation("25506\tNews\tN\n"),
         "expected 5 tab-separated fields, found 3"},
        {"wrong header",
         [](CatalogueSources& s) { s.radioStations.text = "id\tstation\tgenre\turl\tsource\n"; },
         "radio-stations.tsv:1: header must be"},
        {"genre twice in the tree",
         [](CatalogueSources& s) { s.radioGenres.text += "Funk\n\tSwing\n"; },
         "radio-genres.txt:10: genre \"Swing\" appears twice"},
        {"sub-genre first",
         [](CatalogueSources& s) { s.radioGenres.text = "\tRock\n" + s.radioGenres.text; },
         "before any group"},
        {"order names no genre", [](CatalogueSources& s) { s.radioListOrder.text += "Polka\n"; },
         "radio-list-order.txt:4: \"Polka\" is not a genre"},
        {"channel of an unlisted genre",
         [](CatalogueSources& s) { s.tvChannels.text += "Sport\tS\t\thttp://127.0.0.1/s\tx\n"; },
         "tv-channels.tsv:4: genre \"Sport\" is not listed"},
        {"tv genre twice", [](CatalogueSources& s) { s.tvGenres.text += "music\n"; },
         "listed twice"},
        {"trailer of an unlisted category",
         [](CatalogueSources& s) {
             s.trailers.text += "Horror\tH\t1959\tSD\thttp://127.0.0.1/h.mp4\tMP4\tx\n";
         },
         "trailers.tsv:5: category \"Horror\" is not listed"},
        {"clip without url",
         [](CatalogueSources& s) { s.trailers.text += "Drama\tFilm C\t2001\tSD\t\tMP4\tx\n"; },
         "title, res and url must not be empty"},
        {"no trailer",
         [](CatalogueSources& s) {
             // The header is still correct, so what is refused here is a table without a single
             // row.
             s.trailers.text = "category\ttitle\trdate\tres\turl\tformat\tsource\n";
         },
         "no trailer listed"},
    };
    for (const auto& c : cases) {
        // Starts from a fresh catalogue each time, so the cases cannot affect each other.
        CatalogueSources s = smallCatalogue();
        c.edit(s);
        const PackResult r = PackCatalogue(s);
        EXPECT_FALSE(r.ok()) << "case: " << c.name;
        // One error is enough to withhold every resource, so a build can never ship part of a
        // catalogue.
        EXPECT_TRUE(r.resources.empty()) << "case: " << c.name;
        EXPECT_NE(joined(r.errors).find(c.error), std::string::npos) << "case: " << c.name << "\n"
                                                                     << joined(r.errors);
    }
}

TEST(Packer, TextsBecomeCp1251TransliteratedOrLeftOut) {
    CatalogueSources s = smallCatalogue();
    // The literals are split where an escape is followed by a hex digit. A hex escape takes as
    // many digits as it finds, so "\xC3\xA1dio" would swallow the d.
    s.radioStations.text +=
        "25506\tNews\t\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE \xC2\xAB"
        "1\xC2\xBB\thttp://127.0.0.1/r\tx\n"  // Радио «1»
        "25507\tNews\tR\xC3\xA1"
        "dio S\xC3\xA3o Paulo\thttp://127.0.0.1/sp\tx\n"              // Rádio São Paulo
        "25508\tNews\tCaf\xC3\xA9 \xC5\x8A\thttp://127.0.0.1/c\tx\n"  // Café Ŋ
        "25509\tNews\tPlain\thttp://127.0.0.1/caf\xC3\xA9\tx\n";      // url with é
    // A Cyrillic sub-genre (under News, the last group) in UTF-8 sources.
    s.radioGenres.text += "\t\xD0\xA0\xD1\x83\xD1\x81\n";  // Рус
    // The genre path is matched in UTF-8 on both sides, so the row and the tree have to spell the
    // name with the same bytes.
    s.radioStations.text += "25510\tNews>\xD0\xA0\xD1\x83\xD1\x81\tRu\thttp://127.0.0.1/ru\tx\n";
    s.trailers.text +=
        "Drama\tFilm \xE2\x86\x92 D\t2001\tSD\thttp://127.0.0.1/d.mp4\tMP4\tx\n";  // arrow
    const PackResult r = PackCatalogue(s);
    // Dropping or respelling a text is reported as a note and not as an error, so the catalogue
    // still packs.
    ASSERT_TRUE(r.ok()) << joined(r.errors);
    auto stations = decode(r, "RADIO_GETALLSTATIONS");
    // CP1251 has one byte for each of these characters, so the ten UTF-8 bytes of the Cyrillic
    // word become five. Nothing is lost, and no note is written for this row.
    EXPECT_EQ(stations->GetChild("id_25506")->GetValue("station"),
              "\xD0\xE0\xE4\xE8\xEE \xAB"
              "1\xBB");
    EXPECT_EQ(stations->GetChild("id_25507")->GetValue("station"), "Radio Sao Paulo");
    // One character with no replacement removes the whole station, even though the rest of the
    // name could be converted.
    EXPECT_EQ(stations->GetChild("id_25508"), nullptr);
    EXPECT_EQ(stations->GetChild("id_25509"), nullptr);  // an address is never transliterated
    // The id has to leave the genre list together with the record; otherwise the list would name a
    // station that does not exist.
    EXPECT_FALSE(decode(r, "RADIO_GETALLSTATIONSIDS")->GetChild("News")->HasValue("25508"));
    // Genre names are converted too, so a lookup in the decoded tree needs the CP1251 bytes and
    // would not find the UTF-8 spelling.
    EXPECT_TRUE(decode(r, "RADIO_GETALLSTATIONSIDS")->GetChild("\xD0\xF3\xF1")->HasValue("25510"));
    EXPECT_EQ(stations->GetChild("id_25510")->GetValue("genres"), "\xD0\xF3\xF1");
    EXPECT_EQ(decode(r, "RADIO_GETGENRES")->GetChild("News")->ValueAt(0), "\xD0\xF3\xF1");
    // Film D is left out because of the arrow in its title, so only the two trailers of the base
    // catalogue remain.
    EXPECT_EQ(decode(r, "MOVIETRAILERS_GETALL")->ChildCount(), 2);

    const std::string notes = joined(r.notes);
    // One note stands for the transliterated name and three for the left-out rows. The plain
    // Cyrillic texts add none.
    EXPECT_EQ(r.notes.size(), 4u) << notes;
    EXPECT_NE(notes.find("radio-stations.tsv:9: transliterated \"R\xC3\xA1"
                         "dio S\xC3\xA3o Paulo\" to \"Radio Sao Paulo\""),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("radio-stations.tsv:10: left out"), std::string::npos) << notes;
    EXPECT_NE(notes.find("radio-stations.tsv:11: left out"), std::string::npos) << notes;
    EXPECT_NE(notes.find("trailers.tsv:5: left out"), std::string::npos) << notes;
}

// A transliterated station or channel name keeps its source spelling in the
// table beside the resources, which stay CP1251; exact names have no entry.
TEST(Packer, TransliteratedNamesKeepTheirSpellingBesideTheResources) {
    CatalogueSources s = smallCatalogue();
    s.radioStations.text +=
        "25507\tNews\tR\xC3\xA1"
        "dio S\xC3\xA3o Paulo\thttp://127.0.0.1/sp\tx\n"  // Rádio São Paulo
        "25507\tJazz\tR\xC3\xA1"
        "dio S\xC3\xA3o Paulo\thttp://127.0.0.1/sp\tx\n"
        "25511\tNews\t\xC3\x96"
        "1 (ORF)\thttp://127.0.0.1/oe1\tx\n";  // Ö1 (ORF)
    s.tvChannels.text +=
        "News\tARTE (Fran\xC3\xA7"
        "ais)\t\thttp://127.0.0.1/arte.m3u8\tx\n";
    const PackResult r = PackCatalogue(s);
    ASSERT_TRUE(r.ok()) << joined(r.errors);
    EXPECT_EQ(decode(r, "RADIO_GETALLSTATIONS")->GetChild("id_25511")->GetValue("station"),
              "O1 (ORF)");
    EXPECT_EQ(decode(r, "TV_GETALLSTATIONS")->GetChild(2)->GetValue("station"), "ARTE (Francais)");
    ASSERT_EQ(r.shownNames.size(), 3u);
    EXPECT_EQ(r.shownNames[0].catalogue, "radio");
    EXPECT_EQ(r.shownNames[0].key, "id_25507");
    EXPECT_EQ(r.shownNames[0].utf8,
              "R\xC3\xA1"
              "dio S\xC3\xA3o Paulo");
    EXPECT_EQ(r.shownNames[1].key, "id_25511");
    EXPECT_EQ(r.shownNames[2].catalogue, "tv");
    EXPECT_EQ(r.shownNames[2].key, "2");  // its place in TV_GETALLSTATIONS
    EXPECT_EQ(r.shownNames[2].utf8,
              "ARTE (Fran\xC3\xA7"
              "ais)");

    // The generated source holds them as octal escapes.
    const std::string source = GenerateResourceSource(r.resources, r.shownNames);
    EXPECT_NE(source.find("{\"radio\", \"id_25511\", \"\\303\\2261 (ORF)\"}"), std::string::npos);
    EXPECT_NE(source.find("const char* ShownCatalogueName("), std::string::npos);
}

TEST(Packer, PlainTextKeepsValuesThatLookLikeSectionEnds) {
    TVArr rec;
    auto child = std::make_unique<TVArr>();
    // The value is spelled exactly like a section end, and it is stored under the key "0".
    child->AddValue("___end_");
    rec.SetChild("A", std::move(child));
    // A null child is written as a section with a begin and an end line and nothing between them.
    rec.SetChild("B", nullptr);
    TVDataMng mng;
    const std::string shipped = ShippedPlainText(mng.RecordToText(rec));
    // The section ends come out bare, while the value between them keeps its underscore. Replacing
    // "___end_" throughout the text would have changed the value as well.
    EXPECT_EQ(shipped, "___begin_A\r\n0\r\n___end_\r\n___end\r\n___begin_B\r\n___end");
    auto back = mng.LoadFromText(shipped);
    ASSERT_EQ(back->ChildCount(), 2);
    // Reading the text back gives the same value, so the line after a key is taken as its value
    // whatever it looks like.
    EXPECT_EQ(back->GetChild("A")->GetValue("0"), "___end_");
    EXPECT_EQ(back->GetChild("B")->EntryCount(), 0);
}

TEST(Packer, VerifyFindsFaultsInPackedResources) {
    const PackResult good = PackCatalogue(smallCatalogue());
    ASSERT_TRUE(good.ok()) << joined(good.errors);
    // The unchanged resources must pass first; otherwise the messages found below could come from
    // somewhere else.
    EXPECT_TRUE(VerifyResources(good.resources).empty());

    // Scrambles and then deflates, the reverse of what decode does. Bytes built this way can be
    // decoded, so the checks reach the content and do not stop at the container.
    auto pack = [](const std::string& text) {
        return DeflateBytes(XorScramble(text, kResourceKey));
    };
    // Each case replaces one resource and leaves the others valid, because several checks compare
    // resources with each other. Station 25504 exists in the packed stations and 26000 does not,
    // so only the second id is reported.
    struct {
        const char* name;
        const char* resource;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"id list names a missing station", "RADIO_GETALLSTATIONSIDS",
         "___begin_Jazz\r\n0\r\n25504\r\n1\r\n26000\r\n___end", "names missing station 26000"},
        {"duplicate station id", "RADIO_GETALLSTATIONS",
         pack("___begin_id_25502\r\nid\r\n25502\r\nstation\r\nA\r\nurl\r\nu\r\n___end_\r\n"
              "___begin_id_25502\r\nid\r\n25502\r\nstation\r\nB\r\nurl\r\nv\r\n___end_\r\n"),
         "duplicate id 25502"},
        {"channel of an unlisted genre", "TV_GETALLSTATIONS",
         pack("___begin_0\r\nstation\r\nS\r\nurl\r\nu\r\ngenre\r\nSport\r\n___end_\r\n"),
         "unlisted genre \"Sport\""},
        {"trailer without clips", "MOVIETRAILERS_GETALL",
         pack("___begin_0\r\ntitle\r\nT\r\na\r\nDrama\r\n___end_\r\n"), "\"T\" has no clips"},
        {"not a zlib stream", "TV_GETGENRES", "plain text", "cannot be decoded"},
        {"plain resource with a final line break", "RADIO_GETGENRES",
         "___begin_Jazz\r\n0\r\nSwing\r\n___end\r\n", "without a line break"},
    };
    for (const auto& c : cases) {
        auto resources = good.resources;
        // Only the resource named by the case gets new bytes. Its scrambled flag stays, so the
        // replacement must be in the form that resource normally has.
        for (auto& r : resources)
            if (r.name == c.resource) r.bytes = c.bytes;
        EXPECT_NE(joined(VerifyResources(resources)).find(c.error), std::string::npos)
            << "case: " << c.name << "\n"
            << joined(VerifyResources(resources));
    }
    auto missing = good.resources;
    // The trailers are the last resource in the list, so removing the final element takes out
    // exactly that one.
    missing.pop_back();
    EXPECT_NE(joined(VerifyResources(missing)).find("MOVIETRAILERS_GETALL: missing"),
              std::string::npos);
}

TEST(Packer, ImportKeepsIdsByUrlAndGivesNewUrlsNewIds) {
    CatalogueSources s = smallCatalogue();
    // The imported list has no id column. Ids come from the old station text by url: the swing and
    // news addresses are known there, and the address of New One is not.
    const SourceText list = {"radio.tsv",
                             "genre\tstation name\tstream url\tsource\n"
                             "Jazz>Swing\tSwing Time\thttp://127.0.0.1/swing\tlist A\n"
                             "Pop/Rock>Pop\tNew One\thttp://127.0.0.1/new\tlist D\n"
                             "Jazz>Big Band\tSwing Time\thttp://127.0.0.1/swing\tlist B\n"
                             "Pop/Rock>Rock\tNew One\thttp://127.0.0.1/new\tlist E\n"
                             "News\tNews Desk\thttp://127.0.0.1/news\tlist C\n"};
    const ImportResult r = ImportRadioStations(list, s.radioStations);
    ASSERT_TRUE(r.errors.empty()) << joined(r.errors);
    // Rows follow the imported list, and the comment and header lines stay on top. New One gets
    // 25506, one above the highest old id, and both of its rows share it. The freed ids 25502 and
    // 25504 are not given out again.
    EXPECT_EQ(r.text,
              "# stations\n"
              "id\tgenre\tstation\turl\tsource\n"
              "25503\tJazz>Swing\tSwing Time\thttp://127.0.0.1/swing\tlist A\n"
              "25506\tPop/Rock>Pop\tNew One\thttp://127.0.0.1/new\tlist D\n"
              "25503\tJazz>Big Band\tSwing Time\thttp://127.0.0.1/swing\tlist B\n"
              "25506\tPop/Rock>Rock\tNew One\thttp://127.0.0.1/new\tlist E\n"
              "25505\tNews\tNews Desk\thttp://127.0.0.1/news\tlist C\n");
    // A new station is noted once, at its first row, although it has two. Dropped stations have no
    // row in the imported list, so their notes carry no line number.
    EXPECT_EQ(joined(r.notes),
              "radio.tsv:3: new station 25506 \"New One\"\n"
              "dropped station 25502 \"Rock One\"\n"
              "dropped station 25504 \"All Jazz\"\n");

    // The imported source packs: the new station is one record in two lists.
    s.radioStations.text = r.text;
    const PackResult packed = PackCatalogue(s);
    ASSERT_TRUE(packed.ok()) << joined(packed.errors);
    // Five rows make three records, 25503, 25506 and 25505, since two of the addresses are listed
    // twice.
    EXPECT_EQ(decode(packed, "RADIO_GETALLSTATIONS")->ChildCount(), 3);
    EXPECT_EQ(decode(packed, "RADIO_GETALLSTATIONS")->GetChild("id_25506")->GetValue("genres"),
              "Pop, Rock");
}

}  // namespace
