// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Station search: text folding over CP1251 and UTF-8, the catalogue search,
// the directory reply reader, the directory client against a loopback
// directory (fallback, damaged and oversized replies, deadline, play
// reports), the offline cache, the worker's queued replies and the terminal
// radio's --search and --station UUID.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <fstream>
#include <functional>

#include "radio/StationDirectory.h"
#include "tests/radio/IcyServer.h"
#include "tests/radio/TerminalTool.h"
#include "tests/support/DirectoryServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

using namespace aerolune;
using namespace aerolune::test;

namespace {

// Checks station search in layers, from pure text functions up to the terminal radio run as its
// own process. The text and reply tests pass strings straight to the functions. The client, cache
// and worker tests send real requests to a DirectoryServer, which records paths, user agents and
// play reports and can be switched to answer badly. The terminal tests judge a run by its exit
// status and printed text, and by the reports the server received. Servers are local to a test, so
// counts such as the number of paths start from zero each time.
const DirectoryStation* findByName(const std::vector<DirectoryStation>& list,
                                   const std::string& name) {
    // The result points into the caller's vector and is good while that vector lives unchanged.
    // With two stations of the same name the first one wins.
    for (const auto& s : list)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

TEST(StationSearchText, FoldsCaseAccentsAndCodePages) {
    // The bytes D0 E0 E4 E8 EE spell "Радио" in CP1251 and are not valid UTF-8, while the queries
    // are UTF-8 literals. A match therefore needs both encodings to fold to the same form.
    struct {
        const char* name;
        std::string text, query;
        bool matches;
    } cases[] = {
        {"CP1251 Cyrillic, lower query", "\xD0\xE0\xE4\xE8\xEE \xC4\xE6\xE0\xE7", "радио", true},
        {"CP1251 Cyrillic, upper query", "\xD0\xE0\xE4\xE8\xEE", "РАДИО", true},
        {"UTF-8 Cyrillic", "Радио Джаз", "джаз", true},
        {"accents ignored", "Caf\xC3\xA9 M\xC3\xBAsica", "cafe musica", true},
        {"accent typed", "Cafe Musica", "café", true},
        {"every word needed", "Jazz FM", "jazz rock", false},
        {"words in any order", "Smooth Jazz FM", "fm smooth", true},
        {"no match", "Rock Antenne", "jazz", false},
        {"empty query", "Jazz", "   ", false},
    };
    // Query and text both go through FoldForSearch first, since MatchesFolded compares folded
    // forms. The query of three spaces has no words and must match nothing, not everything.
    for (const auto& c : cases)
        EXPECT_EQ(MatchesFolded(FoldForSearch(c.query), {FoldForSearch(c.text)}), c.matches)
            << "case: " << c.name;
}

TEST(StationSearchText, CatalogueSearchSeesTheNewestRecordOnce) {
    TVArr stations;
    // The child key is built from the id, so both calls with id 7 use the key "id_7". SetChild
    // takes over the record through the moved pointer.
    auto add = [&](int id, const std::string& name, const std::string& genres) {
        auto s = std::make_unique<TVArr>();
        s->SetValue("id", std::to_string(id));
        s->SetValue("station", name);
        s->SetValue("genres", genres);
        stations.SetChild("id_" + std::to_string(id), std::move(s));
    };
    add(25502, "\xD0\xE0\xE4\xE8\xEE Jazz", "Jazz");
    add(7, "Jazz Corner", "Jazz");
    add(25503, "Rock Antenne", "Rock");
    add(7, "Smooth Lounge", "Lounge");  // the own station 7, edited
    // Returns the station names as stored, not folded, so the expected values keep their CP1251
    // bytes.
    auto names = [&](const std::string& q) {
        std::vector<std::string> out;
        for (TVArr* s : SearchStations(stations, q)) out.push_back(s->GetValue("station"));
        return out;
    };
    // "Jazz Corner" was the first record of id 7 and must no longer be found once "Smooth Lounge"
    // is stored under that id. The remaining match has "Jazz" in both name and genres and is still
    // listed once.
    EXPECT_EQ(names("jazz"), std::vector<std::string>{"\xD0\xE0\xE4\xE8\xEE Jazz"});
    EXPECT_EQ(names("LOUNGE"), std::vector<std::string>{"Smooth Lounge"});
    EXPECT_EQ(names("rock"), std::vector<std::string>{"Rock Antenne"});
    // An empty query gives an empty list, not the whole catalogue.
    EXPECT_TRUE(names("").empty());
}

TEST(DirectoryReplies, DamagedRepliesAreClearErrors) {
    // Damage means more than broken syntax: the object and the list of numbers are valid JSON but
    // have the wrong shape. An empty body is an error too, unlike a list whose stations were
    // dropped, which the next test expects to parse.
    struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"cut off", R"([{"stationuuid": "a)"},
        {"not JSON", "<html>Bad Gateway</html>"},
        {"an object", R"({"error": "busy"})"},
        {"a list of numbers", "[1, 2, 3]"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        std::vector<DirectoryStation> out;
        std::string error;
        EXPECT_FALSE(ParseDirectoryStations(c.body, out, error)) << "case: " << c.name;
        // rfind with position 0 tests for a prefix, so the message may go on with details after
        // kDirectoryDamaged.
        EXPECT_EQ(error.rfind(kDirectoryDamaged, 0), 0u) << "case: " << c.name << ": " << error;
        EXPECT_TRUE(out.empty()) << "case: " << c.name;
    }
}

TEST(DirectoryReplies, UntrustedFieldsAreCheckedAndCleaned) {
    const std::string u = FixtureUuid(1);
    // Wraps the fields as {"stationuuid":"...",fields}, so a row gives just the fields it is
    // about. The row without a UUID writes its whole object itself.
    auto station = [&](const std::string& fields) {
        return R"({"stationuuid":")" + u + R"(",)" + fields + "}";
    };
    // A row with kept false expects the station to be left out while the reply still parses. In
    // the control character row U+0001 and the escape character vanish and the newline becomes a
    // space, giving "F[31m G"; its bitrate, the string "192", is read as a number. Bitrates of -5
    // and 1e300 become 0. The script address row needs the raw string delimiter j because its text
    // contains a parenthesis followed by a quote, which would end a plain raw string.
    struct {
        const char* name;
        std::string object;
        bool kept;
        std::string url, shownName;
        int bitrate;
    } cases[] = {
        {"url_resolved preferred",
         station(
             R"("name":"A","url":"http://h/a.pls","url_resolved":"http://h/a","lastcheckok":1)"),
         true, "http://h/a", "A", 0},
        {"url when url_resolved is unusable",
         station(R"("name":"B","url":"https://h/b","url_resolved":"file:///etc/passwd")"), true,
         "https://h/b", "B", 0},
        {"broken hidden", station(R"("name":"C","url":"http://h/c","lastcheckok":0)"), false, "",
         "", 0},
        {"script address dropped", station(R"j("name":"D","url":"javascript:alert(1)")j"), false,
         "", "", 0},
        {"address with spaces dropped", station(R"("name":"E","url":"http://h/a b")"), false, "",
         "", 0},
        {"control characters dropped",
         station(R"("name":"F\u0001\u001b[31m\nG","url":"mms://h/f","bitrate":"192")"), true,
         "mms://h/f", "F[31m G", 192},
        {"silly bitrate", station(R"("name":"H","url":"http://h/h","bitrate":-5)"), true,
         "http://h/h", "H", 0},
        {"no uuid", R"({"name":"I","url":"http://h/i"})", false, "", "", 0},
        // Texts that are not strings are dropped; a station without a name is
        // shown by its address.
        {"a huge number as the name", station(R"("name":1e300,"url":"http://h/j")"), true,
         "http://h/j", "http://h/j", 0},
        {"a list and an object as texts",
         station(R"("name":["K"],"tags":{"a":1},"url":"http://h/k","bitrate":1e300)"), true,
         "http://h/k", "http://h/k", 0},
    };
    for (const auto& c : cases) {
        std::vector<DirectoryStation> out;
        std::string error;
        // One unusable station must not fail the reply: the parser returns true and the list is
        // just shorter.
        ASSERT_TRUE(ParseDirectoryStations("[" + c.object + "]", out, error))
            << "case: " << c.name << ": " << error;
        ASSERT_EQ(out.size(), c.kept ? 1u : 0u) << "case: " << c.name;
        // A dropped station leaves the list empty, so out[0] must not be read.
        if (!c.kept) continue;
        EXPECT_EQ(out[0].url, c.url) << "case: " << c.name;
        EXPECT_EQ(out[0].name, c.shownName) << "case: " << c.name;
        EXPECT_EQ(out[0].bitrate, c.bitrate) << "case: " << c.name;
    }
    // Long texts are cut at 200 bytes; a cut that ends in a space drops it,
    // so that the cache reads back what it stored.
    for (const std::string& name : {std::string(5000, 'x'), std::string(199, 'x') + " tail"}) {
        std::vector<DirectoryStation> out, again;
        std::string error;
        ASSERT_TRUE(ParseDirectoryStations(
            "[" + station(R"("name":")" + name + R"(","url":"http://h/")") + "]", out, error));
        ASSERT_EQ(out.size(), 1u);
        // For 5000 letters name[199] is 'x' and 200 bytes stay. For 199 letters and " tail" the
        // 200th byte is the space, so 199 stay.
        EXPECT_EQ(out[0].name, name.substr(0, name[199] == ' ' ? 199 : 200));
        // Writing the station out and parsing it again sends the name through the same cleaning
        // twice, and the second pass must change nothing.
        ASSERT_TRUE(ParseDirectoryStations(DirectoryStationsToJson(out), again, error));
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].name, out[0].name);
    }
}

TEST(DirectoryClientTest, SearchesWithTheApiParametersAndHidesBrokenStations) {
    // The argument is the base of the stream addresses the fixtures hand out. Servers made without
    // it give addresses on port 9, as the cache and terminal tests expect.
    DirectoryServer server("http://127.0.0.1:8000");
    // The base is given with an extra slash at its end, yet the recorded path must begin with a
    // single one.
    DirectoryClient client({server.base() + "/"});
    const DirectoryReply reply = client.Search("jazz");
    ASSERT_EQ(reply.outcome, DirectoryReply::Outcome::Ok) << reply.error;
    ASSERT_EQ(server.paths().size(), 1u);
    EXPECT_EQ(server.paths()[0],
              "/json/stations/search?name=jazz&tag=&countrycode=&language=&hidebroken=true"
              "&order=clickcount&reverse=true&limit=100&offset=0");
    // The expected user agent contains the version, so a change of it has to be made here and in
    // the play report test.
    EXPECT_EQ(server.userAgents()[0], "Aerolune/1.103");
    const DirectoryStation* loopback = findByName(reply.stations, "Loopback Jazz");
    ASSERT_NE(loopback, nullptr);
    EXPECT_EQ(loopback->url, "http://127.0.0.1:8000/stream");
    EXPECT_EQ(loopback->uuid, FixtureUuid(1));
    // The bytes C2 B7 are a middle dot in UTF-8: country, codec, bitrate and tags are joined as
    // "FR · AAC · 96 kbps · jazz,swing".
    EXPECT_EQ(DirectoryStationDetails(*loopback),
              "FR \xC2\xB7 AAC \xC2\xB7 96 kbps \xC2\xB7 jazz,swing");
    EXPECT_NE(findByName(reply.stations, "\xE6\x9D\xB1\xE4\xBA\xAC Jazz FM"), nullptr);
    EXPECT_NE(findByName(reply.stations, "Noisy[31m Name Jazz"), nullptr);
    EXPECT_EQ(findByName(reply.stations, "Broken Jazz"), nullptr);
    EXPECT_EQ(findByName(reply.stations, "Bad Address Jazz"), nullptr);

    // Non-Latin text goes URL-encoded and comes back found.
    const DirectoryReply cyrillic = client.Search("Радио");
    ASSERT_EQ(cyrillic.outcome, DirectoryReply::Outcome::Ok) << cyrillic.error;
    ASSERT_EQ(cyrillic.stations.size(), 1u);
    EXPECT_EQ(cyrillic.stations[0].name, "Радио Джаз");
    // This is the second request, hence index 1. "Р" is D0 A0 and "а" is D0 B0 in UTF-8, so the
    // query goes out as percent-encoded UTF-8.
    EXPECT_NE(server.paths()[1].find("name=%D0%A0%D0%B0"), std::string::npos) << server.paths()[1];

    // Hundreds of stations, at most the asked-for hundred, the broken left out.
    const DirectoryReply many = client.Search("fixture");
    ASSERT_EQ(many.outcome, DirectoryReply::Outcome::Ok);
    // The two strict bounds accept 71 to 99 stations. The lower one notices when too many are
    // dropped, the upper one when the broken ones are kept in a full hundred.
    EXPECT_GT(many.stations.size(), 70u);
    EXPECT_LT(many.stations.size(), 100u);
}

TEST(DirectoryClientTest, ADeadServerFallsBackToTheNext) {
    DirectoryServer server;
    // The order of the list matters here: the dead base comes first, so the client has to fail
    // there before it reaches the live one. reply.server then names the base that answered.
    DirectoryClient client({DeadDirectoryBase(), server.base()});
    const DirectoryReply reply = client.Search("jazz");
    ASSERT_EQ(reply.outcome, DirectoryReply::Outcome::Ok) << reply.error;
    EXPECT_EQ(reply.server, server.base());
    EXPECT_FALSE(reply.stations.empty());

    // With no base left to try the outcome is Unreachable with an error text, which callers can
    // tell from an Ok reply that holds no stations.
    DirectoryClient nobody({DeadDirectoryBase(), DeadDirectoryBase()});
    const DirectoryReply none = nobody.Search("jazz");
    EXPECT_EQ(none.outcome, DirectoryReply::Outcome::Unreachable);
    EXPECT_FALSE(none.error.empty());
}

TEST(DirectoryClientTest, DamagedOversizedAndSlowReplies) {
    struct {
        const char* name;
        DirectoryServer::Mode mode;
        DirectoryReply::Outcome outcome;
    } cases[] = {
        {"damaged JSON", DirectoryServer::Mode::Damaged, DirectoryReply::Outcome::Damaged},
        {"not a list", DirectoryServer::Mode::NotAList, DirectoryReply::Outcome::Damaged},
        {"over 1 MiB", DirectoryServer::Mode::Oversized, DirectoryReply::Outcome::Damaged},
        {"past the deadline", DirectoryServer::Mode::Slow, DirectoryReply::Outcome::Unreachable},
    };
    for (const auto& c : cases) {
        DirectoryServer server;
        server.SetMode(c.mode);
        DirectoryClient client({server.base()});
        // Only the slow server is to meet the deadline: the others are judged
        // by what they send, however long a busy machine takes to send it.
        const bool slow = c.mode == DirectoryServer::Mode::Slow;
        client.SetDeadline(slow ? 1000 : 20000);
        // Started after the server and client are set up, so it times the search alone.
        QElapsedTimer timer;
        timer.start();
        const DirectoryReply reply = client.Search("jazz");
        EXPECT_EQ(reply.outcome, c.outcome) << "case: " << c.name << ": " << reply.error;
        EXPECT_TRUE(reply.stations.empty()) << "case: " << c.name;
        EXPECT_FALSE(reply.error.empty()) << "case: " << c.name;
        if (c.outcome == DirectoryReply::Outcome::Damaged) {
            // The fixed prefix is expected for damaged replies; the unreachable case just needs
            // some error text.
            EXPECT_EQ(reply.error.rfind(kDirectoryDamaged, 0), 0u) << "case: " << c.name;
        }
        if (slow) {
            // The bound lies 1900 ms above the 1000 ms set for the slow server, and far below the
            // 8 s deadline named in later tests, so it also shows that SetDeadline took effect.
            EXPECT_LT(timer.elapsed(), 2900) << "case: " << c.name;
        }
    }
}

TEST(DirectoryClientTest, ReportsAPlayAndFindsAStationByUuid) {
    DirectoryServer server;
    DirectoryClient client({server.base()});
    EXPECT_TRUE(client.ReportPlay(FixtureUuid(3)));
    // Text that is not a UUID is refused with false. The exact list of reports checked next shows
    // that no report was made for it.
    EXPECT_FALSE(client.ReportPlay("../../etc/passwd"));
    ASSERT_EQ(server.reports(), std::vector<std::string>{FixtureUuid(3)});
    EXPECT_EQ(server.userAgents().back(), "Aerolune/1.103");

    const DirectoryReply byUuid = client.ByUuid(FixtureUuid(3));
    ASSERT_EQ(byUuid.outcome, DirectoryReply::Outcome::Ok) << byUuid.error;
    ASSERT_EQ(byUuid.stations.size(), 1u);
    EXPECT_EQ(byUuid.stations[0].name, "Caf\xC3\xA9 M\xC3\xBAsica");
    // Asking for a broken station by its UUID gives an empty list, so hiding broken stations is
    // not limited to the text search.
    EXPECT_TRUE(client.ByUuid(FixtureUuid(8)).stations.empty());  // broken
}

TEST(DirectoryCacheTest, KeepsTheLastResultsAcrossRuns) {
    TempFolder dir;
    const std::string path = dir.folder() + "cache.json";
    DirectoryServer server;
    DirectoryClient client({server.base()});
    {
        DirectoryCache cache(path);
        cache.Store(client.Search("jazz").stations);
        // "loopback" must still be found after this second Store, so storing new results may not
        // throw away the earlier ones.
        cache.Store(client.Search("fixture").stations);
    }
    DirectoryCache reread(path);
    EXPECT_NE(findByName(reread.Find("loopback"), "Loopback Jazz"), nullptr);
    EXPECT_FALSE(reread.Find("rock").empty());
    EXPECT_TRUE(reread.Find("no such station").empty());
    EXPECT_EQ(findByName(reread.Find("loopback"), "Loopback Jazz")->url,
              "http://127.0.0.1:9/stream");

    // The temporary stream is closed at the end of the statement, so the cut-off JSON is on disk
    // before the next cache opens the file. That cache must start empty instead of failing.
    std::ofstream(path, std::ios::trunc) << "[{\"stationuuid\": ";
    EXPECT_TRUE(DirectoryCache(path).All().empty());
}

TEST(DirectorySearcherTest, PostsRepliesToTheReceiversThread) {
    DirectoryServer server;
    // The server, the receiver and the variables the callback captures are declared before the
    // searcher, so they outlive it and its worker.
    QObject receiver;
    std::vector<std::pair<int, size_t>> replies;
    bool onReceiverThread = true;
    {
        DirectorySearcher searcher(
            std::make_unique<DirectoryClient>(std::vector<std::string>{server.base()}), &receiver,
            [&](int generation, DirectoryReply reply) {
                // The flag is combined with its old value, so one call on a wrong thread stays
                // recorded even if later calls are right.
                onReceiverThread =
                    onReceiverThread && QThread::currentThread() == receiver.thread();
                replies.emplace_back(generation, reply.stations.size());
            });
        searcher.Search(1, "jazz");
        searcher.ReportPlay(FixtureUuid(1));
        // Waits for both queued jobs, the search and the report, because ending the scope earlier
        // could cut one off. A failed wait leaves the test here, so replies[0] below is never read
        // from an empty list.
        ASSERT_TRUE(WaitFor([&] { return !replies.empty() && searcher.ReportsTaken() == 1; }));
    }
    EXPECT_TRUE(onReceiverThread);
    EXPECT_EQ(replies[0].first, 1);
    EXPECT_GT(replies[0].second, 0u);
    EXPECT_EQ(server.reports(), std::vector<std::string>{FixtureUuid(1)});
}

TEST(DirectorySearcherTest, EndsPromptlyWhileAServerIsSlow) {
    DirectoryServer server;
    server.SetMode(DirectoryServer::Mode::Slow);
    QObject receiver;
    QElapsedTimer timer;
    {
        DirectorySearcher searcher(
            std::make_unique<DirectoryClient>(std::vector<std::string>{server.base()}), &receiver,
            [](int, DirectoryReply) {});
        searcher.Search(1, "jazz");
        // Waits until the request has reached the server, so that the searcher is destroyed in the
        // middle of a reply and not before it began.
        ASSERT_TRUE(WaitFor([&] { return server.requests() == 1; }));
        // Started as the last statement of the scope, so what it measures is the searcher's
        // destructor.
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 4000);  // not the whole 8 s deadline
}

// ---- the terminal radio ---------------------------------------------------------------

namespace {

// The terminal radio, with what it prints to both streams.
ToolRun runTool(const std::vector<std::string>& args) {
    // The empty stop has no condition, so RunTool sends no signal and its time limit does not
    // apply: the arguments must make the tool end by itself. The last argument sends stderr into
    // the same pipe, so error messages can be found in out.
    return RunTool(args, {}, true);
}

}  // namespace

TEST(TerminalRadioSearch, ListsCatalogueAndDirectoryMatches) {
    DirectoryServer server;
    const ToolRun run = runTool({"--search", "jazz", "--directory", server.base()});
    EXPECT_EQ(run.status, 0) << run.out;
    // A line holds id, name, genres and address, separated by tabs. Directory stations have their
    // UUID in place of the catalogue number.
    EXPECT_NE(run.out.find("25778\tABC Jazz\tJazz\thttp://"), std::string::npos) << run.out;
    EXPECT_NE(
        run.out.find(FixtureUuid(1) + "\tLoopback Jazz\tjazz,swing\thttp://127.0.0.1:9/stream\n"),
        std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Broken Jazz"), std::string::npos);

    // Without --directory the catalogue alone is searched, and that counts as success.
    const ToolRun catalogueOnly = runTool({"--search", "jazz"});
    EXPECT_EQ(catalogueOnly.status, 0);
    EXPECT_EQ(catalogueOnly.out.find("Loopback Jazz"), std::string::npos);

    // A directory that fails must not cost the user the catalogue matches: they are still printed,
    // and status 1 with a message tells of the failure.
    const ToolRun offline = runTool({"--search", "jazz", "--directory", DeadDirectoryBase()});
    EXPECT_EQ(offline.status, 1);
    EXPECT_NE(offline.out.find("25778\tABC Jazz"), std::string::npos);
    EXPECT_NE(offline.out.find("the station directory could not be searched"), std::string::npos)
        << offline.out;

    server.SetMode(DirectoryServer::Mode::Damaged);
    const ToolRun damaged = runTool({"--search", "jazz", "--directory", server.base()});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find(kDirectoryDamaged), std::string::npos) << damaged.out;
}

TEST(TerminalRadioSearch, PlaysADirectoryStationByUuidAndReportsThePlay) {
    IcyServer stream;
    // The directory hands out addresses on the port of the local stream server, so the station
    // found by UUID leads to a stream that really plays.
    DirectoryServer directory("http://127.0.0.1:" + std::to_string(stream.port()));
    const ToolRun run = runTool({"--station", FixtureUuid(1), "--directory", directory.base(),
                                 "--seconds", "4", "--audio-output", "null"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Status: playing\n"), std::string::npos) << run.out;
    // Exactly one report is expected for one run, with the UUID that was asked for.
    EXPECT_EQ(directory.reports(), std::vector<std::string>{FixtureUuid(1)});

    // A report nobody answers holds up neither playback nor the end of the run.
    directory.SetReportsHang(true);
    QElapsedTimer timer;
    timer.start();
    const ToolRun unanswered =
        runTool({"--station", FixtureUuid(1), "--directory", directory.base(), "--seconds", "2",
                 "--audio-output", "null"});
    EXPECT_EQ(unanswered.status, 0) << unanswered.out;
    EXPECT_NE(unanswered.out.find("Status: playing\n"), std::string::npos) << unanswered.out;
    // The server records a report even when it leaves it unanswered, so the count goes from 1 to
    // 2.
    EXPECT_EQ(directory.reports().size(), 2u);
    // The run plays for 2 s, which leaves 5 s for start and exit. Waiting out the report would
    // take it past the bound.
    EXPECT_LT(timer.elapsed(), 7000);  // the report's own deadline is 8 s
    directory.SetReportsHang(false);

    const ToolRun unknown =
        runTool({"--station", FixtureUuid(8), "--directory", directory.base(), "--seconds", "1"});
    // Status 2 means there was nothing to play, while a failed directory search above gives 1.
    // FixtureUuid(8) is the broken station that ByUuid leaves out too.
    EXPECT_EQ(unknown.status, 2) << unknown.out;
    EXPECT_NE(unknown.out.find("no working station"), std::string::npos) << unknown.out;
}
