// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loudness levelling and the equalizer, heard: loopback stations with the
// same material mastered at different loudness, played by the engine on the
// real libmpv layer into WAV files, and the files measured (EBU R128 through
// libebur128).
#include <ebur128.h>
#include <gtest/gtest.h>
#include <mpv/client.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "IcyServer.h"
#include "platform/audio/TVMpvAudio.h"
#include "platform/audio/TVSound.h"
#include "platform/mpv/MpvCore.h"
#include "radio/StationGains.h"
#include "tests/support/TempFolder.h"

using namespace aerolune;
using namespace aerolune::test;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = 44100;

// The same two-tone material at a peak amplitude, 128 kbit/s MP3 (raw frames).
// A second part from `stepAt` seconds is `stepDb` louder.
std::filesystem::path station(const std::string& name, double amplitude, double seconds,
                              double stepAt = 0, double stepDb = 0) {
    static TempFolder folder("aerolune-levels");
    const std::filesystem::path file = folder.folder() + name + ".mp3";
    if (std::filesystem::exists(file)) return file;
    // Commas inside the expression are escaped from the filter graph's parser.
    char expr[256];
    std::snprintf(expr, sizeof expr,
                  "%.5f*(1+%.5f*gte(t\\,%.2f))*(sin(2*PI*330*t)+0.7*sin(2*PI*495*t))", amplitude,
                  std::pow(10.0, stepDb / 20) - 1, stepAt);
    // The same in both channels (a mono source would be mixed down 3 dB).
    const std::string command = std::string("ffmpeg -loglevel error -y -f lavfi -i 'aevalsrc=") +
                                expr + "|" + expr + ":s=44100:d=" + std::to_string(seconds) +
                                "' -c:a libmp3lame -b:a 128k -write_xing 0 "
                                "-id3v2_version 0 -f mp3 '" +
                                file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return file;
}

// Peak amplitudes 15 dB apart: about -8.5 and -23.5 LUFS.
constexpr double kLoud = 0.334;
constexpr double kQuiet = 0.0594;

// A server whose stream is 30 s of the material at that amplitude.
IcyServer::Options serving(const std::string& name, double amplitude) {
    IcyServer::Options o;
    o.mp3 = station(name, amplitude, 30);
    return o;
}

struct Pcm {
    int channels = 2;
    std::vector<float> samples;  // interleaved
    double seconds() const { return static_cast<double>(samples.size()) / channels / kRate; }
};

// A WAV file as libmpv's pcm output writes it (16-bit or float), also one
// still being written (its sizes not yet filled in).
Pcm readWav(const std::string& path) {
    Pcm pcm;
    const std::string bytes = readFile(path);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0) return pcm;
    std::size_t at = 12;
    int format = 1, bits = 16;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        std::uint32_t size;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        at += 8;
        if (id == "fmt ") {
            std::uint16_t tag, chans, width;
            std::memcpy(&tag, bytes.data() + at, 2);
            std::memcpy(&chans, bytes.data() + at + 2, 2);
            std::memcpy(&width, bytes.data() + at + 14, 2);
            format = tag == 0xFFFE ? (width == 32 ? 3 : 1) : tag;
            pcm.channels = chans;
            bits = width;
        } else if (id == "data") {
            const std::size_t width = static_cast<std::size_t>(bits / 8);
            for (std::size_t i = at; i + width <= bytes.size(); i += width) {
                if (format == 3 && width == 4) {
                    float v;
                    std::memcpy(&v, bytes.data() + i, 4);
                    pcm.samples.push_back(v);
                } else {
                    std::int16_t v;
                    std::memcpy(&v, bytes.data() + i, 2);
                    pcm.samples.push_back(static_cast<float>(v) / 32768.0f);
                }
            }
            break;
        }
        at += size;
    }
    return pcm;
}

// The raw sample bytes of a WAV file's data chunk.
std::string wavData(const std::string& path) {
    const std::string bytes = readFile(path);
    const auto at = bytes.find("data");
    return at == std::string::npos ? std::string() : bytes.substr(at + 8);
}

