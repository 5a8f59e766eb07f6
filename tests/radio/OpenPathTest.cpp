// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The open path of an http stream on the real libmpv audio layer: one request
// per open whatever the server answers, the status text of each answer, and
// the redirect rule (a public server may not send the stream to a local
// address). 127.0.0.2 stands in for a public address. Then the stream reader
// in play: woken for a batch of bytes, not for every packet.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "HostileServer.h"
#include "IcyServer.h"
#include "platform/audio/IcyStream.h"
#include "platform/audio/TVMpvAudio.h"
#include "radio/TVPlaylistFetch.h"

using namespace aerolune;
using namespace aerolune::test;
using namespace std::chrono_literals;

namespace {

using Answer = RawAnswerServer::Answer;
using Body = Answer::Body;

constexpr const char* kStandInPublic = "127.0.0.2";

bool standInCheck(const std::string& ip) {
    return ip != kStandInPublic && platform::IsLocalAddress(ip);
}

std::shared_ptr<platform::AudioBackend> backend(std::uint32_t timeoutMs = 10000) {
    platform::MpvBackendOptions options;
    options.isLocalAddress = standInCheck;
    auto b = platform::CreateMpvAudioBackend({platform::AudioOutput::Kind::Null, {}}, options);
    b->SetConfig(platform::kConfigNetTimeout, timeoutMs);
    return b;
}

struct Engine : EngineHarness {
    explicit Engine(std::shared_ptr<platform::AudioBackend> b) : EngineHarness(std::move(b)) {
        audio->Initialize();
    }
    // Plays the address until `event` or a failure; then gives a second
    // request (libmpv asking again) time to come.
    void open(const std::string& url, const std::string& event) {
        events.clear();
        audio->PlayUrl(url);
        waitUntil([&] { return has(event) || count("Failed") > 0; }, 30s);
        pump(700ms);
        audio->Stop();
    }
};

std::string manyIcyHeaders() {
    std::string head;
    for (int i = 0; head.size() < 110 * 1024; ++i)
        head += "\r\nicy-x-filler-" + std::to_string(i) + ": " + std::string(100, 'x');
    return head;
}

TEST(RadioOpenPath, OneRequestPerOpenAndTheStatusOfEachAnswer) {
    const std::string icyAudio = "icy-name:Raw One\r\ncontent-type:audio/mpeg";
    struct {
        const char* name;
        Answer answer;
        std::uint32_t timeoutMs;
        const char* event;  // the event the open ends with
    } cases[] = {
        {"ICY 200 OK with metadata",
         {"ICY 200 OK\r\n" + icyAudio + "\r\nicy-metaint:8192", Body::Tone, 8192},
         10000,
         "Title Raw Artist - Raw Song"},
        {"HTTP/1.0 200", {"HTTP/1.0 200 OK\r\n" + icyAudio, Body::Tone}, 10000, "Playing"},
        {"ICY 404", {"ICY 404 Resource Not Found", Body::None}, 10000, "Failed Couldn't open"},
        {"HTTP 404",
         {"HTTP/1.1 404 Not Found\r\nContent-Length: 0", Body::None},
         10000,
         "Failed Couldn't open"},
        {"HTTP 500",
         {"HTTP/1.0 500 Internal Server Error", Body::None},
         10000,
         "Failed Couldn't open"},
        {"headers, then silence",
         {"ICY 200 OK\r\n" + icyAudio + "\r\nicy-metaint:8192", Body::Silence},
         1500,
         "Failed Connection Timeout"},
        {"headers, then silence, without metadata",
         {"HTTP/1.0 200 OK\r\n" + icyAudio, Body::Silence},
         1500,
         "Failed Connection Timeout"},
        {"gzip-encoded audio",
         {"HTTP/1.0 200 OK\r\n" + icyAudio + "\r\nContent-Encoding: gzip", Body::Gzip},
         10000,
         "Playing"},
        {"110 KB of icy- headers",
         {"ICY 200 OK\r\n" + icyAudio + manyIcyHeaders(), Body::Tone},
         10000,
         "Playing"},
        {"200 with no body",
         {"HTTP/1.0 200 OK", Body::None},
         10000,
         "Failed Unsupported File Format"},
    };
    for (const auto& c : cases) {
        RawAnswerServer server([&](const std::string&) { return c.answer; });
        Engine e(backend(c.timeoutMs));
        e.open(server.url("/stream"), c.event);
        EXPECT_TRUE(e.has(c.event)) << "case: " << c.name << ": " << e.joined();
        EXPECT_EQ(e.count("Failed"), std::string(c.event).rfind("Failed", 0) == 0 ? 1 : 0)
            << "case: " << c.name << ": " << e.joined();
        EXPECT_EQ(server.gets(), 1) << "case: " << c.name;
    }
}

TEST(RadioOpenPath, LargeIcyHeadersAreCapped) {
    RawAnswerServer server([](const std::string&) {
        return Answer{"ICY 200 OK\r\nicy-name:Raw One\r\ncontent-type:audio/mpeg" +
                          manyIcyHeaders() + "\r\nicy-genre:Late",
                      Body::Tone};
    });
    auto b = backend();
    const platform::StreamHandle h = b->StreamCreateURL(server.url("/stream"), 0, 0, {});
    ASSERT_NE(h, 0u) << b->ErrorGetCode();
    const auto tags = b->ChannelGetTags(h, platform::kTagIcy);
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->rfind("icy-name:Raw One", 0), 0u);
    EXPECT_LT(tags->size(), 16u * 1024);  // of the 110 KB sent
    b->StreamFree(h);
}

