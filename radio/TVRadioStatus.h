// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the radio's status list shows: the texts of the Status, Station and
// Song rows for each engine event. Presentation logic only (no widgets, no
// Qt), shared by the main window and the terminal radio.
//
// Use either the text functions directly, or TVRadioStatus, which keeps the
// last stream information record and writes the rows through a TVRadioView
// that the caller implements (the main window: its caption setters and tray).
// UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/TVArrUnit.h"
#include "radio/TVRadioEvents.h"

namespace aerolune {

class TVAudio;

// Status row texts.
inline constexpr const char* kStatusConnecting = "connecting...";
inline constexpr const char* kStatusPlaying = "playing";
inline constexpr const char* kStatusWaiting = "waiting..";
inline constexpr const char* kStatusStopped = "stopped";
inline constexpr const char* kStatusPaused = "paused";
// A pause longer than what is kept: playback goes on from its oldest moment.
inline constexpr const char* kStatusResumedOldest =
    "paused too long: playing from the oldest kept moment";
// A station back after a drop: "live again: 0:12 missed".
std::string RadioRejoinedText(TVArr* record);
// "reconnecting in 4 s..." for the record's "seconds".
std::string RadioReconnectingText(TVArr* record);
// The title of the song balloon.
inline constexpr const char* kSongBalloonTitle = "Aerolune Playing Now:";

// "buffering... 37%" for the record's "position" (nullptr: "buffering... %").
std::string RadioBufferingText(TVArr* record);
// The record's "error" text, unchanged (may be empty; nullptr gives "").
std::string RadioErrorText(TVArr* record);
// The Station row for a stream information record: "44 kHz, Radio One",
// "44 kHz" without a station, the station alone without a frequency above 0,
// "" for nullptr.
std::string RadioStationText(TVArr* streamInfo);
// The Song row: the record's "title" (may be empty).
std::string RadioSongText(TVArr* record);

// True when the option "optShowSongNameInTrayRadioBox" of the configuration
// store's "options" is the number 1.
bool SongBalloonOptionOn();

// Where the rows are written. The Status row is written only when its text
// differs from the one shown (the buffering events come every 100 ms); that
// comparison is the view's, as it owns the row.
class TVRadioView {
  public:
    virtual ~TVRadioView() = default;
    virtual void ControlStatusCaption(const std::string& text) = 0;
    virtual void ControlStationCaption(const std::string& text) = 0;
    virtual void ControlSongCaption(const std::string& text) = 0;
    // A new song (only when the tray option is on); default: nothing.
    virtual void ShowSongBalloon(const std::string& /*title*/, const std::string& /*text*/) {}
};

// The event handlers, writing to a view: one listener of the engine. The
// window, the terminal radio and the tests all show the rows through it.
class TVRadioStatus {
  public:
    explicit TVRadioStatus(TVRadioView& view) : m_view(view) {}

    // Adds this object as a listener of the engine (remove it with the id
    // before this object goes, when the engine outlives it).
    RadioListenerId Install(TVAudio& audio);
    // The listener itself, for any engine seam.
    RadioListener Listener();
    // Shows one event.
    void OnEvent(const RadioEvent& event);

    void RadioStreamInfo(std::unique_ptr<TVArr> record);
    void RadioBuffering(TVArr* record);
    void RadioWaiting();
    void RadioPlaying();
    // Paused, resumed (and how) on the kept stream.
    void RadioKept(TVArr* record);
    void RadioStopped();
    void RadioConnecting();
    void RadioError(TVArr* record);
    // showBalloon: the tray option ("optShowSongNameInTrayRadioBox" is 1).
    void RadioTitle(TVArr* record, bool showBalloon);
    void RadioReconnecting(TVArr* record);

    // The last stream information record (kept across Stop), or nullptr.
    TVArr* CurrentStreamInfo() const { return m_info.get(); }
    // Asked on every title by Install's title handler: whether to show the
    // balloon. Default: the tray option of the configuration store.
    std::function<bool()> ShowSongInTray = SongBalloonOptionOn;

  private:
    TVRadioView& m_view;
    std::unique_ptr<TVArr> m_info;
    bool m_playing = false;  // a Playing since the last Connecting
};

}  // namespace aerolune