// Loudness readings of the output: momentary (400 ms) or short-term (3 s),
// each ending at the given second.
double loudnessAt(const Pcm& pcm, double second, bool shortTerm = false) {
    const double window = shortTerm ? 3.0 : 0.4;
    const int mode = shortTerm ? EBUR128_MODE_S : EBUR128_MODE_M;
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(static_cast<unsigned>(pcm.channels), kRate, mode),
        [](ebur128_state* s) { ebur128_destroy(&s); });
    const auto end = static_cast<std::size_t>(second * kRate);
    const auto begin = static_cast<std::size_t>(std::max(0.0, second - window) * kRate);
    if (end * pcm.channels > pcm.samples.size()) return NAN;
    ebur128_add_frames_float(meter.get(), pcm.samples.data() + begin * pcm.channels, end - begin);
    double lufs = NAN;
    if (shortTerm)
        ebur128_loudness_shortterm(meter.get(), &lufs);
    else
        ebur128_loudness_momentary(meter.get(), &lufs);
    return lufs;
}

// One station played by an engine of its own into a WAV file.
struct Listener : EngineHarness {
    Listener(const std::string& wav, const std::string& gains, platform::SoundSettings sound)
        : EngineHarness(platform::CreateAudioBackend({platform::AudioOutput::Kind::Pcm, wav})),
          file(wav) {
        audio->GainFile = gains;
        audio->SetSound(sound);
        audio->Initialize();
    }
    double heardSeconds() const { return readWav(file).seconds(); }
    std::string file;
};

platform::SoundSettings levelling(bool on) {
    platform::SoundSettings s;
    s.levelling = on;
    return s;
}

// Plays each listener's station until every output holds `seconds`, then
// stops them (which keeps their gains) and returns what they wrote.
std::vector<Pcm> listen(std::vector<std::unique_ptr<Listener>>& listeners,
                        const std::vector<std::string>& urls, double seconds,
                        const std::function<void(double heard)>& during = nullptr) {
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->audio->PlayUrl(urls[i]);
    for (auto& l : listeners) EXPECT_TRUE(l->waitFor("Playing", 30s)) << l->joined();
    EXPECT_TRUE(waitUntil(
        [&] {
            double least = 1e9;
            for (auto& l : listeners) least = std::min(least, l->heardSeconds());
            if (during) during(least);
            return least >= seconds;
        },
        std::chrono::milliseconds(static_cast<int>(seconds * 1000) + 40000)));
    std::vector<Pcm> heard;
    for (auto& l : listeners) {
        l->audio->Stop();
        const std::string file = l->file;
        l.reset();  // the output file is complete once its engine is gone
        heard.push_back(readWav(file));
    }
    return heard;
}

TEST(RadioLevelling, StationsMasteredFifteenLuApartAreHeardAlike) {
    IcyServer loud(serving("loud", kLoud)), quiet(serving("quiet", kQuiet));
    TempFolder dir;
    const std::string quietGains = dir.folder() + "quiet-gains";
    std::vector<std::unique_ptr<Listener>> listeners;
    listeners.push_back(std::make_unique<Listener>(dir.folder() + "loud.wav",
                                                   dir.folder() + "loud-gains", levelling(true)));
    listeners.push_back(
        std::make_unique<Listener>(dir.folder() + "quiet.wav", quietGains, levelling(true)));
    const auto heard = listen(listeners, {loud.url("/stream"), quiet.url("/stream")}, 12);
    ASSERT_GE(heard[1].seconds(), 12);
    // Apart at the start, alike from 8 s on, both near the target.
    EXPECT_GT(loudnessAt(heard[0], 1) - loudnessAt(heard[1], 1), 10);
    for (double t = 8; t <= 12; t += 0.5) {
        const double a = loudnessAt(heard[0], t), b = loudnessAt(heard[1], t);
        EXPECT_NEAR(a, b, 2) << "at " << t << " s";
        EXPECT_NEAR(b, platform::kLevelTargetLufs, 2) << "at " << t << " s";
    }
    // The quiet station's gain is kept, and the next play starts at it.
    StationGains kept(quietGains);
    ASSERT_TRUE(kept.Get(quiet.url("/stream")));
    EXPECT_NEAR(*kept.Get(quiet.url("/stream")), 7.5, 1.5);
    std::vector<std::unique_ptr<Listener>> again;
    again.push_back(
        std::make_unique<Listener>(dir.folder() + "again.wav", quietGains, levelling(true)));
    const auto replay = listen(again, {quiet.url("/stream")}, 4);
    for (double t = 1; t <= 4; t += 0.5)
        EXPECT_NEAR(loudnessAt(replay[0], t), platform::kLevelTargetLufs, 2) << "at " << t << " s";
}

