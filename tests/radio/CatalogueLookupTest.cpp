// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The terminal radio's catalogue look-ups over a packed resource table of the
// same form as the built-in one.
#include <gtest/gtest.h>

#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/resources/TVResources.h"
#include "tools/radio/RadioCatalogueLookup.h"

using namespace aerolune;

namespace {

// Builds a small radio catalogue in memory, installs it as the program's resource table and checks
// the look-ups for genres, stations and addresses against it. SetUp turns records into text, and
// additionally scrambles and deflates the station list, before the table is filled with pointers
// to the results. The strings are members so that those pointers stay good for the whole test, and
// TearDown removes the table before they go.
struct CatalogueLookup : ::testing::Test {
    std::string genres, ids, stations;
    std::vector<platform::ResourceEntry> table;

    static std::string text(TVArr& r) { return TVDataMng().RecordToText(r); }
    // Only the pointer type changes; the bytes still belong to s, which must outlive the result
    // and stay unmodified.
    static const unsigned char* bytes(const std::string& s) {
        return reinterpret_cast<const unsigned char*>(s.data());
    }

    void SetUp() override {
        TVArr g;
        auto pop = std::make_unique<TVArr>();
        pop->SetValue("0", "Oldies");
        pop->SetValue("1", "80s");
        g.SetChild("Pop/Rock", std::move(pop));
        // A genre group without any entries, to show that it is still listed.
        g.SetChild("News", std::make_unique<TVArr>());
        genres = text(g);

        TVArr i;
        auto jazz = std::make_unique<TVArr>();
        jazz->SetValue("0", "25509");
        jazz->SetValue("1", "99");  // no record: left out
        jazz->SetValue("2", "25510");
        i.SetChild("Jazz", std::move(jazz));
        ids = text(i);

        TVArr s;
        for (auto [id, name, url] : {std::tuple{"25509", "Jazz One", "http://jazz.one/listen.pls"},
                                     std::tuple{"25510", "Jazz Two", "http://jazz.two:8000/"}}) {
            auto st = std::make_unique<TVArr>();
            st->SetValue("id", id);
            st->SetValue("station", name);
            st->SetValue("genres", "Jazz");
            st->SetValue("url", url);
            s.SetChild(std::string("id_") + id, std::move(st));
        }
        // The order matters to the reader, which has to undo it backwards: inflate first, then
        // unscramble with the same key.
        stations = DeflateBytes(XorScramble(text(s), kResourceKey));
        // Filled only once the three strings are final, since assigning to one later could move
        // its buffer. Sizes are passed along because packed bytes may contain NULs.
        table = {{"RADIO_GETGENRES", bytes(genres), genres.size()},
                 {"RADIO_GETALLSTATIONSIDS", bytes(ids), ids.size()},
                 {"RADIO_GETALLSTATIONS", bytes(stations), stations.size()}};
        platform::InstallResources(table.data(), table.size());
    }
    void TearDown() override { platform::InstallResources(nullptr, 0); }
};

TEST_F(CatalogueLookup, GenresStationsAndAddresses) {
    const auto tree = CatalogueGenres();
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].name, "Pop/Rock");
    EXPECT_EQ(tree[0].genres, (std::vector<std::string>{"Oldies", "80s"}));
    EXPECT_TRUE(tree[1].genres.empty());

    // Asked for in lower case although the record says "Jazz": the genre is matched without regard
    // to case.
    const auto jazz = CatalogueGenreStations("jazz");
    // Three ids are listed for the genre, but 99 has no station record, so two remain, in the
    // order of the list.
    ASSERT_EQ(jazz.size(), 2u);
    EXPECT_EQ(jazz[0].station, "Jazz One");
    EXPECT_EQ(jazz[1].id, "25510");
    EXPECT_EQ(CatalogueStationUrl("25510"), "http://jazz.two:8000/");
}

TEST_F(CatalogueLookup, ClearErrors) {
    // The row that removes the resources must stay last, because the rows before it need the
    // installed table.
    struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"unknown genre", [] { CatalogueGenreStations("Polka"); }, "no genre \"Polka\""},
        {"unknown station", [] { CatalogueStationUrl("1"); }, "no station with id 1"},
        {"missing catalogue",
         [] {
             platform::InstallResources(nullptr, 0);
             CatalogueStationUrl("25509");
         },
         "catalogue is missing (resource RADIO_GETALLSTATIONS"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only when the call returned normally, which is a failure for each of these
            // rows.
            ADD_FAILURE() << "case: " << c.name << " did not throw";
        } catch (const std::runtime_error& e) {
            // The expected text needs to be only a part of the message, so wording around it may
            // change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "case: " << c.name << ": " << e.what();
        }
    }
}

}  // namespace
