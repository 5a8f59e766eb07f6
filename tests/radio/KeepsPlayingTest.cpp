// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The radio keeps playing: stations that drop come back by themselves,
// hostile servers never hang the engine, every format reports what it plays,
// and a new station never shows the previous one's name. Real libmpv with
// the null output against loopback servers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>

#include "EngineHarness.h"
#include "HostileServer.h"
#include "IcyServer.h"
#include "TerminalTool.h"
#include "platform/audio/TVMpvAudio.h"
#include "radio/TVRadioStatus.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
using namespace aerolune::test;
using namespace std::chrono_literals;

namespace {

struct LiveEngine : EngineHarness {
    // quickWaits: reconnect on, with short waits so that the tests are quick.
    explicit LiveEngine(bool quickWaits = false)
        : EngineHarness(platform::CreateAudioBackend({platform::AudioOutput::Kind::Null, {}})) {
        if (quickWaits) {
            audio->Reconnect.enabled = true;
            audio->Reconnect.waits = {300ms, 600ms, 1200ms};
            audio->Reconnect.stallLimit = 2s;
        }
        audio->Initialize();
    }
};

// Rows written through the status presentation, as the window shows them.
struct RowsView final : TVRadioView {
    std::vector<std::string> status, station;
    void ControlStatusCaption(const std::string& t) override { status.push_back(t); }
    void ControlStationCaption(const std::string& t) override { station.push_back(t); }
    void ControlSongCaption(const std::string&) override {}
};

TEST(KeepsPlaying, AStreamThatDropsComesBackByItself) {
    HostileServer server;
    LiveEngine e(true);
    RowsView rows;
    TVRadioStatus status(rows);
    status.Install(*e.audio);
    // Listeners added after the engine started learn at the drop itself that
    // it is being reconnected (the desktop status keeps "Playing" by it).
    std::vector<bool> reconnectingAtDrop;
    e.audio->AddListener([&](const RadioEvent& ev) {
        if (ev.code == kEventStopped) reconnectingAtDrop.push_back(e.audio->Reconnecting());
    });
    e.audio->PlayUrl(server.url("/drop-once"));
    ASSERT_TRUE(e.waitFor("Playing", 30s)) << e.joined();
    // Dropped after 2 s: the countdown, then the usual rows again.
    ASSERT_TRUE(waitUntil([&] { return e.count("Playing") >= 2; }, 40s)) << e.joined();
    EXPECT_TRUE(e.has("Reconnecting 1")) << e.joined();
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(e.audio->Now().state, RadioState::Playing);
    EXPECT_EQ(e.audio->Now().station, "Hostile One");
    EXPECT_NE(std::find(rows.status.begin(), rows.status.end(), "reconnecting in 1 s..."),
              rows.status.end());
    EXPECT_EQ(rows.status.back(), "playing");
    EXPECT_FALSE(e.audio->Reconnecting());
    EXPECT_EQ(reconnectingAtDrop, std::vector<bool>{true});
}

TEST(KeepsPlaying, AMountAnswering404IsTriedUntilItServesAgain) {
    HostileServer::Options o;
    o.notFoundFor = 5.0;
    HostileServer server(o);
    LiveEngine e(true);
    e.audio->PlayUrl(server.url("/missing-for-a-while"));
    ASSERT_TRUE(e.waitFor("Playing", 30s)) << e.joined();
    ASSERT_TRUE(waitUntil([&] { return e.count("Playing") >= 2; }, 60s)) << e.joined();
    EXPECT_GE(server.notFoundAnswers(), 2) << e.joined();
    EXPECT_GE(e.count("Failed"), 2) << e.joined();
    // The waits grow: the third countdown starts at 2 s (1.2 s rounded up).
    EXPECT_TRUE(e.has("Reconnecting 2")) << e.joined();
}

TEST(KeepsPlaying, StopEndsAReconnectAtOnce) {
    HostileServer::Options o;
    o.notFoundFor = 60.0;
    HostileServer server(o);
    LiveEngine e(true);
    e.audio->Reconnect.waits = {1500ms};
    e.audio->PlayUrl(server.url("/missing-for-a-while"));
    ASSERT_TRUE(e.waitFor("Playing", 30s)) << e.joined();
    ASSERT_TRUE(waitUntil([&] { return e.audio->Reconnecting(); }, 30s)) << e.joined();
    const int asked = server.connections();
    e.audio->Stop();
    EXPECT_FALSE(e.audio->Reconnecting());
    EXPECT_EQ(e.audio->Now().state, RadioState::Stopped);
    pump(2500ms);
    EXPECT_EQ(server.connections(), asked);
}

TEST(KeepsPlaying, AFirstOpenThatFailsIsNotRetried) {
    HostileServer server;
    LiveEngine e(true);
    e.audio->PlayUrl(server.url("/nothing-here"));
    ASSERT_TRUE(e.waitFor("Failed Couldn't open", 30s)) << e.joined();
    pump(1500ms);
    EXPECT_FALSE(e.audio->Reconnecting());
    EXPECT_EQ(e.count("Connecting"), 1) << e.joined();
}

// The pre-buffer wait looks at the buffer before it waits, and then waits for
// the stream's own changes: with no time-out to fall back on, a full buffer
// plays at once and a filling one (a server that sends 1 s at once, then
// paces) plays when it has filled.
TEST(KeepsPlaying, ThePrebufferWaitFollowsTheStreamNotAClock) {
    for (const double burst : {4.0, 1.0}) {
        IcyServer::Options o;
        o.burstSeconds = burst;
        IcyServer server(o);
        LiveEngine e;
        e.audio->PollInterval = std::chrono::hours(1);
        e.audio->PlayUrl(server.url("/stream"));
        EXPECT_TRUE(e.waitFor("Playing", 30s)) << "burst " << burst << ": " << e.joined();
        e.audio->Stop();
    }
}

TEST(KeepsPlaying, AShortStreamThatEndsPlaysAndStops) {
    HostileServer server;
    LiveEngine e;
    e.audio->PlayUrl(server.url("/tiny.mp3"));
    // The pre-buffer wait ends with the stream: what arrived plays, then the end.
    ASSERT_TRUE(e.waitFor("Stopped", 30s)) << e.joined();
    EXPECT_EQ(e.count("Playing"), 1) << e.joined();
}

TEST(KeepsPlaying, AConnectionThatSendsNothingMoreIsReported) {
    // Enough to know the format, too little to fill the pre-buffer.
    HostileServer::Options o;
    o.tinyBytes = 20000;
    HostileServer server(o);
    LiveEngine e;
    e.audio->PrebufferStallTimeout = 2s;
    const auto start = std::chrono::steady_clock::now();
    e.audio->PlayUrl(server.url("/tiny-open.mp3"));
    ASSERT_TRUE(e.waitFor("Failed Connection Timeout", 40s)) << e.joined();
    // Within the stall limit, long before the network time-out (10 s).
    EXPECT_LT(std::chrono::steady_clock::now() - start, 9s);
    EXPECT_GT(e.count("Buffering"), 0) << e.joined();
    EXPECT_EQ(e.count("Playing"), 0) << e.joined();
    EXPECT_EQ(e.audio->Stream(), 0u);
}

TEST(KeepsPlaying, PlaylistServersThatTrickleOrNeverAnswerFailWithinTheDeadline) {
    HostileServer::Options o;
    o.trickleEvery = 0.4;  // the whole playlist would take half a minute
    HostileServer server(o);
    for (const char* path : {"/trickle.pls", "/silent.pls"}) {
        LiveEngine e;
        e.audio->PlaylistDeadline = 2s;
        // The event loop keeps running throughout: a repeating timer never
        // waits anywhere near the fetch's length.
        QTimer ticker;
        auto last = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration longest{};
        int ticks = 0;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const auto now = std::chrono::steady_clock::now();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        ticker.start(20);
        const auto start = std::chrono::steady_clock::now();
        e.audio->PlayPlaylistUrl(server.url(path));
        ASSERT_TRUE(e.waitFor("Failed Connection Timeout", 20s)) << path << " " << e.joined();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, 1500ms) << path;
        EXPECT_LT(took, 10s) << path;
        EXPECT_GT(ticks, 20) << path;
        EXPECT_LT(longest, 1s) << path;
        EXPECT_EQ(e.joined(), "Connecting | Failed Connection Timeout") << path;
    }
}