// What libmpv's decoder makes of the file, through the same output and
// nothing else.
std::string decoded(const std::filesystem::path& mp3, const std::string& wav) {
    auto handle = platform::mpv::Handle::Create({{"video", "no"}}, "pcm:" + wav);
    EXPECT_TRUE(handle);
    if (!handle) return {};
    const std::string path = mp3.string();
    const char* cmd[] = {"loadfile", path.c_str(), nullptr};
    mpv_command(handle->get(), cmd);
    for (;;) {
        mpv_event* e = mpv_wait_event(handle->get(), 10);
        if (e->event_id == MPV_EVENT_END_FILE || e->event_id == MPV_EVENT_NONE) break;
    }
    handle.reset();
    return wavData(wav);
}

TEST(RadioLevelling, OffLeavesTheDecodedSoundUntouched) {
    IcyServer loud(serving("loud", kLoud)), quiet(serving("quiet", kQuiet));
    TempFolder dir;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (const char* name : {"loud", "quiet"})
        listeners.push_back(std::make_unique<Listener>(dir.folder() + name + ".wav",
                                                       dir.folder() + "gains", levelling(false)));
    const auto heard = listen(listeners, {loud.url("/stream"), quiet.url("/stream")}, 6);
    for (double t = 2; t <= 6; t += 1)
        EXPECT_NEAR(loudnessAt(heard[0], t) - loudnessAt(heard[1], t), 15, 0.5) << t;
    // Bit for bit what the decoder gives without the program's filters.
    const std::string played = wavData(dir.folder() + "quiet.wav");
    const std::string plain = decoded(station("quiet", kQuiet, 30), dir.folder() + "plain.wav");
    ASSERT_GT(played.size(), 6u * kRate * 2);
    ASSERT_GE(plain.size(), played.size());
    EXPECT_TRUE(plain.compare(0, played.size(), played) == 0);
    // Nothing learned while off.
    EXPECT_EQ(StationGains(dir.folder() + "gains").Count(), 0u);
}

TEST(RadioLevelling, AStepInsideAStationKeepsItsDynamics) {
    IcyServer::Options o;
    // About -19 LUFS for 12 s, then 6 dB louder.
    o.mp3 = station("step", kQuiet * std::pow(10.0, 4.5 / 20), 20, 12, 6);
    IcyServer server(o);
    TempFolder dir;
    std::vector<std::unique_ptr<Listener>> listeners;
    listeners.push_back(std::make_unique<Listener>(dir.folder() + "step.wav",
                                                   dir.folder() + "gains", levelling(true)));
    const auto heard = listen(listeners, {server.url("/stream")}, 15.5);
    const double before = loudnessAt(heard[0], 12, true), after = loudnessAt(heard[0], 15, true);
    EXPECT_NEAR(before, platform::kLevelTargetLufs, 1.5);
    EXPECT_GE(after - before, 4.5);
    // The limiter keeps the louder part below its ceiling.
    float peak = 0;
    for (float v : heard[0].samples) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, platform::kLimiterCeiling + 0.01);
}

// The longest run of silent frames after the first half second, in seconds.
double longestGap(const Pcm& pcm) {
    std::size_t run = 0, longest = 0;
    const std::size_t frames = pcm.samples.size() / pcm.channels;
    for (std::size_t f = kRate / 2; f < frames; ++f) {
        bool silent = true;
        for (int c = 0; c < pcm.channels; ++c)
            if (std::abs(pcm.samples[f * pcm.channels + c]) > 1e-4f) silent = false;
        run = silent ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<double>(longest) / kRate;
}

TEST(RadioLevelling, EqualizerChangesAreHeardWithoutAGap) {
    IcyServer server(serving("quiet", kQuiet));
    TempFolder dir;
    // The 500 Hz band (the 495 Hz tone) up, then down.
    platform::SoundSettings up = levelling(false);
    up.bands[4] = 6;
    platform::SoundSettings down = up;
    down.bands[4] = -6;
    std::vector<std::unique_ptr<Listener>> listeners;
    listeners.push_back(
        std::make_unique<Listener>(dir.folder() + "eq.wav", dir.folder() + "gains", up));
    Listener* l = listeners.back().get();
    bool changed = false;
    const auto heard = listen(listeners, {server.url("/stream")}, 7, [&](double seconds) {
        if (!changed && seconds >= 3) {
            changed = true;
            l->audio->SetSound(down);
        }
    });
    ASSERT_TRUE(changed);
    EXPECT_LT(longestGap(heard[0]), 0.020);
    const double before = loudnessAt(heard[0], 2.5), after = loudnessAt(heard[0], 6.8);
    EXPECT_GT(before - after, 3) << before << " " << after;
}

}  // namespace
