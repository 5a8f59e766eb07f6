// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What plays right now, as the desktop pieces see it (media keys, song
// notifications, history, sleep inhibit), and the commands they may give.
//
// The main window feeds one DesktopNowPlaying from its players (one adapter in the
// window) and implements PlayerCommands. Everything here lives on the UI
// thread; signals fire only on real changes.
#pragma once

#include <QObject>
#include <QString>

namespace aerolune {

class DesktopNowPlaying final : public QObject {
    Q_OBJECT
  public:
    // Paused: a live station held on its connection with what was kept.
    enum class State { Stopped, Playing, Paused };
    enum class Kind { None, Radio, Video };

    using QObject::QObject;

    State state() const { return m_state; }
    Kind kind() const { return m_kind; }
    QString station() const { return m_station; }
    QString title() const { return m_title; }
    QString url() const { return m_url; }
    // A file: address of the station's logo; empty without one.
    QString artUrl() const { return m_artUrl; }
    int volume() const { return m_volume; }
    // Counts the tracks started; a new track id for each.
    quint64 track() const { return m_track; }

    // A new item was chosen: station (or channel/clip) name and address; the
    // title is cleared. The state follows separately.
    void start(Kind kind, const QString& station, const QString& url);
    void setState(State state);
    // The logo of what plays (cleared by start()).
    void setArtUrl(const QString& artUrl);
    // The station name, when the stream names itself later (kept otherwise).
    void setStationIfEmpty(const QString& station);
    // A song title of the stream. An empty title only clears it; a repeat of
    // the title shown is no new song. `reheard`: a title of what was heard
    // before, reached again by a rewind.
    void setTitle(const QString& title, bool reheard = false);
    // The stream dropped: no title shown, but the same song coming back with
    // the stream (a reconnect) is no new song either.
    void dropTitle();
    // Everything stopped: state Stopped, title cleared.
    void stop();
    void setVolume(int volume);

  Q_SIGNALS:
    void stateChanged(aerolune::DesktopNowPlaying::State state);
    // Station, title, address, logo or track changed.
    void metadataChanged();
    // A new, non-empty song title (station() is its station).
    void newTitle(const QString& title);
    // A new title, but not one heard again after a rewind (that is a
    // newTitle again, not this): the song history's.
    void firstHeard(const QString& title);
    void volumeChanged(int volume);

  private:
    State m_state = State::Stopped;
    Kind m_kind = Kind::None;
    QString m_station, m_title, m_url, m_artUrl;
    QString m_dropped;  // the title shown when the stream dropped
    int m_volume = 0;
    quint64 m_track = 0;
};

// The commands the desktop may give the player (the main window implements
// them). UI thread only.
class PlayerCommands {
  public:
    virtual ~PlayerCommands() = default;
    // Plays the selected item, or the last station when nothing is selected.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // The next/previous item of the list shown, played.
    virtual void Next() = 0;
    virtual void Previous() = 0;
    virtual bool CanGoNext() const = 0;
    virtual bool CanGoPrevious() const = 0;
    // Something to play (a selection or a remembered station).
    virtual bool CanPlay() const = 0;
    virtual void Raise() = 0;
    virtual void Quit() = 0;
    virtual void SetVolume(int volume) = 0;
    // Pause and rewind on what was kept of a live station; without a kept
    // range there is none (Pause then stops, as it always did).
    virtual bool CanPause() const { return false; }
    // Holds what plays where it is (Play goes on from there).
    virtual void Pause() {}
    // Moves what is heard by `seconds` (negative: back) or to a stream time;
    // past the live edge it goes live.
    virtual void SeekBy(double /*seconds*/) {}
    virtual void SeekTo(double /*time*/) {}
    // The stream time heard, seconds.
    virtual double Position() const { return 0; }
};

}  // namespace aerolune