TEST(KeepsPlaying, EveryFormatReportsPlayingWithItsStation) {
    IcyServer server;
    struct {
        const char* path;
        const char* station;  // the Station row after Playing
    } cases[] = {
        {"/stream", "44 kHz, Radio One"},
        {"/tone.ogg", "44 kHz"},
        {"/tone.aac", "48 kHz"},
    };
    for (const auto& c : cases) {
        LiveEngine e;
        RowsView rows;
        TVRadioStatus status(rows);
        status.Install(*e.audio);
        e.audio->PlayUrl(server.url(c.path));
        ASSERT_TRUE(e.waitFor("Playing", 30s)) << c.path << " " << e.joined();
        ASSERT_FALSE(rows.station.empty()) << c.path;
        EXPECT_EQ(rows.station.back(), c.station) << c.path;
        EXPECT_EQ(rows.status.back(), "playing") << c.path;
    }
}

TEST(KeepsPlaying, AnHlsStationIsPlayedFromItsOwnPlaylist) {
    // Six seconds of AAC in two-second segments, served from a folder.
    TempFolder dir("aerolune-hls");
    const std::string make =
        "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=6:sample_rate=44100 "
        "-ac 2 -c:a aac -b:a 96k -f hls -hls_time 2 -hls_list_size 0 '" +
        dir.folder() + "radio.m3u8'";
    ASSERT_EQ(std::system(make.c_str()), 0) << "ffmpeg could not make the HLS fixture";
    httplib::Server server;
    server.set_mount_point("/hls", dir.dir());
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread t([&] { server.listen_after_bind(); });
    waitUntil([&] { return server.is_running(); }, 5s);
    {
        LiveEngine e;
        RowsView rows;
        TVRadioStatus status(rows);
        status.Install(*e.audio);
        const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/hls/radio.m3u8";
        e.audio->PlayPlaylistUrl(url);
        ASSERT_TRUE(e.waitFor("Playing", 30s)) << e.joined();
        EXPECT_EQ(rows.station.back(), "44 kHz");
        EXPECT_EQ(rows.status.back(), "playing");
        EXPECT_EQ(e.audio->Now().url, url);
    }
    server.stop();
    t.join();
}

