// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Playback.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/StationLogoIcons.h"
#include "app/optionsFormUnit.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/qtwidgets/TVPlainText.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"

namespace aerolune {

namespace {

constexpr size_t kRecentStationsMax = 5;
// How often the sleep timer sets the fading level.
constexpr int kSleepStepMs = 100;

SteadyMs steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::vector<RecentStation> parseRecent(const std::string& text) {
    std::vector<RecentStation> out;
    size_t start = 0;
    while (start < text.size() && out.size() < kRecentStationsMax) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const size_t colon = entry.find(':');
        if (colon != std::string::npos && colon > 0 && IsDigits(entry.substr(0, colon)))
            out.push_back({entry.substr(0, colon), entry.substr(colon + 1)});
        start = end + 1;
    }
    return out;
}

std::string formatRecent(const std::vector<RecentStation>& recent) {
    std::string text;
    for (const auto& r : recent) {
        if (!text.empty()) text += '|';
        text += r.id + ':' + r.node;
    }
    return text;
}

TVArr* stationRecord(const std::string& id) {
    return RadioStations ? RadioStations->GetChild("id_" + std::to_string(DigitsToInt(id)))
                         : nullptr;
}

QString logText(TVArr* record) {
    return platform::ToQt(record->GetValue("station")) + QLatin1Char('\n') +
           platform::ToQt(record->GetValue("url"));
}

}  // namespace

Playback::Playback(PlaybackSelection& selection, QObject* parent)
    : QObject(parent), m_selection(selection), m_steady(steadyNow) {
    m_sleepTimer.setInterval(kSleepStepMs);
    connect(&m_sleepTimer, &QTimer::timeout, this, &Playback::SleepTick);
}

Playback::~Playback() = default;

void Playback::SetPlayers(RadioEngine* radio, TelevisionHost* television, TrailerHost* trailers) {
    m_radio = radio;
    m_television = television;
    m_trailers = trailers;
    if (m_radio) listen();
}

void Playback::listen() {
    // The radio's part of the model follows the engine; Play and Stop of all
    // three players come from the commands below.
    m_radio->AddListener([this](const RadioEvent& e) {
        if (m_now.kind() != DesktopNowPlaying::Kind::Radio) return;
        switch (e.code) {
            case kEventPlaying:
                m_now.setStationIfEmpty(QString::fromStdString(e.now.station));
                m_now.setState(DesktopNowPlaying::State::Playing);
                break;
            case kEventStopped:
            case kEventFailed:
                // The song went with the stream. A station being reconnected
                // still plays as far as the user is concerned: they did not stop.
                m_now.dropTitle();
                if (!m_radio->Reconnecting()) m_now.setState(DesktopNowPlaying::State::Stopped);
                break;
            case kEventReconnecting:
                m_now.dropTitle();
                break;
            case kEventTitle:
                m_now.setTitle(QString::fromStdString(e.now.title));
                break;
            default:
                break;
        }
    });
}

// ---- commands --------------------------------------------------------------------

void Playback::PlaySelected() {
    const PlaybackSelection::Item item = m_selection.SelectedItem();
    Stop();
    TVArr* record = item.record;
    bool played = false;
    if (record && item.source == PlaybackSelection::Source::Trailer && m_trailers) {
        m_trailers->SetUrl(record->GetValue("url"));
        m_trailers->Play();
        startedItem(DesktopNowPlaying::Kind::Video, item.name, record->GetValue("url"));
        played = true;
    }
    if (record && item.source == PlaybackSelection::Source::Television && m_television) {
        Q_EMIT started(logText(record));
        if (!m_television->Usable()) m_television->ShowOldVersionDialog();
        m_television->SetUrl(record->GetValue("url"));
        m_television->Play();
        if (m_television->Usable())
            startedItem(DesktopNowPlaying::Kind::Video, platform::ToQt(record->GetValue("station")),
                        record->GetValue("url"));
        played = true;
    }
    if (record && item.source == PlaybackSelection::Source::Radio) {
        Q_EMIT started(logText(record));
        // The name as the list shows it (the desktop parts use it).
        playRadio(record->GetValue("url"), record, item.name);
        rememberStation(item);
        Q_EMIT radioStationStarted(record);
        played = true;
    }
    if (!played) Q_EMIT statusText(kChooseText);
}

void Playback::PlayAddress(const std::string& address) {
    Stop();
    Q_EMIT started(platform::ToQt(address));
    // Played as a station of the list is; its name comes from the stream.
    playRadio(address, nullptr, QString());
}

