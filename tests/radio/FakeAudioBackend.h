// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted audio layer for the engine tests: each URL gets a script (open
// result, channel information, tag lists, buffer positions per poll); the test
// fires stall and metadata syncs from threads of its own, and reads back the
// calls the engine made.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/TVAudioBackend.h"

namespace aerolune::test {

struct Positions {
    std::uint32_t length, download, decode;
};

struct StreamScript {
    int openError = 0;   // != 0: the open fails with this code
    bool gated = false;  // the open blocks until Release(url)
    bool infoOk = true;
    platform::ChannelInfo info{44100, 2, 0, platform::kCtypeMp3, 0};
    std::map<std::uint32_t, std::string> tags;     // tag type -> raw list/text
    std::vector<Positions> polls{{1000, 800, 0}};  // one per poll; the last repeats
    std::uint32_t wmaPosition = 100;
    bool connected = true;  // false: the download has ended (kPosConnected is 0)
};

class FakeAudioBackend final : public platform::AudioBackend {
  public:
    std::uint32_t version = platform::kSupportedVersionHigh << 16;
    bool initOk = true;
    int initError = platform::kErrDevice;

    void Script(const std::string& url, StreamScript script);
    void Release(const std::string& url);
    // Fires a sync of the stream on a new thread and waits until the callback
    // has returned. For a stall the channel state is set first.
    void FireStall(platform::StreamHandle stream, std::uint32_t state);
    void FireMeta(platform::StreamHandle stream, const std::string& text);
    // As FireStall, but returns while the callback is still running inside
    // the library (in ChannelIsActive); a StreamFree meanwhile waits for the
    // callback to return, as a real library would. EndCallback joins it.
    void BeginStallCallback(platform::StreamHandle stream, std::uint32_t state);
    void EndCallback();

    std::vector<std::string> Calls();
    bool Called(const std::string& call);
    platform::StreamHandle HandleOf(const std::string& url);
    bool FreeTimedOut() const { return m_freeTimedOut; }

    // AudioBackend
    std::uint32_t GetVersion() override { return version; }
    bool Init(int, std::uint32_t, std::uint32_t) override;
    bool SetConfig(std::uint32_t option, std::uint32_t value) override;
    std::uint32_t PluginLoad(const std::string& file, std::uint32_t) override;
    platform::StreamHandle StreamCreateURL(const std::string& url, std::uint32_t, std::uint32_t,
                                           platform::StatusProc status) override;
    bool ChannelGetInfo(platform::StreamHandle stream, platform::ChannelInfo& info) override;
    std::optional<std::string> ChannelGetTags(platform::StreamHandle stream,
                                              std::uint32_t type) override;
    bool ChannelGetAttributes(platform::StreamHandle) override { return setError(0); }
    std::uint32_t StreamGetFilePosition(platform::StreamHandle stream, std::uint32_t mode) override;
    std::uint32_t ChannelSetSync(platform::StreamHandle stream, std::uint32_t type, std::uint64_t,
                                 platform::SyncProc proc) override;
    bool ChannelPlay(platform::StreamHandle stream, bool) override;
    std::uint32_t ChannelIsActive(platform::StreamHandle stream) override;
    bool StreamFree(platform::StreamHandle stream) override;
    bool SetVolume(std::uint32_t volume) override;
    int ErrorGetCode() override;
    void CancelOpens() override;

  private:
    struct Stream {
        std::string url;
        StreamScript script;
        std::size_t poll = 0;  // positions read so far (three per poll)
        std::uint32_t state = platform::kActivePaused;
        std::map<std::uint32_t, platform::SyncProc> syncs;
    };
    bool setError(int code);
    void record(const std::string& call);
    std::optional<platform::SyncProc> syncOf(platform::StreamHandle stream, std::uint32_t type);

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<std::string, StreamScript> m_scripts;
    std::map<std::string, bool> m_released;
    std::map<platform::StreamHandle, Stream> m_streams;
    std::map<std::string, platform::StreamHandle> m_handles;
    std::vector<std::string> m_calls;
    platform::StreamHandle m_next = 100;
    int m_callbacksRunning = 0;
    bool m_slowIsActive = false;
    bool m_inIsActive = false;
    bool m_freeTimedOut = false;
    bool m_cancelled = false;
    std::thread m_held;
};

}  // namespace aerolune::test
