// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AlarmControl.h"

#include <QDateTime>
#include <chrono>
#include <cmath>

#include "app/AppSeams.h"
#include "app/Playback.h"
#include "app/WindowTexts.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/initUnit.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"
#include "radio/StationDirectory.h"

namespace aerolune {

namespace {

// The alarm follows its clocks this often (the rise is smooth at it).
constexpr int kStepMs = 250;
// While the tone plays, the station is tried again this often.
constexpr SteadyMs kRetryMs = 10'000;
// A station neither connecting nor playing this long after it was asked for
// has failed.
constexpr SteadyMs kFailedAfterMs = 2000;

SteadyMs steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LocalTime LocalTimeNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    return {date.toJulianDay(), date.dayOfWeek(), now.time().msecsSinceStartOfDay() / 1000};
}

AlarmControl::AlarmControl(Playback& playback, AlarmSound* tone, QObject* parent)
    : QObject(parent),
      m_playback(playback),
      m_tone(tone),
      m_local(LocalTimeNow),
      m_steady(steadyNow) {
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, &AlarmControl::Tick);
    // The user's Stop, another station or the sleep timer's end stop it.
    connect(&m_playback, &Playback::stopped, this, [this] {
        if (m_starting) return;
        if (m_schedule.state() == AlarmSchedule::State::Ringing) StopAlarm();
        // Something else is played before the time: it is heard as usual,
        // and the station starts at the time.
        if (m_prepared) {
            m_prepared = false;
            m_playback.SetAlarmVolume(std::nullopt);
        }
    });
    // The user setting the volume while the station plays takes it over: it
    // plays on at their volume, and the alarm is done.
    connect(&m_playback, &Playback::volumeChanged, this, [this] {
        if (m_schedule.state() != AlarmSchedule::State::Ringing || (m_tone && m_tone->Playing()))
            return;
        m_schedule.Stop();
        m_playback.SetAlarmVolume(std::nullopt);
        setActive(false);
    });
}

AlarmControl::~AlarmControl() {
    if (m_tone) m_tone->Stop();
}

void AlarmControl::SetClocks(std::function<LocalTime()> local, std::function<SteadyMs()> steady) {
    m_local = std::move(local);
    m_steady = std::move(steady);
    // Today's time is judged again on the new clock.
    m_configured = false;
    Reload();
}

void AlarmControl::Reload() {
    TVArr* options = Config().GetChild(keys::kOptions);
    const auto value = [options](const char* key) {
        return options ? options->GetValue(key) : std::string();
    };
    // Options closed without a change leave a ringing or snoozed alarm be.
    std::string values;
    for (const char* key : keys::kAlarmKeys) values += value(key) + '\n';
    if (m_configured && values == m_values) return;
    m_configured = true;
    m_values = values;
    if (m_schedule.state() != AlarmSchedule::State::Idle || m_prepared) quiet();
    m_prepared = false;
    m_schedule.Configure(
        ParseAlarmSettings(value(keys::kOptAlarmTime), value(keys::kOptAlarmDays),
                           value(keys::kOptAlarmStation), value(keys::kOptAlarmVolume)),
        m_local());
    setActive(false);
    if (m_schedule.settings().on)
        m_timer.start();
    else
        m_timer.stop();
}

AlarmControl::Station AlarmControl::Resolve(const std::string& station) {
    Station s;
    if (IsDigits(station)) {
        s.record = RadioStations
                       ? RadioStations->GetChild("id_" + std::to_string(DigitsToInt(station)))
                       : nullptr;
        if (s.record) {
            s.address = s.record->GetValue("url");
            s.name = platform::ToQt(s.record->GetValue("station"));
        }
        return s;
    }
    if (IsDirectoryUuid(station)) {
        // A directory station the user keeps (added from a search) is found
        // by its uuid.
        for (int i = 0; RadioStations && i < RadioStations->ChildCount(); ++i)
            if (TVArr* r = RadioStations->ChildAt(i); r && r->GetValue("uuid") == station) {
                s.record = r;
                s.address = r->GetValue("url");
                s.name = platform::ToQt(r->GetValue("station"));
            }
        return s;
    }
    s.address = station;
    s.name = platform::ToQt(station);
    return s;
}

