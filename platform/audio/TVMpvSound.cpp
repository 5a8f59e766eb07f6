// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/audio/TVMpvSound.h"

#include <mpv/client.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/mpv/MpvCore.h"

namespace aerolune::platform {

namespace {

namespace prop = mpv::prop;

// Half the meter's momentary window: every block of audio is read.
constexpr auto kTick = std::chrono::milliseconds(200);
// Gain changes smaller than this are not sent.
constexpr double kGainResolutionDb = 0.05;
// The gain is sent again after this much audio even when unchanged: a chain
// that libmpv made anew (a new audio format) starts from its text's gain.
constexpr double kResendSeconds = 2;
// Start gains kept for addresses about to be opened.
constexpr std::size_t kStartGainsKept = 16;

std::string withoutScheme(const std::string& url) {
    const auto at = url.find("://");
    return at == std::string::npos ? url : url.substr(at + 3);
}

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Sends a command to the chain's graph. libmpv 0.35 passes it to every filter
// of the graph and reports a failure when any of them (its buffer ends
// included) does not know the command, so the result says nothing: the one
// filter that knows it has taken it.
void filterCommand(mpv_handle* mpv, const char* command, const std::string& argument) {
    const char* args[] = {"af-command", kSoundLabel, command, argument.c_str(), nullptr};
    mpv_command(mpv, args);
}

}  // namespace

struct MpvSound::Stream {
    HandleAccess access;
    SoundSettings settings;
    LoudnessLeveller leveller;
    double applied = 0;    // the gain the chain has
    double lastPts = -1;   // of the last reading
    double sinceSent = 0;  // audio seconds since the gain was last sent
};

MpvSound::MpvSound() : m_thread([this] { run(); }) {}

MpvSound::~MpvSound() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

SoundSettings MpvSound::Settings() const {
    std::lock_guard lock(m_mutex);
    return m_settings;
}

void MpvSound::SetSettings(const SoundSettings& wanted) {
    SoundSettings settings = wanted;
    for (double& g : settings.bands) g = ClampBandGain(g);
    std::vector<std::shared_ptr<Stream>> streams;
    {
        std::lock_guard lock(m_mutex);
        m_settings = settings;
        for (const auto& [handle, s] : m_streams) streams.push_back(s);
    }
    for (const auto& s : streams) {
        SoundSettings from;
        double gain;
        {
            std::lock_guard lock(m_mutex);
            from = s->settings;
            s->settings = settings;
            if (!from.levelling && settings.levelling) {
                // Measured afresh from the gain it had when levelling stopped.
                s->leveller = LoudnessLeveller(s->leveller.MeasuredSeconds() > 0
                                                   ? std::optional<double>(s->applied)
                                                   : std::nullopt);
                s->applied = s->leveller.GainDb();
                s->lastPts = -1;
            }
            gain = s->applied;
        }
        s->access([&](mpv_handle* mpv) {
            if (ChainChanges(from, settings)) {
                const std::string chain = SoundFilterChain(settings, gain);
                mpv_set_property_string(mpv, prop::kAf, chain.c_str());
                return;
            }
            if (from.bands != settings.bands)
                filterCommand(mpv, kEqualizerCommand, EqualizerCurve(settings.bands));
        });
    }
    m_wake.notify_all();
}

void MpvSound::SetStartGain(const std::string& url, std::optional<double> gainDb) {
    std::lock_guard lock(m_mutex);
    const std::string key = withoutScheme(url);
    m_startGains.erase(key);
    if (!gainDb || !std::isfinite(*gainDb)) return;
    if (m_startGains.size() >= kStartGainsKept) m_startGains.erase(m_startGains.begin());
    m_startGains.emplace(key, *gainDb);
}

std::optional<double> MpvSound::startGain(const std::string& url) const {
    auto it = m_startGains.find(withoutScheme(url));
    if (it == m_startGains.end()) return std::nullopt;
    return it->second;
}

std::string MpvSound::StartChain(const std::string& url) const {
    std::lock_guard lock(m_mutex);
    return SoundFilterChain(m_settings, LoudnessLeveller(startGain(url)).GainDb());
}

void MpvSound::Add(StreamHandle stream, const std::string& url, HandleAccess access) {
    auto s = std::make_shared<Stream>();
    s->access = std::move(access);
    {
        std::lock_guard lock(m_mutex);
        s->settings = m_settings;
        s->leveller = LoudnessLeveller(startGain(url));
        s->applied = s->leveller.GainDb();
        m_streams[stream] = std::move(s);
    }
    m_wake.notify_all();
}

void MpvSound::Remove(StreamHandle stream) {
    std::lock_guard lock(m_mutex);
    m_streams.erase(stream);
}

std::optional<StreamLevel> MpvSound::Level(StreamHandle stream) const {
    std::lock_guard lock(m_mutex);
    auto it = m_streams.find(stream);
    if (it == m_streams.end() || !it->second->settings.levelling) return std::nullopt;
    return StreamLevel{it->second->applied, it->second->leveller.MeasuredSeconds()};
}

void MpvSound::run() {
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        const bool any = [&] {
            for (const auto& [handle, s] : m_streams)
                if (s->settings.levelling) return true;
            return false;
        }();
        if (any)
            m_wake.wait_for(lock, kTick);
        else
            m_wake.wait(lock);  // woken by a new stream or new settings
        if (m_quit) break;
        std::vector<std::shared_ptr<Stream>> streams;
        for (const auto& [handle, s] : m_streams)
            if (s->settings.levelling) streams.push_back(s);
        lock.unlock();
        for (const auto& s : streams) level(*s);
        lock.lock();
    }
}

void MpvSound::level(Stream& s) {
    // The meter's whole map: libmpv 0.35 fails on a key's own property path.
    const std::string meter = std::string(prop::kAfMetadata) + "/" + kSoundLabel;
    std::optional<double> momentary, pts;
    s.access([&](mpv_handle* mpv) {
        double heard = 0;
        if (mpv_get_property(mpv, prop::kAudioPts, MPV_FORMAT_DOUBLE, &heard) >= 0) pts = heard;
        mpv_node node{};
        if (mpv_get_property(mpv, meter.c_str(), MPV_FORMAT_NODE, &node) < 0) return;
        if (node.format == MPV_FORMAT_NODE_MAP)
            for (int i = 0; i < node.u.list->num; ++i)
                if (std::strcmp(node.u.list->keys[i], "lavfi.r128.M") == 0 &&
                    node.u.list->values[i].format == MPV_FORMAT_STRING) {
                    const char* text = node.u.list->values[i].u.string;
                    char* end = nullptr;
                    const double value = std::strtod(text, &end);
                    if (end != text) momentary = value;
                }
        mpv_free_node_contents(&node);
    });
    if (!momentary) return;  // the meter has no reading yet
    if (!pts) pts = 0;       // nothing decoded for the output yet
    bool send = false;
    double gain;
    {
        std::lock_guard lock(m_mutex);
        if (!s.settings.levelling) return;
        const double seconds = s.lastPts >= 0 && *pts >= s.lastPts ? *pts - s.lastPts : 0;
        s.lastPts = *pts;
        gain = s.leveller.Add(*momentary, seconds);
        s.sinceSent += seconds;
        if (std::abs(gain - s.applied) >= kGainResolutionDb || s.sinceSent >= kResendSeconds) {
            s.applied = gain;
            s.sinceSent = 0;
            send = true;
        }
    }
    if (send)
        s.access([&](mpv_handle* mpv) { filterCommand(mpv, kGainCommand, fixed(gain) + "dB"); });
}

}  // namespace aerolune::platform
