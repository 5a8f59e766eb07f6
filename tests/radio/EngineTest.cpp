// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine against the scripted audio layer: event order, pre-buffer wait,
// stream information, titles, stale connections, Stop, playlists, the trail.
#include <gtest/gtest.h>
#include <httplib.h>

#include "EngineHarness.h"
#include "FakeAudioBackend.h"
#include "platform/messagebox/TVMessageBox.h"

using namespace aerolune;
using namespace aerolune::test;
using namespace std::chrono_literals;

namespace {

// Runs the audio engine against a scripted backend and compares the events it delivers, its calls
// to the backend and its log with exact expectations. A test scripts an address, starts it, lets
// the event loop run until a condition holds, then reads the harness's joined event text. Worker
// results arrive only while that loop runs, so many tests depend on where they pump and where they
// deliberately don't. The helper below packs tags as a tag list: each text ends in a NUL and one
// more NUL closes the list.
std::string lines(std::initializer_list<std::string> items) {
    std::string out;
    // The NUL is added as a char, so it counts towards the length; as a string literal it would
    // add nothing.
    for (const auto& s : items) out += s + '\0';
    return out + '\0';
}

struct EngineTest : ::testing::Test {
    // Declared before the harness, which is built from it; the test keeps its own share to script
    // streams and inspect calls.
    std::shared_ptr<FakeAudioBackend> bass = std::make_shared<FakeAudioBackend>();
    EngineHarness h{bass};
    void SetUp() override {
        // Shortens the pause between pre-buffer polls; set before any stream is started.
        h.audio->PollInterval = 5ms;
        h.audio->Initialize();
    }
    // Plays url to its end of start-up (ChannelPlay) and returns its handle.
    platform::StreamHandle play(const std::string& url) {
        h.audio->PlayUrl(url);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns a
        // handle.
        EXPECT_TRUE(waitUntil([&] {
            // The handle is 0 until the stream has been opened, so both conditions are needed.
            const auto handle = bass->HandleOf(url);
            return handle && bass->Called("ChannelPlay " + std::to_string(handle));
        })) << h.joined();
        // Lets events that are still queued around the start of playback reach the harness before
        // the caller looks at them.
        pump(20ms);
        return bass->HandleOf(url);
    }
};

TEST_F(EngineTest, Mp3EventsArriveInOrderAndPlaybackStartsLast) {
    StreamScript s;
    s.tags[platform::kTagIcy] = lines({"ICY 200 OK", "icy-name:Radio One", "icy-genre:Jazz",
                                       "icy-br:128", "icy-url:http://radio.one"});
    s.tags[platform::kTagMeta] = "StreamTitle='Artist - Song';StreamUrl='';";
    // Each poll is length, downloaded, decoded. The level is (downloaded - decoded) * 100 /
    // length: 10, 75, then (900 - 140) * 100 / 1000 = 76, the first value above 75, which ends the
    // wait.
    s.polls = {{1000, 100, 0}, {1000, 750, 0}, {1000, 900, 140}};
    bass->Script("http://a/", s);
    const auto handle = play("http://a/");
    // The record has its own field order, which is not the order of the icy lines above: bitrate,
    // address, genre, station.
    EXPECT_EQ(
        h.joined(),
        "Connecting | Info frequency=44;format=MP3;bitrate=128;station_url=http://radio.one;"
        "genre=Jazz;station=Radio One | Buffering 10 | Buffering 75 | Buffering 76 | Playing | "
        "Title Artist - Song");
    EXPECT_FALSE(h.wrongThread);
    EXPECT_TRUE(h.audio->IsMp3());
    EXPECT_FALSE(h.audio->IsWma());
    EXPECT_EQ(h.audio->Stream(), handle);
    // Syncs are set before playback starts.
    const auto calls = bass->Calls();
    // A call that was never made gives the size of the list, which is greater than any real
    // position, so a missing sync fails the comparisons below.
    const auto at = [&](const std::string& c) {
        return std::find(calls.begin(), calls.end(), c) - calls.begin();
    };
    const std::string hs = std::to_string(handle);
    EXPECT_LT(at("ChannelSetSync " + hs + " 6"), at("ChannelSetSync " + hs + " 4"));
    EXPECT_LT(at("ChannelSetSync " + hs + " 4"), at("ChannelPlay " + hs));
}

TEST_F(EngineTest, PrebufferWaitEnds) {
    struct {
        const char* name;
        std::vector<Positions> polls;
        const char* buffering;  // the Buffering events, joined
        const char* trail;      // expected TVAudioUnit_BassOpenURL entries, joined
    } cases[] = {
        {"full at the first poll", {{1000, 760, 0}}, "76", "Buffering Progress Ends"},
        {"75 waits, 76 ends", {{200, 150, 0}, {200, 152, 0}}, "75,76", "Buffering Progress Ends"},
        {"length 0 is polled again",
         {{0, 0, 0}, {0, 5, 0}, {100, 90, 0}},
         "90",
         "Buffering Progress Ends"},
        {"length unreadable",
         {{platform::kPosFailed, 0, 0}},
         "",
         "ERROR: BASS_StreamGetFilePosition return [-1],Buffering Progress Ends"},
        {"download behind decode", {{100, 0, 50}, {100, 80, 0}}, "0,80", "Buffering Progress Ends"},
    };
    int n = 0;
    for (const auto& c : cases) {
        h.events.clear();
        StreamScript s;
        s.polls = c.polls;
        const std::string url = "http://wait/" + std::to_string(n++);
        bass->Script(url, s);
        play(url);
        std::string buffering, trail;
        for (const auto& e : h.events)
            // Appended piece by piece: "text" + temporary string trips GCC 12's
            // -Wrestrict false positive in a Release build.
            if (e.rfind("Buffering ", 0) == 0) {
                if (!buffering.empty()) buffering += ',';
                buffering.append(e, 10);
            }
        auto log = h.audio->Log();
        for (int i = 0; i < log->ChildCount(); ++i) {
            const std::string v = log->ChildAt(i)->GetValue("TVAudioUnit_BassOpenURL");
            if (!v.empty()) trail += (trail.empty() ? "" : ",") + v;
        }
        // Only this connection's entries: the tail of the trail.
        EXPECT_EQ(buffering, c.buffering) << "case: " << c.name;
        EXPECT_NE(trail.rfind(c.trail), std::string::npos)
            << "case: " << c.name << " trail " << trail;
        EXPECT_EQ(h.count("Playing"), 1) << "case: " << c.name;
        EXPECT_EQ(h.events.back(), "Playing") << "case: " << c.name;
    }
}

TEST_F(EngineTest, StreamInformationRecord) {
    // Fields are appended and not replaced: a WMA stream that also sends icy headers ends up with
    // two "station" fields, the WMA title first. WMA bitrates are divided by 1000 (64000 gives
    // 64), and "64k" counts as 0. Empty tag values add no field.
    struct {
        const char* name;
        std::uint32_t ctype;
        bool infoOk;
        // Tag lists by kind, in the form lines() makes. The last row spells its bytes out, since
        // it puts a second text behind the closing double NUL: "icy-genre:B" must not be read.
        std::map<std::uint32_t, std::string> tags;
        const char* info;
        bool wma, mp3;
    } cases[] = {
        {"icy name without space",
         platform::kCtypeOgg,
         true,
         {{platform::kTagIcy, lines({"icy-name:Radio One"})}},
         "frequency=44;format=BASS_CTYPE_STREAM_OGG;station=Radio One",
         false,
         false},
        {"icy name keeps its space",
         platform::kCtypeOgg,
         true,
         {{platform::kTagIcy, lines({"icy-name: Radio One"})}},
         "frequency=44;format=BASS_CTYPE_STREAM_OGG;station= Radio One",
         false,
         false},
        {"icy-br with a space or empty gives no bitrate",
         platform::kCtypeOgg,
         true,
         {{platform::kTagIcy, lines({"ICY 200 OK", "icy-br: 128", "icy-genre:"})}},
         "frequency=44;format=BASS_CTYPE_STREAM_OGG",
         false,
         false},
        {"icy-br 0 gives no bitrate",
         platform::kCtypeOgg,
         true,
         {{platform::kTagIcy, lines({"icy-br:0"})}},
         "frequency=44;format=BASS_CTYPE_STREAM_OGG",
         false,
         false},
        {"wma tags, then icy headers",
         platform::kCtypeWma,
         true,
         {{platform::kTagWma, lines({"title : WMA Station", "author : Someone", "WM/Genre : Chill",
                                     "Bitrate : 64000"})},
          {platform::kTagIcy, lines({"icy-name:Later Name"})}},
         "frequency=44;format=Windows Media Audio;bitrate=64;station=WMA "
         "Station;author=Someone;genre=Chill;"
         "station=Later Name",
         true,
         false},
        {"wma without a usable bitrate",
         platform::kCtypeWma,
         true,
         {{platform::kTagWma, lines({"Bitrate : 64k", "title : "})}},
         "frequency=44;format=Windows Media Audio;bitrate=0",
         true,
         false},
        {"wma-mp3 sets neither flag",
         platform::kCtypeWmaMp3,
         true,
         {},
         "frequency=44;format=BASS_CTYPE_STREAM_WMA_MP3",
         false,
         false},
        {"unknown type: empty format", 0x12345, true, {}, "frequency=44;format=", false, false},
        {"no channel information", platform::kCtypeMp3, false, {}, "", false, false},
        {"tag list stops at its end",
         platform::kCtypeOgg,
         true,
         {{platform::kTagIcy, std::string("icy-name:A\0\0icy-genre:B\0\0", 26)}},
         "frequency=44;format=BASS_CTYPE_STREAM_OGG;station=A",
         false,
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        h.events.clear();
        StreamScript s;
        s.info.ctype = c.ctype;
        // Without channel information play() still expects ChannelPlay, so the stream is started
        // even though no Playing event follows.
        s.infoOk = c.infoOk;
        s.tags = c.tags;
        const std::string url = "http://info/" + std::to_string(n++);
        bass->Script(url, s);
        play(url);
        std::string info;
        // "Info " is 5 characters long. An empty record and no Info event at all both leave the
        // text empty, and the row without channel information accepts either.
        for (const auto& e : h.events)
            if (e.rfind("Info", 0) == 0) info = e.size() > 5 ? e.substr(5) : "";
        EXPECT_EQ(info, c.info) << "case: " << c.name;
        EXPECT_EQ(h.audio->IsWma(), c.wma) << "case: " << c.name;
        EXPECT_EQ(h.audio->IsMp3(), c.mp3) << "case: " << c.name;
        // WMA reports Playing at once, every other format after its wait;
        // without channel information nothing is known to play.
        EXPECT_EQ(h.count("Playing"), c.infoOk ? 1 : 0) << "case: " << c.name;
        if (c.wma) {
            // WMA skips the pre-buffer wait, so Playing comes even before the stream information.
            EXPECT_EQ(h.joined().rfind("Connecting | Playing | Info", 0), 0u) << "case: " << c.name;
        }
    }
    // The trail names an unknown type by its number alone.
    auto log = h.audio->Log();
    bool unknownType = false;
    // 0x12345 from the table above is 74565 in decimal.
    for (int i = 0; i < log->ChildCount(); ++i)
        if (log->ChildAt(i)->GetValue("ctype") == "(74565)") unknownType = true;
    EXPECT_TRUE(unknownType);
}

TEST_F(EngineTest, InfoIsNotSentWithoutItsHandler) {
    // A second engine on the same backend, built without an OnInfo handler. SetUp prepared only h,
    // so this one needs its own interval and Initialize.
    EngineHarness noInfo{bass, false};
    noInfo.audio->PollInterval = 5ms;
    noInfo.audio->Initialize();
    noInfo.audio->PlayUrl("http://x/");
    ASSERT_TRUE(noInfo.waitFor("Playing")) << noInfo.joined();
    // Leaving the slot empty drops only the Info event; the order of the others stays the same.
    EXPECT_EQ(noInfo.joined(), "Connecting | Buffering 80 | Playing");
}

TEST_F(EngineTest, SyncCallbacksReportWithoutWaiting) {
    const auto handle = play("http://sync/");
    // Drops the start-up events so that only those from the callbacks are compared.
    h.events.clear();
    bass->FireStall(handle, platform::kActiveStalled);
    bass->FireStall(handle, platform::kActivePlaying);
    bass->FireMeta(handle, "StreamTitle='Next Song';");
    // Metadata without a StreamTitle gives no event, whereas the empty title below is passed on as
    // an empty text.
    bass->FireMeta(handle, "StreamUrl='nothing';");
    bass->FireMeta(handle, "StreamTitle='';");
    // The paused state has no event of its own and must leave no trace in the result.
    bass->FireStall(handle, platform::kActivePaused);
    bass->FireStall(handle, platform::kActiveStopped);
    // The callbacks returned before anything was delivered: they do not wait.
    EXPECT_TRUE(h.events.empty());
    // Stopped was fired last, so once it is here the earlier events have arrived too.
    ASSERT_TRUE(h.waitFor("Stopped"));
    EXPECT_EQ(h.joined(), "Waiting | Playing | Title Next Song | Title  | Stopped");
}

TEST_F(EngineTest, StopWhileACallbackRunsDoesNotDeadlock) {
    const auto handle = play("http://cb/");
    h.events.clear();
    bass->BeginStallCallback(handle, platform::kActiveStalled);
    // Called on the test thread, which also runs the event loop. If the callback needed this
    // thread to finish, the two would wait for each other.
    h.audio->Stop();  // frees the stream, which waits for the running callback
    bass->EndCallback();
    EXPECT_FALSE(bass->FreeTimedOut());
    // Gives the callback's event its chance to arrive; without running the loop the check below
    // would prove nothing.
    pump(50ms);
    // Its event was of the abandoned connection: not shown.
    EXPECT_EQ(h.joined(), "");
}

TEST_F(EngineTest, EventsQueuedBeforeStopAreDropped) {
    const auto handle = play("http://queued/");
    h.events.clear();
    bass->FireMeta(handle, "StreamTitle='Late';");
    bass->FireStall(handle, platform::kActiveStalled);
    // The loop has not run since the two callbacks fired, so their events are still waiting when
    // the connection is given up. They are to be dropped on delivery, not shown late.
    h.audio->Stop();
    pump(50ms);
    EXPECT_EQ(h.joined(), "");
    EXPECT_EQ(h.audio->Stream(), 0u);
    EXPECT_TRUE(bass->Called("StreamFree " + std::to_string(handle)));
}

TEST_F(EngineTest, NewerPlayUrlSilencesAConnectingOne) {
    StreamScript slow;
    // A gated open blocks its worker until Release, which lets the test choose when the old
    // connection comes through.
    slow.gated = true;
    bass->Script("http://old/", slow);
    h.audio->PlayUrl("http://old/");
    ASSERT_TRUE(h.waitFor("Connecting"));
    h.audio->PlayUrl("http://new/");
    ASSERT_TRUE(waitUntil([&] {
        // Until the new stream is open its handle is 0, and no ChannelPlay matches.
        return bass->Called("ChannelPlay " + std::to_string(bass->HandleOf("http://new/")));
    }));
    // Released only once the new stream plays, so the late open meets a live connection that it
    // must not disturb.
    bass->Release("http://old/");
    ASSERT_TRUE(waitUntil([&] { return bass->HandleOf("http://old/") != 0; }));
    const std::string old = std::to_string(bass->HandleOf("http://old/"));
    // The old worker frees what it opened and never starts it.
    ASSERT_TRUE(waitUntil([&] { return bass->Called("StreamFree " + old); }));
    pump(50ms);
    EXPECT_FALSE(bass->Called("ChannelPlay " + old));
    // Each PlayUrl announces Connecting, but everything after that belongs to the new address
    // alone.
    EXPECT_EQ(h.joined(),
              "Connecting | Connecting | Info frequency=44;format=MP3 | Buffering 80 | Playing");
    EXPECT_EQ(h.audio->Stream(), bass->HandleOf("http://new/"));
}

// Doesn't use the fixture, because the engine has to be destroyed inside the test while the
// backend lives on to be questioned.
TEST(EngineShutdown, DestroyingTheEngineCancelsAPendingOpen) {
    auto bass = std::make_shared<FakeAudioBackend>();
    StreamScript slow;
    slow.gated = true;
    bass->Script("http://slow/", slow);
    {
        EngineHarness h{bass};
        h.audio->Initialize();
        h.audio->PlayUrl("http://slow/");
        // Makes sure the worker has begun before the scope ends; otherwise there might be no open
        // to cancel.
        ASSERT_TRUE(h.waitFor("Connecting"));
    }  // the engine goes while its worker waits in the open
    EXPECT_TRUE(bass->Called("StreamCreateURL cancelled http://slow/"));
}

TEST_F(EngineTest, StopDuringPrebufferNeverStartsPlayback) {
    StreamScript s;
    // 100 of 1000 is 10 percent, well below what ends the wait.
    s.polls = {{1000, 100, 0}};  // never full
    bass->Script("http://wait-forever/", s);
    h.audio->PlayUrl("http://wait-forever/");
    ASSERT_TRUE(h.waitFor("Buffering 10"));
    h.audio->Stop();
    const auto handle = bass->HandleOf("http://wait-forever/");
    // The first pump lets anything in progress settle. The second is the real check: at 5 ms a
    // poll, a worker still in its wait would have many chances to add an event.
    pump(100ms);
    const auto before = h.events.size();
    pump(100ms);
    EXPECT_EQ(h.events.size(), before);
    EXPECT_FALSE(bass->Called("ChannelPlay " + std::to_string(handle)));
    EXPECT_FALSE(h.has("Playing"));
}

TEST_F(EngineTest, OpenFailureReportsTheErrorText) {
    // The texts are compared to the letter, and codes 2 and -1 have different ones. Code 26 shows
    // that an error can be reported with an empty text.
    struct {
        int code;
        const char* event;
    } cases[] = {{2, "Failed Couldn't open"},
                 {40, "Failed Connection Timeout"},
                 {41, "Failed Unsupported File Format"},
                 {26, "Failed "},
                 {-1, "Failed Coudn't open"}};
    for (const auto& c : cases) {
        h.events.clear();
        StreamScript s;
        s.openError = c.code;
        const std::string url = "http://fail/" + std::to_string(c.code);
        bass->Script(url, s);
        h.audio->PlayUrl(url);
        // Waits for any failure and not for the expected one, so a wrong text shows up in the
        // comparison below instead of as a timeout.
        ASSERT_TRUE(waitUntil([&] { return h.count("Failed") == 1; })) << "case: " << c.code;
        pump(20ms);
        EXPECT_EQ(h.joined(), std::string("Connecting | ") + c.event) << "case: " << c.code;
        EXPECT_EQ(h.audio->Stream(), 0u);
    }
}

TEST_F(EngineTest, WmaBufferTimerRunsUntilStop) {
    StreamScript s;
    s.info.ctype = platform::kCtypeWma;
    s.wmaPosition = 42;
    bass->Script("http://wma/", s);
    play("http://wma/");
    // Two equal events show that the level is reported repeatedly and not just once at the start.
    ASSERT_TRUE(waitUntil([&] { return h.count("Buffering 42") >= 2; }, 5s)) << h.joined();
    h.audio->Stop();
    // Counted without running the loop after Stop, so an event still queued at that moment would
    // also be noticed.
    const int seen = h.count("Buffering");
    pump(1200ms);
    EXPECT_EQ(h.count("Buffering"), seen);
}

// The buffer timer's events reach the listeners like the worker's.
TEST_F(EngineTest, WmaBufferingReachesListeners) {
    std::vector<std::string> heard;
    h.audio->AddListener([&](const RadioEvent& e) {
        if (e.code == kEventBuffering) heard.push_back(e.record->GetValue("position"));
    });
    StreamScript s;
    s.info.ctype = platform::kCtypeWma;
    s.wmaPosition = 42;
    bass->Script("http://wma/", s);
    play("http://wma/");
    ASSERT_TRUE(waitUntil([&] { return heard.size() >= 2; }, 5s));
    EXPECT_EQ(heard.front(), "42");
}

TEST_F(EngineTest, DispatchIgnoresOtherMessages) {
    struct {
        const char* name;
        unsigned msg;
        std::uintptr_t code;
    } cases[] = {{"other message", 1126, kEventPlaying},
                 {"below the codes", platform::WM_TVAUDIO, kEventFirst - 1},
                 {"above the codes", platform::WM_TVAUDIO, kEventLast + 1}};
    for (const auto& c : cases) {
        platform::TVMessage m;
        m.Msg = c.msg;
        m.WParam = c.code;
        h.audio->DispatchEvent(m);
        EXPECT_TRUE(h.events.empty()) << "case: " << c.name;
    }
}

// Every code of TVAudioEvent that travels as a window message reaches the
// listeners with its record: a new code cannot be dropped on the way.
TEST_F(EngineTest, DispatchHandsEveryEventToTheListeners) {
    std::vector<std::pair<unsigned, std::string>> heard;
    h.audio->AddListener([&](const RadioEvent& e) {
        heard.emplace_back(e.code, e.record ? e.record->GetValue("mark") : "-");
    });
    for (unsigned code = kEventFirst; code <= kEventLast; ++code) {
        TVArr record;
        record.SetValue("mark", std::to_string(code));
        platform::TVMessage m;
        m.Msg = platform::WM_TVAUDIO;
        m.WParam = code;  // untagged: delivered
        m.LParam = &record;
        h.audio->DispatchEvent(m);
        ASSERT_FALSE(heard.empty()) << "code " << code;
        EXPECT_EQ(heard.back(), std::make_pair(code, std::to_string(code))) << "code " << code;
    }
    EXPECT_EQ(heard.size(), kEventLast - kEventFirst + 1);
}

TEST_F(EngineTest, InitializeAndVolume) {
    const auto calls = bass->Calls();
    const std::vector<std::string> expected = {"Init", "SetConfig 15=0", "PluginLoad basswma.dll",
                                               "SetConfig 65794=1", "SetConfig 65793=0"};
    // SetUp has already run Initialize. Only the first five calls are compared, in exact order, so
    // calls after them are free to change.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5), expected);
    auto log = h.audio->Log();
    ASSERT_GE(log->ChildCount(), 1);
    EXPECT_EQ(log->ChildAt(0)->GetValue("TVAudio_BassInit"), "Ok: BassInit");
    h.audio->SetVolume(80);
    EXPECT_TRUE(bass->Called("SetVolume 80"));
}

// Stands in for real message boxes: it keeps each request and gives the default answer at once, so
// nothing waits for a user.
struct RecordingBoxes : platform::MessageBoxHandler {
    std::vector<platform::MessageBoxRequest> boxes;
    platform::MsgResult show(const platform::MessageBoxRequest& r) override {
        boxes.push_back(r);
        return r.defaultAnswer;
    }
};

TEST(EngineInit, FatalAudioFailures) {
    struct {
        const char* name;
        // The check looks at the upper 16 bits: 0x02040000 carries 0x0204 there, while the second
        // row shifts the supported number into place so that only the device fails.
        std::uint32_t version;
        bool initOk;
        const char* text;
    } cases[] = {
        {"wrong version", 0x02040000, true, "An incorrect version of BASS.DLL was loaded"},
        {"no device", platform::kSupportedVersionHigh << 16, false,
         "Can't initialize device\r\n(error code: 23)"},
    };
    for (const auto& c : cases) {
        RecordingBoxes boxes;
        platform::SetMessageBoxHandler(&boxes);
        auto bass = std::make_shared<FakeAudioBackend>();
        bass->version = c.version;
        bass->initOk = c.initOk;
        EngineHarness h{bass};
        h.audio->Initialize();
        // The handler is a local object, so it is taken out before it goes out of scope, and
        // before the ASSERT below, which can leave the test early.
        platform::SetMessageBoxHandler(nullptr);
        EXPECT_TRUE(h.fatal) << "case: " << c.name;
        ASSERT_EQ(boxes.boxes.size(), 1u) << "case: " << c.name;
        EXPECT_EQ(boxes.boxes[0].text, c.text) << "case: " << c.name;
    }
}

TEST_F(EngineTest, TrailIsBounded) {
    // Writes the numbers 0 to capacity + 49. The oldest entries give way, including those from
    // Initialize, so 50 is the first one left and exactly the capacity remains.
    for (std::size_t i = 0; i < TVAudio::kLogCapacity + 50; ++i)
        h.audio->AddLog("n", std::to_string(i));
    auto log = h.audio->Log();
    ASSERT_EQ(static_cast<std::size_t>(log->ChildCount()), TVAudio::kLogCapacity);
    EXPECT_EQ(log->ChildAt(log->ChildCount() - 1)->GetValue("n"),
              std::to_string(TVAudio::kLogCapacity + 49));
    EXPECT_EQ(log->ChildAt(0)->GetValue("n"), "50");
}

TEST(Playlist, FirstAddress) {
    struct {
        const char* name;
        std::string body;
        const char* url;
    } cases[] = {
        {"pls File1", "[playlist]\r\nFile1=http://a.example/s\r\nTitle1=x\r\n",
         "http://a.example/s"},
        {"m3u LF", "#EXTM3U\n#EXTINF:-1,x\nhttp://b.example:8000/\nhttp://c.example/\n",
         "http://b.example:8000/"},
        {"CR only", "File1=mms://m.example/live\rFile2=http://x/\r", "mms://m.example/live"},
        {"https", "File1=https://secure.example/s\n", "https://secure.example/s"},
        {"capitals are not found", "File1=HTTP://A.EXAMPLE/\n", ""},
        {"leftmost wins", "x mms://first/ y\nhttp://second/\n", "mms://first/ y"},
        {"at the end of the text", "File1=http://end.example/", "http://end.example/"},
        {"none", "[playlist]\nNumberOfEntries=0\n", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVAudio::FindPlaylistUrl(c.body), c.url) << "case: " << c.name;
}

TEST_F(EngineTest, PlayPlaylistUrlFetchesAndPlays) {
    httplib::Server server;
    server.Get("/list.pls", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[playlist]\nFile1=http://127.0.0.1:9/radio\nFile2=http://other/\n",
                        "audio/x-scpls");
    });
    server.Get("/empty.pls", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[playlist]\n", "audio/x-scpls");
    });
    // Binding comes before the thread starts, so the port is known and already taken when the
    // first request goes out.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread t([&] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    // A playlist without an address, or one that cannot be fetched, says so.
    struct {
        // The server has no handler for /missing.pls and answers with an HTTP error, which counts
        // as a failed open and not as an empty playlist.
        const char* path;
        const char* event;
    } failures[] = {{"/empty.pls", "Failed No stream address in the playlist"},
                    {"/missing.pls", "Failed Couldn't open"}};
    for (const auto& c : failures) {
        h.events.clear();
        h.audio->PlayPlaylistUrl(base + c.path);
        // EXPECT and not ASSERT: leaving the test here would destroy a thread that has not been
        // joined, which ends the whole program.
        EXPECT_TRUE(h.waitFor(c.event)) << "case: " << c.path << " " << h.joined();
        EXPECT_EQ(h.joined(), std::string("Connecting | ") + c.event) << "case: " << c.path;
    }
    h.audio->PlayPlaylistUrl(base + "/list.pls");
    EXPECT_TRUE(h.waitFor("Playing"));
    // The address is opened by the scripted backend, so nothing has to listen on that port. It is
    // the first of the two entries in the list.
    EXPECT_TRUE(bass->Called("StreamCreateURL http://127.0.0.1:9/radio"));
    // Must come before join: the thread stays in listen_after_bind until the server is stopped.
    server.stop();
    t.join();
}

}  // namespace