TEST(RadioOpenPath, RedirectsFromPublicToLocalAddressesAreRefused) {
    // The station's own server on a local address: plays wherever it sends.
    RawAnswerServer local([&](const std::string& path) {
        if (path == "/hop")
            return Answer{"HTTP/1.1 302 Found\r\nLocation: /stream\r\nContent-Length: 0"};
        return Answer{"ICY 200 OK\r\nicy-name:Local\r\ncontent-type:audio/mpeg", Body::Tone};
    });
    RawAnswerServer stream(
        [](const std::string&) {
            return Answer{"ICY 200 OK\r\nicy-name:Public\r\ncontent-type:audio/mpeg", Body::Tone};
        },
        kStandInPublic);
    RawAnswerServer redirector(
        [&](const std::string& path) {
            if (path == "/list.m3u")  // a playlist that libmpv opens, its entry on a local address
                return Answer{"HTTP/1.0 200 OK\r\nContent-Type: audio/x-mpegurl", Body::None, 0,
                              "#EXTM3U\n" + local.url("/stream") + "\n"};
            const std::string to = path == "/to-private"    ? "http://10.0.0.1:8000/stream"
                                   : path == "/to-loopback" ? local.url("/stream")
                                                            : stream.url("/stream");
            return Answer{"HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0"};
        },
        kStandInPublic);
    struct {
        const char* name;
        std::string url;
        const char* event;
    } cases[] = {
        {"public to private", redirector.url("/to-private"), "Failed Couldn't open"},
        {"public to loopback", redirector.url("/to-loopback"), "Failed Couldn't open"},
        {"public to public", redirector.url("/to-public"), "Playing"},
        {"public playlist, local entry", redirector.url("/list.m3u"), "Failed Couldn't open"},
        {"local to local", local.url("/hop"), "Playing"},
    };
    Engine e(backend());
    for (const auto& c : cases) {
        e.open(c.url, c.event);
        EXPECT_TRUE(e.has(c.event)) << "case: " << c.name << ": " << e.joined();
    }
    // The refused redirects and the entry never reached the local server:
    // only the hop and its stream did.
    EXPECT_EQ(local.gets(), 2);
    EXPECT_EQ(stream.gets(), 1);
}

TEST(RadioOpenPath, PlaylistFetchRefusesRedirectsFromPublicToLocal) {
    RawAnswerServer local([](const std::string&) {
        return Answer{"HTTP/1.0 200 OK\r\nContent-Type: audio/x-mpegurl\r\nContent-Length: 12",
                      Body::None};
    });
    RawAnswerServer redirector(
        [&](const std::string& path) {
            const std::string to =
                path == "/to-private" ? "http://169.254.169.254/list.m3u" : local.url("/list.m3u");
            return Answer{"HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0"};
        },
        kStandInPublic);
    for (const char* path : {"/to-private", "/to-loopback"}) {
        TVPlaylistFetch fetch(standInCheck);
        const auto result = fetch.Run(redirector.url(path), 10s, 64 * 1024);
        EXPECT_EQ(result.kind, PlaylistFetchResult::Kind::Failed) << path << ": " << result.error;
    }
    EXPECT_EQ(local.gets(), 0);
    // From a local address the same redirect is followed.
    TVPlaylistFetch fetch(standInCheck);
    RawAnswerServer localRedirector([&](const std::string&) {
        return Answer{"HTTP/1.1 302 Found\r\nLocation: " + local.url("/list.m3u") +
                      "\r\nContent-Length: 0"};
    });
    fetch.Run(localRedirector.url("/list.m3u"), 10s, 64 * 1024);
    EXPECT_EQ(local.gets(), 1);
}

}  // namespace

TEST(RadioOpenPath, InPlayTheReaderTakesTheStreamInBatches) {
    // The server writes a tenth of a second (1600 bytes) at a time.
    IcyServer server;
    std::atomic<int> titles{0};
    platform::IcyConnection icy(server.url("/stream"), 10s, {},
                                [&](const std::string&) { ++titles; });
    ASSERT_EQ(icy.Connect(), platform::IcyConnection::Outcome::Ours);
    std::vector<char> buf(1 << 20);
    // Once the burst is taken and the mark is set (wake for 4000 bytes),
    // each read gives at least a quarter of a second's worth, less the few
    // bytes of a metadata block, where it would give a packet's.
    auto reads = [&](int n) {
        std::vector<std::int64_t> sizes;
        for (int i = 0; i < n; ++i) sizes.push_back(icy.Read(buf.data(), buf.size()));
        return sizes;
    };
    reads(3);
    icy.WakeFor(4000);
    reads(2);  // what came in before the mark took effect
    for (const auto n : reads(6)) EXPECT_GE(n, 3500);
    EXPECT_GT(titles.load(), 0);  // the metadata blocks are still read
    icy.Stop();
}
