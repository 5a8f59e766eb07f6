// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The TV player: the version check of the host, and the real control on
// libmpv (vo=null, ao=null) against a loopback server.
#include <gtest/gtest.h>

#include <mpv/client.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "tests/video/VideoTestSupport.h"
#include "video/PlayerFormUnit.h"
#include "video/TVMediaPlayerUnit.h"
#include "video/VideoTabsUnit.h"

#include <QTreeWidget>
#include "platform/qtwidgets/TVQtTree.h"

namespace aerolune {
namespace {

using platform::MediaPlayerControl;
using platform::MediaPlayerOptions;
using platform::PlayState;
using platform::VideoOutput;

// A control that only records what the host asks of it.
class FakeControl final : public platform::MediaPlayerApi {
  public:
    // To be set before Attach(), after which the tests read the host's verdict on it.
    std::string version;
    // Calls in the order they were made, so a test can check the sequence and also that nothing
    // was called.
    std::vector<std::string> calls;
    std::string url;
    platform::MediaErrorQueue errors;

    std::string versionInfo() const override { return version; }
    std::string URL() const override { return url; }
    // Keeps the address and logs the call, so a test can check the final value as well as its
    // place in the sequence.
    void setURL(const std::string& u) override {
        url = u;
        calls.push_back("URL=" + u);
    }
    void play() override { calls.push_back("play"); }
    void stop() override { calls.push_back("stop"); }
    std::string status() const override { return {}; }
    const platform::MediaErrorQueue& Error() const override { return errors; }
};

// The major version is the number before the first dot, and 9 is the lowest usable one. It is
// compared as a number: "10.00.00.3646" gives 10 and passes, although as text it would sort before
// "9". A string with no dot, with no leading digits or with a number too large for an int gives 0,
// which is not usable.
TEST(TVMediaPlayer, VersionDecidesUsable) {
    struct {
        const char* name;
        const char* version;
        int major;
        bool usable;
    } cases[] = {
        {"nine", "9.0.0.4503", 9, true},          {"ten", "10.00.00.3646", 10, true},
        {"eight", "8.0.0.4487", 8, false},        {"no dot", "11", 0, false},
        {"leading dot", ".9.0", 0, false},        {"leading letter", "v9.0", 0, false},
        {"empty (backend failed)", "", 0, false}, {"huge field", "99999999999.1", 0, false},
    };
    // A new control and player per case keep calls from running over into the next one.
    for (const auto& c : cases) {
        FakeControl control;
        control.version = c.version;
        TVMediaPlayer player;
        player.Attach(&control);
        EXPECT_EQ(player.MajorVersion, c.major) << "case: " << c.name;
        EXPECT_EQ(player.Usable, c.usable) << "case: " << c.name;
        // Nothing is opened at this address, since the fake control merely records it.
        player.Url = "http://127.0.0.1:1/x.m3u8";
        player.Play();
        player.Stop();
        // The address has to be set before play. An unusable control gets no call whatsoever, not
        // even stop.
        const std::vector<std::string> expected =
            c.usable ? std::vector<std::string>{"URL=http://127.0.0.1:1/x.m3u8", "play", "stop"}
                     : std::vector<std::string>{};
        EXPECT_EQ(control.calls, expected) << "case: " << c.name;
    }
}

TEST(TVMediaPlayer, EmptyUrlClearsTheAddressAndPlays) {
    FakeControl control;
    control.version = "12.0.2.1";
    TVMediaPlayer player;
    player.Attach(&control);
    // Written to the field directly, not through setURL(), so it leaves no entry in calls and the
    // expected list holds just the two calls made by Play().
    control.url = "http://old";
    player.Play();
    // Url was not set on the player, and Play() still passes the empty text on. Skipping it would
    // leave the old address in the control and play that one.
    EXPECT_EQ(control.url, "");
    EXPECT_EQ(control.calls, (std::vector<std::string>{"URL=", "play"}));
}

// The media files are made once for the whole suite, while each test gets its own server, control
// and status list. Both outputs are null, so no display or sound device is needed.
class MediaPlayerControlTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_media = test::MediaFolder();
        ASSERT_FALSE(s_media.empty()) << "ffmpeg could not make the fixtures";
    }
    void SetUp() override {
        // A failed ASSERT here skips the test body, so no test runs against a server whose folder
        // would be just "/small".
        ASSERT_FALSE(s_media.empty());
        m_server = std::make_unique<test::MediaServer>(s_media + "/small");
        MediaPlayerOptions options;
        options.video = VideoOutput::Null;
        options.audio = "null";
        m_control = std::make_unique<MediaPlayerControl>(nullptr, options);
        // The signal's number is dropped and the status text at that moment is kept, so m_statuses
        // is the list of texts a user would have seen, in order.
        QObject::connect(m_control.get(), &MediaPlayerControl::PlayStateChange,
                         [this](int) { m_statuses.push_back(m_control->status()); });
    }
    // The property is empty while there is no position. That becomes -1, so a wait for a position
    // above 0.5 cannot succeed before playback has begun.
    double timePos() const {
        const std::string text = m_control->property("time-pos");
        return text.empty() ? -1.0 : std::atof(text.c_str());
    }
    // Looks for an exact match among the texts gathered since m_statuses was last cleared, not
    // just at the latest one.
    bool sawStatus(const std::string& status) const {
        for (const auto& s : m_statuses)
            if (s == status) return true;
        return false;
    }

