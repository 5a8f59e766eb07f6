// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound processing of the libmpv audio layer (see TVSound.h): the filter
// chain each stream starts with, and one thread that levels the playing
// streams. Every 200 ms it reads the loudness the chain's meter reports
// (af-metadata) and the time of what is heard, and moves the stream's gain
// with the volume filter's own command (af-command): no gap, no new chain. A
// change of the equalizer's bands is one command too (the FIR equalizer's
// curve); only switching levelling or the whole equalizer on or off sets a
// new chain.
//
// Threads: every call may come from any thread. The handle access a stream
// is added with is called without this object's lock held, so the stream's
// end may wait for a running access.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/TVAudioBackend.h"
#include "platform/audio/TVSound.h"

struct mpv_handle;

namespace aerolune::platform {

// Calls the function with the stream's mpv handle while the handle cannot be
// destroyed; false when the stream has no handle any more.
using HandleAccess = std::function<bool(const std::function<void(mpv_handle*)>&)>;

class MpvSound {
  public:
    MpvSound();
    ~MpvSound();
    MpvSound(const MpvSound&) = delete;
    MpvSound& operator=(const MpvSound&) = delete;

    SoundSettings Settings() const;
    // Applies to every stream from now on, to those playing at once.
    void SetSettings(const SoundSettings& settings);
    // The gain the next stream of this address starts at; nothing: none.
    void SetStartGain(const std::string& url, std::optional<double> gainDb);
    // The "af" text for a new stream of the address.
    std::string StartChain(const std::string& url) const;
    // A stream that plays (opened with StartChain(url)) and its handle.
    void Add(StreamHandle stream, const std::string& url, HandleAccess access);
    // Before the stream's handle goes.
    void Remove(StreamHandle stream);
    std::optional<StreamLevel> Level(StreamHandle stream) const;

  private:
    struct Stream;
    std::optional<double> startGain(const std::string& url) const;
    void run();
    void level(Stream& stream);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    SoundSettings m_settings;
    std::map<std::string, double> m_startGains;  // by address without its scheme
    std::map<StreamHandle, std::shared_ptr<Stream>> m_streams;
    std::thread m_thread;
};

}  // namespace aerolune::platform
