#include "radio/TVRadioStatus.h"

#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/initUnit.h"
#include "radio/TVAudioUnit.h"

namespace aerolune {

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

void TVRadioStatus::Install(TVAudio& audio) {
    audio.OnInfo = [this](std::unique_ptr<TVArr> r) { RadioStreamInfo(std::move(r)); };
    audio.OnBuffering = [this](TVArr* r) { RadioBuffering(r); };
    audio.OnWaiting = [this](TVArr*) { RadioWaiting(); };
    audio.OnPlaying = [this](TVArr*) { RadioPlaying(); };
    audio.OnStopped = [this](TVArr*) { RadioStopped(); };
    audio.OnConnecting = [this](TVArr*) { RadioConnecting(); };
    audio.OnFailed = [this](TVArr* r) { RadioError(r); };
    audio.OnTitle = [this](TVArr* r) { RadioTitle(r, r && ShowSongInTray && ShowSongInTray()); };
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
    m_view.ControlStatusCaption(kStatusStopped);
}
void TVRadioStatus::RadioConnecting() {
    m_view.ControlStatusCaption(kStatusConnecting);
}
void TVRadioStatus::RadioError(TVArr* record) {
    m_view.ControlStatusCaption(RadioErrorText(record));
}

void TVRadioStatus::RadioPlaying() {
    m_view.ControlStationCaption(RadioStationText(m_info.get()));
    m_view.ControlStatusCaption(kStatusPlaying);
}

void TVRadioStatus::RadioTitle(TVArr* record, bool showBalloon) {
    if (!record) return;
    const std::string title = RadioSongText(record);
    if (showBalloon) m_view.ShowSongBalloon(kSongBalloonTitle, title);
    m_view.ControlSongCaption(title);
}

}  // namespace aerolune
