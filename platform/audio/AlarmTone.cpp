// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/audio/AlarmTone.h"

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/mpv/MpvCore.h"

namespace aerolune::platform {

namespace {

constexpr const char* kToneProtocol = "aerolunetone";
constexpr size_t kWavHeader = 44;
// What the player may read ahead of the clock.
constexpr double kReadAheadSeconds = 1;

// The tone as an endless stream: the header once (its lengths the largest a
// WAV can name), then the samples over and over, handed out no faster than
// they play. A file output writes as fast as it is fed; paced like this, its
// time stays the clock's, as a device's would.
class ToneStream {
  public:
    explicit ToneStream(std::string_view wav) : m_wav(wav) {
        m_header.assign(wav.substr(0, kWavHeader));
        const std::uint32_t most = 0xFFFFFFF0u;
        std::memcpy(m_header.data() + 4, &most, 4);
        std::memcpy(m_header.data() + 40, &most, 4);
        std::uint32_t byteRate = 0;
        std::memcpy(&byteRate, wav.data() + 28, 4);
        m_byteRate = byteRate;
        m_start = std::chrono::steady_clock::now();
    }

    std::int64_t Read(char* buffer, std::uint64_t size) {
        std::unique_lock lock(m_mutex);
        if (m_sent < kWavHeader) {
            const size_t n = std::min<size_t>(size, kWavHeader - m_sent);
            std::memcpy(buffer, m_header.data() + m_sent, n);
            m_sent += n;
            return static_cast<std::int64_t>(n);
        }
        // Wait until the clock allows some more.
        size_t allowed = 0;
        while (!m_cancelled) {
            const double played =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
            const auto due = static_cast<std::uint64_t>((played + kReadAheadSeconds) * m_byteRate);
            const std::uint64_t given = m_sent - kWavHeader;
            if (due > given) {
                allowed = static_cast<size_t>(std::min<std::uint64_t>(due - given, size));
                break;
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(50));
        }
        if (m_cancelled) return -1;
        allowed &= ~static_cast<size_t>(1);  // whole samples
        if (allowed == 0) allowed = std::min<size_t>(2, size);
        const std::string_view pcm = m_wav.substr(kWavHeader);
        size_t done = 0;
        while (done < allowed) {
            const size_t at = (m_sent - kWavHeader) % pcm.size();
            const size_t n = std::min(allowed - done, pcm.size() - at);
            std::memcpy(buffer + done, pcm.data() + at, n);
            done += n;
            m_sent += n;
        }
        return static_cast<std::int64_t>(done);
    }

    void Cancel() {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        m_wake.notify_all();
    }

  private:
    std::string_view m_wav;
    std::string m_header;
    std::uint64_t m_byteRate = 44100;
    std::chrono::steady_clock::time_point m_start;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::uint64_t m_sent = 0;
    bool m_cancelled = false;
};

}  // namespace

struct AlarmTonePlayer::State {
    // Outlives the handle (declared first, destroyed last): libmpv may
    // still read or close the stream while the handle is destroyed.
    std::unique_ptr<ToneStream> stream;
    std::unique_ptr<mpv::Handle> handle;

    static int open(void* self, char*, mpv_stream_cb_info* info) {
        auto* state = static_cast<State*>(self);
        if (!state->stream) return MPV_ERROR_LOADING_FAILED;
        info->cookie = state->stream.get();
        info->read_fn = [](void* cookie, char* buffer, std::uint64_t size) {
            return static_cast<ToneStream*>(cookie)->Read(buffer, size);
        };
        info->seek_fn = nullptr;
        info->size_fn = nullptr;
        info->close_fn = [](void*) {};
        info->cancel_fn = [](void* cookie) { static_cast<ToneStream*>(cookie)->Cancel(); };
        return 0;
    }
};

AlarmTonePlayer::AlarmTonePlayer(AudioOutput output) : m_output(std::move(output)) {}

AlarmTonePlayer::~AlarmTonePlayer() {
    Stop();
}

bool AlarmTonePlayer::Start(int volume) {
    if (m_state) {
        SetVolume(volume);
        return true;
    }
    // A file output gets a file of its own beside the radio's.
    AudioOutput own = m_output;
    if (own.kind == AudioOutput::Kind::Pcm) own.file += ".tone.wav";
    auto state = std::make_unique<State>();
    state->stream = std::make_unique<ToneStream>(AlarmToneWav());
    state->handle =
        mpv::Handle::Create({{"video", "no"},
                             {"audio-display", "no"},
                             {"cache", "no"},
                             // It is a WAV file: nothing to probe.
                             {"demuxer-lavf-format", "wav"},
                             {mpv::prop::kVolume, std::to_string(std::clamp(volume, 0, 100))}},
                            MpvAudioOutput(own));
    if (!state->handle) return false;
    mpv_handle* mpv = state->handle->get();
    if (mpv_stream_cb_add_ro(mpv, kToneProtocol, state.get(), &State::open) < 0) return false;
    const std::string url = std::string(kToneProtocol) + "://alarm";
    const char* cmd[] = {"loadfile", url.c_str(), nullptr};
    if (mpv_command(mpv, cmd) < 0) return false;
    m_state = std::move(state);
    return true;
}

void AlarmTonePlayer::SetVolume(int volume) {
    if (!m_state) return;
    double value = std::clamp(volume, 0, 100);
    mpv_set_property(m_state->handle->get(), mpv::prop::kVolume, MPV_FORMAT_DOUBLE, &value);
}

void AlarmTonePlayer::Stop() {
    if (!m_state) return;
    m_state->stream->Cancel();
    m_state->handle.reset();
    m_state.reset();
}

bool AlarmTonePlayer::Playing() const {
    return m_state != nullptr;
}

}  // namespace aerolune::platform