TEST(KeepsPlaying, WmaAfterAnMp3StationNeverShowsTheOldStation) {
    IcyServer server;
    LiveEngine e;
    RowsView rows;
    TVRadioStatus status(rows);
    status.Install(*e.audio);
    e.audio->PlayUrl(server.url("/stream"));
    ASSERT_TRUE(e.waitFor("Playing", 30s)) << e.joined();
    ASSERT_EQ(rows.station.back(), "44 kHz, Radio One");
    const std::size_t before = rows.station.size();
    e.audio->PlayUrl(server.url("/tone.wma"));
    ASSERT_TRUE(waitUntil([&] { return rows.station.back() == "44 kHz, WMA Station"; }, 30s))
        << rows.station.back();
    for (std::size_t i = before; i < rows.station.size(); ++i)
        EXPECT_EQ(rows.station[i].find("Radio One"), std::string::npos) << rows.station[i];
    EXPECT_EQ(e.audio->Now().station, "WMA Station");
}

// ---- a real Icecast -----------------------------------------------------------

// A free loopback port for a server in another process, taken below the
// range the system hands out for bind(0) and outgoing connections, so that no
// other test's socket can land on it between this check and the server's bind.
int serverPort() {
    int low = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low;
    const int first = std::max(1024, low - 12000);
    static std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<int> in(first, std::max(first, low - 1));
    for (int tries = 0; tries < 200; ++tries) {
        const int port = in(pick);
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool free = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (free) return port;
    }
    return 0;
}

int connectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends a request on a new connection and returns the start of the answer
// ("" without one within 2 s).
std::string askOnce(int port, const std::string& request, int* keepFd = nullptr) {
    const int fd = connectTo(port);
    if (fd < 0) return {};
    const timeval bound{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    char reply[256] = {};
    ssize_t got = -1;
    if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size()))
        got = read(fd, reply, sizeof reply - 1);
    if (keepFd && got > 0)
        *keepFd = fd;
    else
        close(fd);
    return got > 0 ? std::string(reply, static_cast<std::size_t>(got)) : std::string();
}