    static inline std::string s_media;
    // Declared before the control and therefore destroyed after it, so the server is still there
    // while the player shuts down.
    std::unique_ptr<test::MediaServer> m_server;
    std::unique_ptr<MediaPlayerControl> m_control;
    std::vector<std::string> m_statuses;
};

TEST_F(MediaPlayerControlTest, VersionIsUsableByTheHost) {
    TVMediaPlayer player;
    player.Attach(m_control.get());
    // The real control has to report a version the host accepts; with a lower or unreadable one
    // the host would send it no calls.
    EXPECT_GE(player.MajorVersion, 9) << m_control->versionInfo();
    EXPECT_TRUE(player.Usable);
}

TEST_F(MediaPlayerControlTest, StreamsPlayAndStop) {
    struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"HLS", "/hls/index.m3u8"}, {"MP4", "/clip.mp4"}, {"TS", "/clip.ts"}, {"ASF", "/clip.asf"}};
    TVMediaPlayer player;
    player.Attach(m_control.get());
    // One control plays the four streams in turn, so this also covers starting again after a stop.
    for (const auto& c : cases) {
        // Without this, "Connecting..." from the stream before would satisfy sawStatus() for the
        // present one.
        m_statuses.clear();
        player.Url = m_server->url(c.path);
        player.Play();
        EXPECT_TRUE(
            test::WaitFor([&] { return m_control->playState() == PlayState::Playing; }, 20000))
            << "case: " << c.name << " status " << m_control->status();
        // The Playing state alone does not show that media is running; a position past half a
        // second does.
        EXPECT_TRUE(test::WaitFor([&] { return timePos() > 0.5; }, 20000))
            << "case: " << c.name << " time-pos " << timePos();
        EXPECT_TRUE(sawStatus("Connecting...")) << "case: " << c.name;
        // No other text may appear along the way. The pattern takes one to three digits, so
        // "Buffering (45%)" passes, while a negative or missing percentage fails.
        for (const std::string& status : m_statuses)
            EXPECT_TRUE(status == "Connecting..." || status == "Playing" || status == "Stopped" ||
                        std::regex_match(status, std::regex(R"(Buffering \(\d{1,3}%\))")))
                << "case: " << c.name << " unexpected status " << status;
        EXPECT_EQ(m_control->status(), "Playing") << "case: " << c.name;
        player.Stop();
        // The stop takes effect some time after the call, so the state is waited for before the
        // status is read.
        EXPECT_TRUE(
            test::WaitFor([&] { return m_control->playState() == PlayState::Stopped; }, 10000))
            << "case: " << c.name;
        EXPECT_EQ(m_control->status(), "Stopped") << "case: " << c.name;
        // A stop asked for by the host is not a failure and must leave the error queue empty.
        EXPECT_EQ(m_control->Error().errorCount(), 0) << "case: " << c.name;
    }
}

