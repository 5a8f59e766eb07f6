// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playback: the one place that knows what plays (a radio station, a TV
// channel or a trailer), its state, station, title and logo, and the
// stations played last; and the commands that the window's buttons, the
// keyboard, the tray and the media keys (MPRIS) all give.
//
// Flow. The radio engine's listener feeds it (one RadioEvent: the typed code
// and the NowPlaying record after it); the TV player's status comes through
// VideoStatus. Everything that shows what plays listens to it: the desktop
// model it owns (DesktopNowPlaying: MPRIS, the song notifications, the sleep
// inhibit and the song history follow that), and its own signals for the
// window's status rows, the tray's station list and the log window.
//
// What is selected lives in the window's tabs: the core asks through
// PlaybackSelection and holds no widget. A new command (pause, rewind, save
// the song, a sleep timer) is a member here, called by whoever offers it; a
// new thing to show is a signal here, connected where it is shown.
// UI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "app/desktop/DesktopNowPlaying.h"
#include "core/SleepAlarm.h"

namespace aerolune {

class StationLogoIcons;

// Shown in the user's language through ShownStatusText (app/StatusTexts.h).
inline constexpr const char* kChooseText =
    "Stopped. Please choose station/track from the list above.";

// A station played lately: its id and the key of the tree node it was
// played from ("#0" favorites, "#1" own stations, else the node's text).
struct RecentStation {
    std::string id, node;
};

// What the window's tabs have selected (the window implements it).
class PlaybackSelection {
  public:
    enum class Source { None, Radio, Television, Trailer };
    struct Item {
        Source source = Source::None;  // the tab shown
        TVArr* record = nullptr;       // its list's selected row (nullptr: none)
        QString name;                  // the row's name as the list shows it
        std::string node;              // Radio: the key of the selected tree node
    };
    virtual ~PlaybackSelection() = default;
    virtual Item SelectedItem() const = 0;
    // The list of the tab shown: its rows and the selected one (-1: none).
    virtual int RowCount() const = 0;
    virtual int CurrentRow() const = 0;
    virtual void SetCurrentRow(int row) = 0;
    // Shows a station's node and row on the Radio tab; false when it is gone.
    virtual bool SelectStation(const RecentStation& station) = 0;
};

class Playback final : public QObject, public PlayerCommands {
    Q_OBJECT
  public:
    explicit Playback(PlaybackSelection& selection, QObject* parent = nullptr);
    ~Playback() override;

    // The players (any may be null) and the logo cache; the engine gets the
    // core's listener here. Called once, before the first command.
    void SetPlayers(RadioEngine* radio, TelevisionHost* television, TrailerHost* trailers);
    void SetLogos(StationLogoIcons* logos) { m_logos = logos; }

    // ---- commands ----
    // Stops, then plays the selection of the tab shown (the Play button).
    void PlaySelected();
    // Plays a radio address given from outside (the command line).
    void PlayAddress(const std::string& address);
    // Plays the alarm's station (a record of the catalogue, or an address
    // alone) in place of whatever plays.
    void PlayAlarmStation(const std::string& url, TVArr* station, const QString& name);
    // Plays the n-th station of RecentStations (newest first).
    void PlayRecent(int index);
    // Stops what plays, else plays the selection (Space).
    void PlayOrStop();
    // Output volume 0..100 (kept in the configuration store).
    void SetVolume(int volume) override;
    // PlayerCommands (MPRIS and the tray): Play falls back to the last station.
    void Play() override;
    void Stop() override;
    void Next() override { step(+1); }
    void Previous() override { step(-1); }
    bool CanGoNext() const override;
    bool CanGoPrevious() const override;
    bool CanPlay() const override;
    void Raise() override { Q_EMIT raiseRequested(); }
    void Quit() override { Q_EMIT quitRequested(); }