void Playback::PlayAlarmStation(const std::string& url, TVArr* station, const QString& name) {
    Stop();
    if (station)
        Q_EMIT started(logText(station));
    else
        Q_EMIT started(platform::ToQt(url));
    playRadio(url, station, name);
}

void Playback::playRadio(const std::string& url, TVArr* station, const QString& name) {
    if (!m_radio) return;
    applyRadioOptions(station);
    if (TextPos(url, "m3u") > 0 || TextPos(url, "pls") > 0)
        m_radio->PlayPlaylistUrl(url);
    else
        m_radio->PlayUrl(url);
    startedItem(DesktopNowPlaying::Kind::Radio, name, url);
    showLogo(station);
}

void Playback::applyRadioOptions(TVArr* station) {
    // An own station's code page wins over the option.
    TVArr* options = Config().GetChild(keys::kOptions);
    const std::string own = station ? station->GetValue("codepage") : std::string();
    const std::string chosen = options ? options->GetValue(keys::kOptTitleCodePage) : "";
    const TitleCodePage page = TitleCodePageFrom(own);
    m_radio->SetTitleCodePage(page != TitleCodePage::Auto ? page : TitleCodePageFrom(chosen));
    m_radio->SetReconnect(!options || OptionFlag(options->GetValue(keys::kOptReconnect), true));
}

void Playback::Stop() {
    Q_EMIT statusText("Stopped");
    Q_EMIT stationText("");
    Q_EMIT songText("");
    if (m_radio) m_radio->Stop();
    if (m_television) m_television->Stop();
    if (m_trailers && m_trailers->PageExists()) m_trailers->Stop();
    m_started = false;
    m_now.stop();
    showLogo(nullptr);
    Q_EMIT stopped();
}

void Playback::Play() {
    if (m_selection.CurrentRow() < 0 && !m_recent.empty())
        PlayRecent(0);
    else
        PlaySelected();
}

void Playback::PlayRecent(int index) {
    if (index < 0 || index >= static_cast<int>(m_recent.size())) return;
    const RecentStation station = m_recent[static_cast<size_t>(index)];
    if (m_selection.SelectStation(station)) PlaySelected();
}

void Playback::PlayOrStop() {
    if (IsPlaying())
        Stop();
    else
        PlaySelected();
}

void Playback::SetVolume(int volume) {
    Config().SetValue(keys::kVolume, volume);
    m_now.setVolume(volume);
    applyOutputVolume();
    Q_EMIT volumeChanged(volume);
}

void Playback::applyOutputVolume() {
    const int base = m_alarmVolume.value_or(Volume());
    const int level = static_cast<int>(std::lround(base * m_sleepGain));
    if (!m_radio || level == m_outputVolume) return;
    m_outputVolume = level;
    if (m_radio) m_radio->SetVolume(level);
}

// ---- the sleep timer ---------------------------------------------------------------

void Playback::StartSleepTimer(int seconds) {
    m_sleep.emplace(m_steady(), static_cast<SteadyMs>(std::max(seconds, 1)) * 1000);
    m_sleepShown = -1;
    m_sleepGain = 1;
    applyOutputVolume();
    m_sleepTimer.start();
    SleepTick();
}

void Playback::CancelSleepTimer() {
    if (!m_sleep) return;
    m_sleep.reset();
    m_sleepTimer.stop();
    m_sleepGain = 1;
    applyOutputVolume();
    Q_EMIT sleepTimerChanged();
}

std::optional<SteadyMs> Playback::SleepTimeLeft() const {
    if (!m_sleep) return std::nullopt;
    return m_sleep->Remaining(m_steady());
}

void Playback::SleepTick() {
    if (!m_sleep) return;
    const SteadyMs now = m_steady();
    m_sleepGain = m_sleep->Gain(now);
    applyOutputVolume();
    if (m_sleep->Ended(now)) {
        // Silent by now: playback stops, and the next play is heard at the
        // volume the user set.
        m_sleep.reset();
        m_sleepTimer.stop();
        Stop();
        m_sleepGain = 1;
        applyOutputVolume();
        Q_EMIT sleepTimerChanged();
        return;
    }
    const SteadyMs shown = (m_sleep->Remaining(now) + 999) / 1000;
    if (shown == m_sleepShown) return;
    m_sleepShown = shown;
    Q_EMIT sleepTimerChanged();
}

void Playback::SetAlarmVolume(std::optional<int> volume) {
    if (volume) volume = std::clamp(*volume, 0, 100);
    m_alarmVolume = volume;
    applyOutputVolume();
}