// icecast2 on a loopback port with a temporary configuration. A start that
// ends before it serves (its port taken after all) is tried again on another.
class Icecast {
  public:
    static constexpr const char* kBinary = "/usr/bin/icecast2";
    Icecast() : m_dir("aerolune-icecast") {
        std::filesystem::permissions(m_dir.dir(), std::filesystem::perms::all);
        for (int attempt = 0; attempt < 3 && !m_up; ++attempt) start();
    }
    ~Icecast() { stop(); }
    bool up() const { return m_up; }
    int port() const { return m_port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/live.mp3"; }
    // Whether the mount answers a listener: it can still be 404 for a moment
    // after its source was accepted.
    bool serves() const {
        return askOnce(m_port, "GET /live.mp3 HTTP/1.0\r\n\r\n").find(" 200 ") != std::string::npos;
    }
    // What went wrong, for a failed start: each attempt's end and icecast2's own words.
    std::string why() const {
        return m_failures + readFile(m_dir.folder() + "error.log") +
               readFile(m_dir.folder() + "output.log");
    }

  private:
    void start() {
        m_port = serverPort();
        const std::string config =
            "<icecast><limits><clients>20</clients><sources>2</sources>"
            "<source-timeout>5</source-timeout></limits>"
            "<authentication><source-password>srcpass</source-password>"
            "<admin-user>admin</admin-user><admin-password>adminpass</admin-password>"
            "</authentication><hostname>127.0.0.1</hostname>"
            "<listen-socket><port>" +
            std::to_string(m_port) +
            "</port><bind-address>127.0.0.1</bind-address></listen-socket>"
            "<fileserve>0</fileserve><paths><basedir>/usr/share/icecast2</basedir><logdir>" +
            m_dir.dir() +
            "</logdir><webroot>/usr/share/icecast2/web</webroot>"
            "<adminroot>/usr/share/icecast2/admin</adminroot></paths>"
            "<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog>"
            "<loglevel>2</loglevel></logging><security><chroot>0</chroot>" +
            // It refuses to run as root without another user to become.
            std::string(geteuid() == 0 ? "<changeowner><user>nobody</user><group>nogroup</group>"
                                         "</changeowner>"
                                       : "") +
            "</security></icecast>";
        const std::string file = m_dir.folder() + "icecast.xml";
        std::ofstream(file) << config;
        // posix_spawn, not fork: the child runs no code of this (threaded,
        // perhaps sanitized) process before icecast2 starts.
        const std::string output = m_dir.folder() + "output.log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const char* argv[] = {kBinary, "-c", file.c_str(), nullptr};
        const int spawned = posix_spawn(&m_pid, kBinary, &actions, nullptr,
                                        const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            m_pid = -1;
            m_failures += "posix_spawn: " + std::string(std::strerror(spawned)) + "\n";
            return;
        }
        // Up once it answers HTTP: it listens a while before it serves.
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < until) {
            m_up = askOnce(m_port, "GET / HTTP/1.0\r\n\r\n").rfind("HTTP/", 0) == 0;
            if (m_up) return;
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_failures +=
                    "icecast2 on port " + std::to_string(m_port) + " ended, " +
                    (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                       : "signal " + std::to_string(WTERMSIG(status))) +
                    "\n";
                m_pid = -1;
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
        m_failures += "icecast2 on port " + std::to_string(m_port) + " did not answer in 20 s\n";
        stop();
    }
    void stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    TempFolder m_dir;
    int m_port = 0;
    pid_t m_pid = -1;
    bool m_up = false;
    std::string m_failures;
};

// A source client: SOURCE with the fixture MP3, paced at its bit rate after
// a one-second burst, until stopped (which ends the mount's source).
class IcecastSource {
  public:
    explicit IcecastSource(int port) : m_mp3(readFile(fixtureDir() / "tone.mp3")) {
        const std::string head =
            "SOURCE /live.mp3 HTTP/1.0\r\nAuthorization: Basic c291cmNlOnNyY3Bhc3M=\r\n"
            "Content-Type: audio/mpeg\r\nice-name: Icy Test\r\n\r\n";
        m_accepted = askOnce(port, head, &m_fd).find(" 200 ") != std::string::npos;
        if (!m_accepted) return;
        m_thread = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            std::size_t sent = 0;
            while (!m_stop.load()) {
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (sent / 16000.0 > elapsed + 1.0) {
                    std::this_thread::sleep_for(20ms);
                    continue;
                }
                const std::size_t at = sent % m_mp3.size();
                const std::size_t n = std::min<std::size_t>(1600, m_mp3.size() - at);
                if (send(m_fd, m_mp3.data() + at, n, MSG_NOSIGNAL) <= 0) break;
                sent += n;
            }
        });
    }
    ~IcecastSource() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) close(m_fd);
    }
    bool accepted() const { return m_accepted; }

  private:
    std::string m_mp3;
    int m_fd = -1;
    bool m_accepted = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST(KeepsPlaying, ARealIcecastWhoseSourceStopsAndReturns) {
    if (!std::filesystem::exists(Icecast::kBinary))
        GTEST_SKIP() << "icecast2 is not installed (Debian package icecast2)";
    Icecast icecast;
    ASSERT_TRUE(icecast.up()) << "icecast2 did not start:\n" << icecast.why();
    // A busy icecast2 can refuse a source for a moment after it listens.
    std::unique_ptr<IcecastSource> source;
    const auto startSource = [&] {
        return waitUntil(
            [&] {
                source = std::make_unique<IcecastSource>(icecast.port());
                return source->accepted();
            },
            30s);
    };
    ASSERT_TRUE(startSource());
    ASSERT_TRUE(waitUntil([&] { return icecast.serves(); }, 10s));
    LiveEngine e(true);
    e.audio->Reconnect.waits = {500ms, 1s};
    e.audio->PlayUrl(icecast.url());
    ASSERT_TRUE(e.waitFor("Playing", 30s)) << e.joined();
    // The source goes away: the mount answers 404 until it is back.
    source.reset();
    ASSERT_TRUE(waitUntil([&] { return e.audio->Reconnecting(); }, 30s)) << e.joined();
    pump(3s);
    ASSERT_TRUE(startSource());
    ASSERT_TRUE(waitUntil([&] { return e.count("Playing") >= 2; }, 40s)) << e.joined();
    EXPECT_GE(e.count("Reconnecting 1"), 1) << e.joined();
    EXPECT_EQ(e.audio->Now().state, RadioState::Playing);
}

