// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/TVRadioStatus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/initUnit.h"
#include "radio/TVAudioUnit.h"

namespace aerolune {

// Turns engine events into the Status, Station and Song texts and hands them to the view. OnEvent
// picks one handler per event code, and the handlers build their text with the free functions,
// which accept a null record. Two members carry state between events: the last stream information
// and whether Playing has come since Connecting. Connecting clears both, so the station is written
// once the two have arrived, in whichever order: Playing writes what is stored, and information
// that comes later writes itself.
std::string RadioBufferingText(TVArr* record) {
    return "buffering... " + (record ? record->GetValue("position") : std::string()) + "%";
}

std::string RadioErrorText(TVArr* record) {
    return record ? record->GetValue("error") : std::string();
}

std::string RadioStationText(TVArr* info) {
    std::string text;
    if (!info) return text;
    const std::string frequency = info->GetValue("frequency");
    if (DigitsToInt(frequency) > 0) text = frequency + " kHz";
    const std::string station = info->GetValue("station");
    // The comma needs both parts: a frequency of "0" leaves text empty, so the row is the station
    // alone.
    if (!text.empty() && !station.empty()) text += ", ";
    return text + station;
}

bool SongBalloonOptionOn() {
    TVArr* options = Config().GetChild(keys::kOptions);
    return options && DigitsToInt(options->GetValue(keys::kOptShowSongNameInTray)) == 1;
}

std::string RadioSongText(TVArr* record) {
    return record ? record->GetValue("title") : std::string();
}

std::string RadioReconnectingText(TVArr* record) {
    return "reconnecting in " + (record ? record->GetValue("seconds") : std::string()) + " s...";
}

std::string RadioRejoinedText(TVArr* record) {
    const int s =
        std::max(0, static_cast<int>(std::atof(record->GetValue("missed").c_str()) + 0.5));
    char text[64];
    std::snprintf(text, sizeof text, "live again: %d:%02d missed", s / 60, s % 60);
    return text;
}

RadioListenerId TVRadioStatus::Install(TVAudio& audio) {
    return audio.AddListener(Listener());
}

RadioListener TVRadioStatus::Listener() {
    return [this](const RadioEvent& e) { OnEvent(e); };
}

void TVRadioStatus::OnEvent(const RadioEvent& e) {
    switch (e.code) {
        case kEventInfo: {
            auto copy = std::make_unique<TVArr>();
            for (int i = 0; e.record && i < e.record->ValueCount(); ++i)
                copy->SetValue(e.record->KeyAt(i), e.record->ValueAt(i));
            RadioStreamInfo(std::move(copy));
            // A stream that reported Playing before its information (WMA)
            // shows its own station now.
            if (m_playing) m_view.ControlStationCaption(RadioStationText(m_info.get()));
            break;
        }
        case kEventBuffering:
            RadioBuffering(e.record);
            break;
        case kEventWaiting:
            RadioWaiting();
            break;
        case kEventPlaying:
            RadioPlaying();
            break;
        case kEventStopped:
            RadioStopped();
            break;
        case kEventConnecting:
            RadioConnecting();
            break;
        case kEventFailed:
            RadioError(e.record);
            break;
        case kEventTitle:
            RadioTitle(e.record, e.record && ShowSongInTray && ShowSongInTray());
            break;
        case kEventReconnecting:
            RadioReconnecting(e.record);
            break;
        case kEventKept:
            RadioKept(e.record);
            break;
        default:
            break;
    }
}

void TVRadioStatus::RadioStreamInfo(std::unique_ptr<TVArr> record) {
    m_info = std::move(record);
}
void TVRadioStatus::RadioBuffering(TVArr* record) {
    m_view.ControlStatusCaption(RadioBufferingText(record));
}
void TVRadioStatus::RadioWaiting() {
    m_view.ControlStatusCaption(kStatusWaiting);
}
void TVRadioStatus::RadioStopped() {
    // The song went with the stream (a reconnect shows the station's again).
    m_view.ControlSongCaption("");
    m_view.ControlStatusCaption(kStatusStopped);
}
void TVRadioStatus::RadioConnecting() {
    // A new connection never shows the previous stream's station.
    m_info.reset();
    // Information that arrives while connecting is then stored without touching the Station row;
    // RadioPlaying writes it.
    m_playing = false;
    m_view.ControlStatusCaption(kStatusConnecting);
}
void TVRadioStatus::RadioReconnecting(TVArr* record) {
    // A stalled stream given up is gone without a Stopped event.
    m_view.ControlSongCaption("");
    m_view.ControlStatusCaption(RadioReconnectingText(record));
}
void TVRadioStatus::RadioError(TVArr* record) {
    m_view.ControlStatusCaption(RadioErrorText(record));
}

void TVRadioStatus::RadioKept(TVArr* record) {
    if (!record) return;
    const std::string command = record->GetValue("command");
    if (command == "pause")
        m_view.ControlStatusCaption(kStatusPaused);
    else if (command == "rejoined")
        m_view.ControlStatusCaption(RadioRejoinedText(record));
    else if (command == "resume")
        m_view.ControlStatusCaption(record->GetValue("resumedOldest") == "1" ? kStatusResumedOldest
                                                                             : kStatusPlaying);
}

void TVRadioStatus::RadioPlaying() {
    m_playing = true;
    // Without information since Connecting the text is "", which clears the previous station from
    // the row.
    m_view.ControlStationCaption(RadioStationText(m_info.get()));
    m_view.ControlStatusCaption(kStatusPlaying);
}

void TVRadioStatus::RadioTitle(TVArr* record, bool showBalloon) {
    // Without a record the Song row keeps its text; a record with an empty title clears it.
    if (!record) return;
    const std::string title = RadioSongText(record);
    if (showBalloon) m_view.ShowSongBalloon(kSongBalloonTitle, title);
    m_view.ControlSongCaption(title);
}

}  // namespace aerolune
