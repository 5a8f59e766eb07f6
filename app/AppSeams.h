// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The players and services the main window drives, as small interfaces.
//
// The main window owns one of each and calls them on the UI thread only. The
// application wires the real implementations (BuildBackends in Backends.cpp);
// tests pass fakes. A missing TV or trailer player is simply absent: Play on
// that tab shows the "choose" text and Stop skips it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/TVArrUnit.h"
#include "platform/audio/TVAudioBackend.h"
#include "platform/audio/TVSound.h"
#include "radio/SongRecorder.h"
#include "radio/TVAudioParsers.h"
#include "radio/TVRadioEvents.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace aerolune {

// The radio stream engine as the window uses it. Events arrive on the UI
// thread at the listeners added here (radio/TVRadioEvents.h: the raw events
// and a "now playing" view; records belong to the sender).
class RadioEngine {
  public:
    virtual ~RadioEngine() = default;
    // Binds the engine to the main window and opens the audio output. May end
    // the process (with a message) when no output can be opened.
    virtual void Initialize(QWidget* window) = 0;
    virtual RadioListenerId AddListener(RadioListener listener) = 0;
    virtual void RemoveListener(RadioListenerId id) = 0;
    // The station now playing, as the events so far tell it.
    virtual NowPlaying Now() const = 0;
    // How titles that are not UTF-8 are read (the next station played).
    virtual void SetTitleCodePage(TitleCodePage page) = 0;
    // Whether a station that drops is reconnected by itself.
    virtual void SetReconnect(bool on) = 0;
    // A station that dropped is being reconnected (asked by listeners of its
    // Stopped and Failed events: the decision is made before they run).
    virtual bool Reconnecting() const { return false; }
    virtual void PlayUrl(const std::string& url) = 0;
    virtual void PlayPlaylistUrl(const std::string& url) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(int volume) = 0;
    // What is kept of the station now playing, for saving its songs
    // (nullptr: an engine that keeps nothing), and what runs just before the
    // engine lets go of it (Stop, another station, a reconnect).
    virtual KeptAudio* Songs() { return nullptr; }
    virtual void SetBeforeRelease(std::function<void()> /*run*/) {}
    // ---- pause and rewind on what was kept (none without it) ----
    // What is kept of the stations played from now on.
    virtual void SetKeep(const platform::KeepPolicy& /*policy*/) {}
    virtual bool Pause() { return false; }
    virtual bool Resume() { return false; }
    virtual bool SeekBy(double /*seconds*/) { return false; }
    virtual bool SeekTo(double /*time*/) { return false; }
    virtual bool GoLive() { return false; }
    virtual std::optional<platform::KeptRange> Kept() const { return std::nullopt; }
    // Loudness levelling and the equalizer, at once.
    virtual void SetSound(const platform::SoundSettings& /*settings*/) {}
};

// The TV tab: catalogue (tree and list published by the window) and the
// embedded media player.
class TelevisionHost {
  public:
    virtual ~TelevisionHost() = default;
    // Builds the TV catalogue into the published tree (first call only).
    virtual void TelevisionInit() = 0;
    // Lists the channels of a tree node.
    virtual void TelevisionTreeViewChange(QTreeWidgetItem* node) = 0;
    // The player widget placed on the TV tab (owned by the host until placed).
    virtual QWidget* PlayerWidget() = 0;
    // The player can play (a usable video backend).
    virtual bool Usable() = 0;
    // Tells the user the player is missing or too old (modal).
    virtual void ShowOldVersionDialog() = 0;
    virtual void SetUrl(const std::string& url) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // The player's panel changed size (called about 100 ms later).
    virtual void UpdatePosition() {}
    // The player's events: its play state changed; it queued an error.
    virtual void SetEventHandlers(std::function<void()> playStateChange,
                                  std::function<void()> error) = 0;
    // The player's status text and its error queue.
    virtual std::string Status() = 0;
    virtual int ErrorCount() = 0;
    virtual std::string ErrorDescription(int index) = 0;
    // Pause and rewind on what the player kept of a live stream (none by
    // default).
    virtual void SetPaused(bool /*paused*/) {}
    virtual bool SeekTo(double /*time*/) { return false; }
    virtual std::optional<platform::KeptRange> Kept() { return std::nullopt; }
};

// The Movie Trailers tab: catalogue and trailer page.
class TrailerHost {
  public:
    virtual ~TrailerHost() = default;
    // Builds the trailer catalogue (first call only); the page exists after it.
    virtual void MovieTrailersInit() = 0;
    virtual void MovieTrailersTreeViewChange(QTreeWidgetItem* node) = 0;
    // The browser widget placed on the trailer tab.
    virtual QWidget* BrowserWidget() = 0;
    // The trailer page exists (the tab has been shown once).
    virtual bool PageExists() = 0;
    virtual void SetUrl(const std::string& url) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void UpdatePosition() {}
};

// The alarm's built-in tone: loops until stopped, at a volume of its own
// (the radio's engine is silent meanwhile).
class AlarmSound {
  public:
    virtual ~AlarmSound() = default;
    // False when it cannot be played.
    virtual bool Play(int volume) = 0;
    virtual void SetVolume(int volume) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};

// What the TV and trailer tabs are built on: made by the main window's
// initialisation once its catalogue container and controls exist.
struct VideoContext {
    TVArr* televisionCatalogue = nullptr;
    QTreeWidget* televisionTree = nullptr;
    QTreeWidget* televisionList = nullptr;
    QTreeWidget* trailersTree = nullptr;
    QTreeWidget* trailersList = nullptr;
    QWidget* window = nullptr;
    // The window's ControlStatusCaption.
    std::function<void(const std::string&)> statusCaption;
    // The window's Stop command (the player's error handling runs it).
    std::function<void()> stopAll;
};

// Everything the main window is wired to.
struct Backends {
    std::unique_ptr<RadioEngine> radio;
    // Either may be empty: that tab then has no player.
    std::function<std::unique_ptr<TelevisionHost>(const VideoContext&)> television;
    std::function<std::unique_ptr<TrailerHost>(const VideoContext&)> trailers;
    // Start-up check-in with the web service; may end the process.
    std::function<void()> checkIn;
    // The alarm's tone (may be empty: the alarm then has its station only).
    std::unique_ptr<AlarmSound> alarmTone;
};

}  // namespace aerolune