// ---- the terminal radio --------------------------------------------------------

TEST(KeepsPlayingTerminal, CtrlCTermAndHangUpEndItDuringAPlaylistFetch) {
    HostileServer server;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // The signal comes while the fetch of the silent playlist hangs.
        const ToolRun r = RunTool({server.url("/silent.pls"), "--audio-output", "null"},
                                  StopOnceShown("Status: connecting...", 1s, signal));
        EXPECT_EQ(r.status, 0) << "signal " << signal << ": " << r.out;
        // Within a second, with room for a loaded machine.
        EXPECT_LT(r.exitTook, 2500ms) << "signal " << signal;
        EXPECT_NE(r.out.find("Status: connecting..."), std::string::npos) << r.out;
    }
}

TEST(KeepsPlayingTerminal, ControlBytesOfTitlesNeverReachTheTerminal) {
    IcyServer::Options o;
    o.titles = {"Bell\x07 and \x1B[31mred", "Tab\there"};
    o.secondsPerTitle = 1.0;
    IcyServer server(o);
    // Runs until it has shown both titles.
    ToolStop bothShown;
    bothShown.when = [](const std::string& out) {
        return out.find("Song: Bell") != std::string::npos &&
               out.find("Song: Tab") != std::string::npos;
    };
    const ToolRun r = RunTool({server.url("/stream"), "--audio-output", "null"}, bothShown);
    EXPECT_NE(r.out.find("Song: Bell and [31mred"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Song: Tab here"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
    EXPECT_EQ(r.out.find('\t'), std::string::npos);
}

TEST(KeepsPlayingTerminal, NoReconnectEndsTheRunWhenTheStationDrops) {
    HostileServer server;
    const ToolRun r = RunTool(
        {server.url("/drop-once"), "--audio-output", "null", "--no-reconnect", "--seconds", "40"});
    ASSERT_LT(r.status, 128) << r.out;
    EXPECT_NE(r.out.find("Status: playing"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("reconnecting"), std::string::npos) << r.out;
    EXPECT_EQ(server.connections(), 1);
}

}  // namespace