TEST_F(MediaPlayerControlTest, ShortClipEndsWithMediaEnded) {
    m_control->setURL(m_server->url("/clip.mp4"));
    m_control->play();
    // Running to the end has a state of its own, distinct from Stopped, so a host can tell it from
    // a stop.
    ASSERT_TRUE(
        test::WaitFor([&] { return m_control->playState() == PlayState::MediaEnded; }, 30000))
        << m_control->status();
    EXPECT_EQ(m_control->status(), "Media ended");
    // Play again after the end opens the address anew.
    m_control->play();
    // No address was set before this second play(), so the control has to have kept the one from
    // before the end.
    EXPECT_TRUE(test::WaitFor([&] { return m_control->playState() == PlayState::Playing; }, 20000));
}

// libmpv's errors and log lines become the old control's first words and a
// plain reason; no raw log line or address reaches the user.
TEST(MediaPlayerFailureText, NamesAPlainReason) {
    // The text is built from two parts. wasPlaying picks the opening words, and the reason comes
    // from the log lines or the error code. MPV_ERROR_LOADING_FAILED by itself says little: with
    // "HTTP error 404" in the log it means the stream was not found, with "Connection timed out"
    // that the server did not answer. With no log line the reason depends on wasPlaying: "the
    // media could not be opened" before playback, "the connection was lost" during it.
    struct {
        bool wasPlaying;
        int error;
        // May hold several lines or none. In the "Connection refused" row the useful line comes
        // before a general "Failed to open" line, and both lead to the same reason.
        std::vector<std::string> log;
        const char* text;
    } cases[] = {
        {false,
         MPV_ERROR_LOADING_FAILED,
         {"stream: Failed to open https://tv.example/live.m3u8."},
         "Cannot open the media: the server could not be reached"},
        {false,
         MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: tcp: Connection refused", "stream: Failed to open http://h/x."},
         "Cannot open the media: the server could not be reached"},
        {false,
         MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: tcp: Failed to resolve hostname tv.invalid"},
         "Cannot open the media: the server could not be reached"},
        {false,
         MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: http: HTTP error 404 Not Found"},
         "Cannot open the media: the stream was not found on the server"},
        {false,
         MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: http: HTTP error 403 Forbidden"},
         "Cannot open the media: the server refused access to the stream"},
        {false,
         MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: http: HTTP error 503 Service Unavailable"},
         "Cannot open the media: the server reported an error"},
        {false,
         MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: tcp: Connection timed out"},
         "Cannot open the media: the server did not answer in time"},
        {false,
         MPV_ERROR_UNKNOWN_FORMAT,
         {"Failed to recognize file format."},
         "Cannot open the media: the stream is in a format the player cannot play"},
        {false,
         MPV_ERROR_AO_INIT_FAILED,
         {},
         "Cannot open the media: no sound output could be opened"},
        {false,
         MPV_ERROR_LOADING_FAILED,
         {},
         "Cannot open the media: the media could not be opened"},
        {true,
         MPV_ERROR_LOADING_FAILED,
         {"ffmpeg: Invalid data found when processing input"},
         "The stream broke off: the stream is in a format the player cannot play"},
        {true, MPV_ERROR_LOADING_FAILED, {}, "The stream broke off: the connection was lost"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::FailureText(c.wasPlaying, c.error, c.log), c.text)
            << (c.log.empty() ? std::string("(no log)") : c.log.front());
}

TEST_F(MediaPlayerControlTest, EachFailureQueuesItsOwnError) {
    // Counts the signals, so a failure reported twice can be told from one reported once.
    QSignalSpy errors(m_control.get(), &MediaPlayerControl::MediaError);
    // The 404 comes back after the refused connection to show that its reason is worked out afresh
    // and not left over from the case before.
    struct {
        const char* name;
        std::string url;
        const char* reason;
    } cases[] = {
        {"404", m_server->url("/missing.m3u8"), "the stream was not found on the server"},
        {"refused", "http://127.0.0.1:" + std::to_string(test::RefusedPort()) + "/live.m3u8",
         "the server could not be reached"},
        {"404 again", m_server->url("/missing.ts"), "the stream was not found on the server"},
    };
    std::vector<std::string> shown;
    for (const auto& c : cases) {
        // The spy keeps counting across cases; cleared here, a count of 1 means one signal for
        // this address.
        errors.clear();
        m_control->setURL(c.url);
        m_control->play();
        ASSERT_TRUE(test::WaitFor([&] { return errors.count() == 1; }, 20000))
            << "case: " << c.name;
        // Only this address's error is queued: entry 0 is the one the window shows.
        ASSERT_EQ(m_control->Error().errorCount(), 1) << "case: " << c.name;
        // Entry 0 must hold this case's reason. Had the entries piled up, the refused connection
        // would still show the 404 text here.
        const std::string description = m_control->Error().Item(0).errorDescription;
        EXPECT_NE(description.find(c.reason), std::string::npos)
            << "case: " << c.name << ": " << description;
        // rfind() with position 0 can match at the very start only, so this is a test for a
        // prefix.
        EXPECT_EQ(description.rfind("Cannot open the media", 0), 0u) << "case: " << c.name;
        EXPECT_EQ(m_control->status(), "Stopped") << "case: " << c.name;
        EXPECT_NE(m_control->playState(), PlayState::Playing) << "case: " << c.name;
        shown.push_back(description);
    }
    // A missing stream and an unreachable server must read differently to the user.
    EXPECT_NE(shown[0], shown[1]);
    // Stopping an already failed player raises no further state change.
    const auto before = m_statuses.size();
    m_control->stop();
    // The condition is never true, so this is a plain wait of 300 ms in which a late state change
    // could still come in.
    test::WaitFor([] { return false; }, 300);
    EXPECT_EQ(m_statuses.size(), before);
    EXPECT_EQ(m_control->Error().errorCount(), 1) << "the error stays until the next start";
    // A working address after a failure starts with an empty queue.
    m_control->setURL(m_server->url("/clip.ts"));
    // Setting the new address has already emptied the queue, before anything has been played from
    // it.
    EXPECT_EQ(m_control->Error().errorCount(), 0);
    // There is no play() here: the test expects setURL() alone to start the stream.
    EXPECT_TRUE(test::WaitFor([&] { return m_control->playState() == PlayState::Playing; }, 20000));
}

// Servers that stop answering, as a window would see them: its error handler
// reads entry 0 and stops the player.
TEST_F(MediaPlayerControlTest, StalledServersReachTheErrorHandlerWithinTheWatchdogTime) {
    using Mode = test::StallServer::Mode;
    // Used both as the player's stall limit and as the base of the test's own limit: 3000 + 10000
    // gives 13 seconds for the error to arrive.
    constexpr int kStallMs = 3000;
    struct {
        const char* name;
        Mode mode;
        // file is the source on disk below the media folder, path is the address under which the
        // server offers it; the two need not match.
        const char* file;
        const char* path;
    } cases[] = {
        {"never answers", Mode::Silent, "/small/clip.ts", "/live.ts"},
        {"stops sending", Mode::StopsSending, "/small/clip.ts", "/live.ts"},
        {"closes early", Mode::ClosesEarly, "/small/clip.ts", "/live.ts"},
        {"stalls on a range", Mode::StallsOnRange, "/extra/tail/clip.mp4", "/clip.mp4"},
    };
    for (const auto& c : cases) {
        test::StallServer server(c.mode, s_media + c.file);
        MediaPlayerOptions options;
        options.video = VideoOutput::Null;
        options.audio = "null";
        options.stallTimeoutMs = kStallMs;
        // The stall limit is passed in when the control is built, so the fixture's control cannot
        // serve here and each case makes its own.
        MediaPlayerControl control(nullptr, options);
        std::vector<std::string> handled;
        QObject::connect(&control, &MediaPlayerControl::MediaError, [&] {
            // Item(0) is read only when the queue has an entry.
            if (control.Error().errorCount() <= 0) return;
            handled.push_back(control.Error().Item(0).errorDescription);
            // Stopping from inside the error signal is part of the test: it must not raise a
            // second error, which the check for one handled entry would catch.
            control.stop();
        });
        QElapsedTimer clock;
        clock.start();
        control.setURL(server.url(c.path));
        control.play();
        ASSERT_TRUE(test::WaitFor([&] { return !handled.empty(); }, kStallMs + 10000))
            << "case: " << c.name << " status " << control.status();
        EXPECT_LT(clock.elapsed(), kStallMs + 10000) << "case: " << c.name;
        EXPECT_EQ(handled.size(), 1u) << "case: " << c.name;
        const std::string& description = handled.front();
        // Both openings are accepted, because which one applies depends on whether playback had
        // begun when the server failed.
        EXPECT_TRUE(description.rfind("Cannot open the media: ", 0) == 0 ||
                    description.rfind("The stream broke off: ", 0) == 0)
            << "case: " << c.name << ": " << description;
        // Read without a further wait, since the handler has called stop() by the time handled has
        // an entry.
        EXPECT_EQ(control.status(), "Stopped") << "case: " << c.name;
        std::printf("  %s: \"%s\" after %.1f s\n", c.name, description.c_str(),
                    static_cast<double>(clock.elapsed()) / 1000.0);
    }
}

TEST_F(MediaPlayerControlTest, SoundGoesToTheChosenOutput) {
    // The process id in the name keeps test runs at the same time from writing to one file.
    const std::string wav =
        QDir::temp().filePath("aerolune-video-%1.wav").arg(getpid()).toStdString();
    MediaPlayerOptions options;
    options.video = VideoOutput::Null;
    // The "pcm:" prefix sends the sound to the file named after it instead of to a device.
    options.audio = "pcm:" + wav;
    {
        // The control lives in a block of its own so that it is gone, and its output with it,
        // before the file is measured.
        MediaPlayerControl control(nullptr, options);
        control.setURL(m_server->url("/clip.mp4"));
        control.play();
        ASSERT_TRUE(
            test::WaitFor([&] { return control.playState() == PlayState::MediaEnded; }, 30000))
            << control.status();
    }
    QFile file(QString::fromStdString(wav));
    // The limit is 44144 bytes. A file with nothing but its header stays far below it, and a
    // missing file has size 0 and fails too.
    EXPECT_GT(file.size(), 44 + 44100) << "a WAV header and at least a second of sound";
    file.remove();
}

TEST_F(MediaPlayerControlTest, ReplacingTheAddressReportsNoStopInBetween) {
    m_control->setURL(m_server->url("/hls/index.m3u8"));
    m_control->play();
    ASSERT_TRUE(test::WaitFor([&] { return m_control->playState() == PlayState::Playing; }, 20000));
    // Drops the statuses of the first stream, so the checks below see what the replacement caused.
    m_statuses.clear();
    m_control->setURL(m_server->url("/clip.ts"));
    m_control->play();
    // Waiting for playState() would prove nothing, as the first stream may still be reported as
    // Playing at this point. A new "Playing" entry in the cleared list has to come from a later
    // change.
    ASSERT_TRUE(test::WaitFor([&] { return sawStatus("Playing"); }, 20000));
    EXPECT_FALSE(sawStatus("Stopped"));
    // Shows that the new address was really opened and the old stream did not just carry on.
    EXPECT_TRUE(sawStatus("Connecting..."));
}

// A paused HLS stream goes on where it stopped, from what was kept: no new
// request for its playlist, nothing skipped; a seek back stays in the cache.
TEST_F(MediaPlayerControlTest, APausedHlsStreamGoesOnWithoutANewRequest) {
    m_control->setURL(m_server->url("/hls/index.m3u8"));
    m_control->play();
    ASSERT_TRUE(test::WaitFor([&] { return m_control->playState() == PlayState::Playing; }, 20000));
    ASSERT_TRUE(test::WaitFor([&] { return timePos() > 1.0; }, 20000));
    m_control->setPaused(true);
    ASSERT_TRUE(test::WaitFor([&] { return m_control->status() == "Paused"; }, 10000));
    const double pausedAt = timePos();
    const auto kept = m_control->keptRange();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->paused);
    EXPECT_LE(kept->oldest, 0.5);
    QTest::qWait(1500);
    EXPECT_NEAR(timePos(), pausedAt, 0.05);
    auto playlistRequests = [&] {
        const auto targets = m_server->targets();
        return std::count_if(targets.begin(), targets.end(), [](const std::string& t) {
            return t.find("index.m3u8") != std::string::npos;
        });
    };
    const auto before = playlistRequests();
    m_control->setPaused(false);
    ASSERT_TRUE(test::WaitFor([&] { return m_control->status() == "Playing"; }, 10000));
    ASSERT_TRUE(test::WaitFor([&] { return timePos() > pausedAt + 0.3; }, 10000));
    EXPECT_LT(timePos(), pausedAt + 1.5);  // went on from the pause, nothing skipped
    ASSERT_TRUE(m_control->seekTo(0.2));
    ASSERT_TRUE(test::WaitFor([&] { return timePos() >= 0 && timePos() < pausedAt - 0.3; }, 10000));
    EXPECT_EQ(playlistRequests(), before);
}

