// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The radio alarm while the program runs (window shown or only in the tray):
// AlarmSchedule (core/SleepAlarm.h) decides when it rings and how loud; this
// part plays it through the playback core and the built-in tone.
//
// At its time the alarm's station plays in place of whatever played (one
// sound only; it is connected, silent, in the 10 s before), from silence up
// to the alarm's volume over 30 s. Should the
// station not play within 15 s (or fail before), the tone plays instead,
// rising the same way,
// a notification says why, and the station is tried again in the background
// with the radio silent; once it plays, the tone stops and the station goes
// on at the tone's level. Snooze (9 minutes) and stop come from the
// notification, the tray and the window; the user's own Stop or another
// station stops the alarm too, and the user's volume takes the station over. The machine's sleep is
// not held off: a suspended machine cannot ring (the Options say so).
//
// The clocks are injected (tests move them and call Tick). UI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "core/SleepAlarm.h"

namespace aerolune {

class AlarmSound;
class Playback;
class TVArr;

// The local time of day now.
LocalTime LocalTimeNow();

class AlarmControl final : public QObject {
    Q_OBJECT
  public:
    // tone may be null (the alarm then has its station only).
    AlarmControl(Playback& playback, AlarmSound* tone, QObject* parent = nullptr);
    ~AlarmControl() override;

    void SetClocks(std::function<LocalTime()> local, std::function<SteadyMs()> steady);
    // The alarm's settings from the options (at start, after Options).
    void Reload();
    void Tick();
    void Snooze();
    void StopAlarm();

    AlarmSchedule::State State() const { return m_schedule.state(); }
    const AlarmSettings& Settings() const { return m_schedule.settings(); }
    // The radio's own status row (why a station did not play).
    std::function<std::string()> radioStatus;

    // A station given as the settings keep it: a catalogue station's record
    // (favorites and own stations are in the catalogue), an own station by
    // its directory uuid, or an address. Empty address: not found.
    struct Station {
        std::string address;
        TVArr* record = nullptr;
        QString name;
    };
    static Station Resolve(const std::string& station);

  Q_SIGNALS:
    // Ringing or snoozed (snooze and stop are offered), or neither.
    void activeChanged(bool active);
    // A notification with the alarm's actions (snooze, stop).
    void notice(const QString& title, const QString& text);

  private:
    void prepare();
    void ring();
    void follow(SteadyMs now);
    void playStation();
    void quiet();
    void setActive(bool active);

    Playback& m_playback;
    AlarmSound* m_tone;
    AlarmSchedule m_schedule;
    QTimer m_timer;
    std::function<LocalTime()> m_local;
    std::function<SteadyMs()> m_steady;
    Station m_station;
    bool m_configured = false;
    std::string m_values;     // the settings last read
    bool m_starting = false;  // our own Stop inside a play
    bool m_prepared = false;  // the station connects, silent, before the time
    bool m_active = false;
    bool m_toneTold = false;
    SteadyMs m_lastTry = 0;
};

}  // namespace aerolune