void AlarmControl::Tick() {
    const SteadyMs now = m_steady();
    const LocalTime local = m_local();
    if (m_schedule.PrepareDue(local)) prepare();
    if (m_schedule.Tick(local, now)) ring();
    if (m_schedule.state() == AlarmSchedule::State::Ringing) follow(now);
}

void AlarmControl::prepare() {
    // Connected silently in the seconds before the time, the station plays
    // at the time itself (whatever played stops now).
    m_station = Resolve(m_schedule.settings().station);
    if (m_station.address.empty()) return;
    m_playback.CancelSleepTimer();
    playStation();
    m_prepared = true;
}

void AlarmControl::ring() {
    // A sleep timer still running would fade the alarm out.
    m_playback.CancelSleepTimer();
    const bool connected = m_prepared && m_playback.IsPlaying();
    m_prepared = false;
    m_station = Resolve(m_schedule.settings().station);
    m_toneTold = false;
    if (m_tone) m_tone->Stop();
    if (connected)
        m_lastTry = m_steady();
    else
        playStation();
    setActive(true);
    Q_EMIT notice(
        WindowText::tr("Alarm"),
        WindowText::tr("It is %1: %2")
            .arg(QString::fromStdString(AlarmTimeText(m_schedule.settings().minuteOfDay)),
                 m_station.name.isEmpty() ? WindowText::tr("the alarm tone") : m_station.name));
}

void AlarmControl::playStation() {
    m_lastTry = m_steady();
    // Silent until the rise (or the tone) says otherwise; whatever played
    // stops first.
    m_playback.SetAlarmVolume(0);
    if (m_station.address.empty()) return;
    m_starting = true;
    m_playback.PlayAlarmStation(m_station.address, m_station.record, m_station.name);
    m_starting = false;
}

void AlarmControl::follow(SteadyMs now) {
    const DesktopNowPlaying* playing = m_playback.NowPlaying();
    const bool stationPlays = playing->kind() == DesktopNowPlaying::Kind::Radio &&
                              playing->state() == DesktopNowPlaying::State::Playing;
    m_schedule.StationPlaying(now, stationPlays);
    // Neither playing nor being connected a moment after it was asked for
    // (the engine says it connects at once): it failed, or is not there.
    if (!stationPlays && !m_playback.IsPlaying() && now - m_lastTry >= kFailedAfterMs)
        m_schedule.StationFailed(now);
    const int volume =
        static_cast<int>(std::lround(m_schedule.settings().volume * m_schedule.Level(now)));
    if (m_schedule.Wanted(now) == AlarmSchedule::Sound::Station) {
        // The station plays (or is still awaited): the tone gives way first.
        if (m_tone && m_tone->Playing()) m_tone->Stop();
        m_playback.SetAlarmVolume(stationPlays ? volume : 0);
        return;
    }
    m_playback.SetAlarmVolume(0);
    if (m_tone) {
        if (!m_tone->Playing())
            m_tone->Play(volume);
        else
            m_tone->SetVolume(volume);
    }
    if (!m_toneTold) {
        m_toneTold = true;
        const std::string status = radioStatus ? radioStatus() : std::string();
        const QString why =
            m_station.address.empty()
                ? WindowText::tr("The alarm's station is not in the catalogue or your stations.")
                : WindowText::tr("The station did not play (%1).")
                      .arg(status.empty() ? WindowText::tr("no answer") : platform::ToQt(status));
        Q_EMIT notice(WindowText::tr("Alarm"),
                      why + QLatin1Char('\n') +
                          WindowText::tr("The alarm tone plays instead; the station is tried "
                                         "again."));
    }
    // Tried again in the background while it is not being connected.
    if (!m_station.address.empty() && now - m_lastTry >= kRetryMs && !m_playback.IsPlaying())
        playStation();
}

void AlarmControl::Snooze() {
    if (m_schedule.state() != AlarmSchedule::State::Ringing) return;
    m_schedule.Snooze(m_steady());
    quiet();
    setActive(true);
}

void AlarmControl::StopAlarm() {
    if (m_schedule.state() == AlarmSchedule::State::Idle) return;
    m_schedule.Stop();
    quiet();
    setActive(false);
}

void AlarmControl::quiet() {
    if (m_tone) m_tone->Stop();
    m_starting = true;
    m_playback.Stop();
    m_starting = false;
    m_playback.SetAlarmVolume(std::nullopt);
}

void AlarmControl::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    Q_EMIT activeChanged(active);
}

}  // namespace aerolune