    // ---- the sleep timer and the alarm's level ----
    // Stops playing after the time given, fading the radio out over the end
    // (SleepFade); the window stays and the next play has the volume as
    // before. A timer already running is replaced.
    void StartSleepTimer(int seconds);
    void CancelSleepTimer();
    // What is left of the sleep timer (nothing: none runs).
    std::optional<SteadyMs> SleepTimeLeft() const;
    // The radio plays at this volume instead of the user's (the alarm's
    // rise); nothing gives the user's volume back.
    void SetAlarmVolume(std::optional<int> volume);
    // The steady clock the timer reads (tests give their own, and call
    // SleepTick themselves).
    void SetSteadyClock(std::function<SteadyMs()> clock) { m_steady = std::move(clock); }
    void SleepTick();

    // ---- what the players report ----
    // The TV player's status text ("Playing", "Stopped", "Media ended").
    void VideoStatus(const std::string& status);
    // The TV player's error: everything stops, the status shows why.
    void VideoError(const std::string& description);
    // A song the radio's status presentation announces: a balloon once per
    // song since Play (none for an empty title).
    void AnnounceSong(const std::string& title, const std::string& text);

    // ---- reads ----
    DesktopNowPlaying* NowPlaying() { return &m_now; }
    const DesktopNowPlaying* NowPlaying() const { return &m_now; }
    // Something plays or is being connected.
    bool IsPlaying() const;
    int Volume() const { return m_now.volume(); }
    const std::vector<RecentStation>& RecentStations() const { return m_recent; }
    // The remembered stations from the settings file (gone ones dropped),
    // and back.
    void LoadRecentStations();
    void SaveRecentStations() const;

  Q_SIGNALS:
    // The status rows' texts that the core itself sets (Stop, nothing
    // chosen, a player's status); the engine's come through TVRadioStatus.
    void statusText(const std::string& text);
    void stationText(const std::string& text);
    void songText(const std::string& text);
    // The playing station's logo changed (the icon and art address are in
    // StationLogoIcons; an empty favicon: none).
    void logoChanged(const std::string& favicon, bool shown);
    // A station or clip started: the log window shows what.
    void started(const QString& logText);
    // A radio station of the catalogue or the directory started.
    void radioStationStarted(TVArr* station);
    void recentStationsChanged();
    void volumeChanged(int volume);
    // A balloon to show (title and text are program texts).
    void balloon(const std::string& title, const std::string& text);
    // Stop was given (by the user, before another play, or by a timer).
    void stopped();
    // The sleep timer started, went on (each whole second) or ended.
    void sleepTimerChanged();
    void raiseRequested();
    void quitRequested();

  private:
    void listen();
    void playRadio(const std::string& url, TVArr* station, const QString& name);
    void applyRadioOptions(TVArr* station);
    void startedItem(DesktopNowPlaying::Kind kind, const QString& name, const std::string& url);
    void rememberStation(const PlaybackSelection::Item& item);
    void showLogo(TVArr* station);
    void step(int delta);
    void applyOutputVolume();

    PlaybackSelection& m_selection;
    RadioEngine* m_radio = nullptr;
    TelevisionHost* m_television = nullptr;
    TrailerHost* m_trailers = nullptr;
    StationLogoIcons* m_logos = nullptr;
    DesktopNowPlaying m_now;
    std::vector<RecentStation> m_recent;
    // Play was given and no Stop since (the player may still be connecting).
    bool m_started = false;
    // The song announced last since Play.
    std::string m_announced;
    std::string m_logo;  // the playing station's favicon address
    bool m_logoShown = false;
    bool m_logoFollowed = false;
    // The sleep timer and the level it (or the alarm) gives the radio.
    std::function<SteadyMs()> m_steady;
    std::optional<SleepFade> m_sleep;
    QTimer m_sleepTimer;
    SteadyMs m_sleepShown = -1;  // the whole seconds last told
    double m_sleepGain = 1;
    std::optional<int> m_alarmVolume;
    int m_outputVolume = -1;  // what the engine was given last
};

}  // namespace aerolune