bool Playback::CanGoNext() const {
    const int count = m_selection.RowCount();
    return count > 0 && m_selection.CurrentRow() < count - 1;
}

bool Playback::CanGoPrevious() const {
    return m_selection.RowCount() > 0 && m_selection.CurrentRow() != 0;
}

bool Playback::CanPlay() const {
    return m_selection.CurrentRow() >= 0 || !m_recent.empty();
}

void Playback::step(int delta) {
    const int count = m_selection.RowCount();
    if (count == 0) return;
    const int row = m_selection.CurrentRow();
    const int next = row < 0 ? (delta > 0 ? 0 : count - 1) : std::clamp(row + delta, 0, count - 1);
    if (next == row) return;
    m_selection.SetCurrentRow(next);
    PlaySelected();
}

// ---- what the players report ----------------------------------------------------------

void Playback::VideoStatus(const std::string& status) {
    Q_EMIT statusText(status);
    if (m_now.kind() != DesktopNowPlaying::Kind::Video) return;
    if (status == "Playing")
        m_now.setState(DesktopNowPlaying::State::Playing);
    else if (status == "Stopped" || status == "Media ended")
        m_now.setState(DesktopNowPlaying::State::Stopped);
}

void Playback::VideoError(const std::string& description) {
    Stop();
    Q_EMIT statusText(description);
}

void Playback::AnnounceSong(const std::string& title, const std::string& text) {
    // A stream that clears its title has no song to announce, and a song
    // sent again (after a reconnect) was announced already.
    if (text.empty() || m_announced == text) return;
    m_announced = text;
    Q_EMIT balloon(title, text);
}

// ---- state ------------------------------------------------------------------------------

bool Playback::IsPlaying() const {
    if (!m_started) return false;
    if (m_now.state() == DesktopNowPlaying::State::Playing) return true;
    if (m_now.kind() != DesktopNowPlaying::Kind::Radio || !m_radio) return false;
    switch (m_radio->Now().state) {
        case RadioState::Connecting:
        case RadioState::Buffering:
        case RadioState::Playing:
        case RadioState::Waiting:
        case RadioState::Reconnecting:
            return true;
        default:
            return false;
    }
}

void Playback::startedItem(DesktopNowPlaying::Kind kind, const QString& name,
                           const std::string& url) {
    m_started = true;
    m_announced.clear();
    m_now.start(kind, name, platform::ToQt(url));
    if (kind == DesktopNowPlaying::Kind::Video) {
        showLogo(nullptr);
        // The TV and trailer players play from here until Stop or an error.
        m_now.setState(DesktopNowPlaying::State::Playing);
    }
}

void Playback::rememberStation(const PlaybackSelection::Item& item) {
    if (!item.record || item.node.empty()) return;
    const RecentStation entry{std::to_string(DigitsToInt(item.record->GetValue("id"))), item.node};
    std::erase_if(m_recent, [&](const RecentStation& r) { return r.id == entry.id; });
    m_recent.insert(m_recent.begin(), entry);
    if (m_recent.size() > kRecentStationsMax) m_recent.resize(kRecentStationsMax);
    Q_EMIT recentStationsChanged();
}

void Playback::LoadRecentStations() {
    m_recent = parseRecent(Ini().ReadText(keys::kIniSection, keys::kIniLastStations, ""));
    // Stations that are gone (a removed own station) are forgotten.
    std::erase_if(m_recent, [](const RecentStation& r) { return !stationRecord(r.id); });
    Q_EMIT recentStationsChanged();
    // The last station is selected, not played.
    if (!m_recent.empty()) m_selection.SelectStation(m_recent.front());
}

void Playback::SaveRecentStations() const {
    if (!m_recent.empty())
        Ini().WriteText(keys::kIniSection, keys::kIniLastStations, formatRecent(m_recent));
}

void Playback::showLogo(TVArr* station) {
    m_logoShown = station != nullptr;
    m_logo = station ? station->GetValue("favicon") : std::string();
    if (!m_logos) return;
    const auto apply = [this] {
        m_now.setArtUrl(m_logoShown ? m_logos->ArtUrl(m_logo) : QString());
        Q_EMIT logoChanged(m_logo, m_logoShown);
    };
    if (!m_logoFollowed) {
        m_logoFollowed = true;
        // A logo that comes while its station plays is shown at once.
        connect(m_logos, &StationLogoIcons::logoReady, this, [this, apply](const QString& favicon) {
            if (m_logoShown && favicon.toStdString() == m_logo) apply();
        });
    }
    apply();
}

}  // namespace aerolune