TEST_F(MediaPlayerControlTest, ChannelChosenFromTheTvListPlays) {
    // Installed before TelevisionInit(), which reads them. The station's genre is the same text as
    // the one genre in the list, so the station lands under tree item 0.
    test::InstallTestResources(
        {{kTvGenresResource, test::PackResource(test::ValueList({"Local"}))},
         {kTvStationsResource,
          test::PackResource(test::SectionText({{"0",
                                                 {{"station", "Test card"},
                                                  {"descr", "Pattern and tone"},
                                                  {"url", m_server->url("/hls/index.m3u8")},
                                                  {"genre", "Local"}},
                                                 {}}}))}});
    TVArr catalogue;
    QTreeWidget tree, list;
    QWidget window;
    platform::MediaPlayerOptions options;
    options.video = VideoOutput::Null;
    options.audio = "null";
    // The tab works on the catalogue, tree and list through pointers; they are declared before it
    // and so outlive it.
    TelevisionTab tab(&catalogue, &tree, &list, &window, options);
    ASSERT_TRUE(tab.Usable());
    tab.TelevisionInit();
    // Choosing the genre node fills the list, and the record behind the list row carries the
    // station's address to the player.
    tab.TelevisionTreeViewChange(tree.topLevelItem(0));
    // An ASSERT, because the next step takes the first row and there would be none in an empty
    // list.
    ASSERT_EQ(list.topLevelItemCount(), 1);
    tab.SetUrl(platform::RowRecord(list.topLevelItem(0))->GetValue("url"));
    tab.Play();
    EXPECT_TRUE(test::WaitFor([&] { return tab.PlayerWidget()->status() == "Playing"; }, 20000))
        << tab.PlayerWidget()->status();
    tab.Stop();
    EXPECT_TRUE(test::WaitFor([&] { return tab.PlayerWidget()->status() == "Stopped"; }, 10000));
}

TEST(PlayerForm, BuildsItsPlayerOnlyWhenShown) {
    TPlayerForm form;
    EXPECT_EQ(form.windowTitle(), "PlayerForm");
    // Creating the form must not start a player; the pointer stays null until show().
    EXPECT_EQ(form.WindowsMediaPlayer1, nullptr);
    form.show();
    // Checked right after show() with no wait, so the player has to be built during that call.
    ASSERT_NE(form.WindowsMediaPlayer1, nullptr);
    // An empty version stands for a backend that failed to start, so this shows that the player
    // really came up.
    EXPECT_FALSE(form.WindowsMediaPlayer1->versionInfo().empty());
}

}  // namespace
}  // namespace aerolune
