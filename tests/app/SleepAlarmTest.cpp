// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sleep timer in the window: its menu and the tray's, the text that
// shows it, the fade to a stop and the volume after it, all on a clock the
// test moves.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTimeEdit>
#include <fstream>

#include "AppTestSupport.h"
#include "app/AlarmControl.h"
#include "app/DesktopShell.h"
#include "app/SleepMenu.h"
#include "app/optionsFormUnit.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "platform/files/TVFiles.h"
#include "radio/RadioUnit.h"
#include "radio/StationDirectory.h"
#include "tests/support/DirectoryServer.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

class SleepTimerTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        startProgram();
        form->Core()->SetSteadyClock([this] { return now; });
        form->Core()->SetVolume(80);
    }
    // Moves the clock in steps of the timer's own and lets it act.
    void pass(SteadyMs ms, std::vector<int>* volumes = nullptr) {
        for (SteadyMs t = 0; t < ms; t += 100) {
            now += 100;
            form->Core()->SleepTick();
            if (volumes) volumes->push_back(engine->volume);
        }
    }
    void playSomething() {
        form->Core()->PlayAddress("http://127.0.0.1:9/stream");
        engine->Emit(kEventPlaying);
    }
    QAction* action(QMenu* menu, const char* name) {
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        return nullptr;
    }
    SteadyMs now = 1'000'000;
};

TEST_F(SleepTimerTest, FadesOverTheLastHalfMinuteStopsAndGivesTheVolumeBack) {
    playSomething();
    QAction* fifteen = action(form->MainMenuSleep, "Sleep15");
    ASSERT_NE(fifteen, nullptr);
    fifteen->trigger();
    EXPECT_TRUE(form->MainMenuSleep->Cancel->isEnabled());
    EXPECT_EQ(form->SleepStatus->text().toStdString(), "Sleep in 15:00");
    EXPECT_FALSE(form->SleepStatus->isHidden());
    std::vector<int> volumes;
    pass(14 * 60'000 + 30'000, &volumes);
    EXPECT_EQ(form->SleepStatus->text().toStdString(), "Sleep in 0:30");
    // Full volume until the last 30 s.
    for (int v : volumes) ASSERT_EQ(v, 80);
    volumes.clear();
    pass(30'000, &volumes);
    // Down without rising, to silence, then stopped (and the volume back).
    ASSERT_EQ(volumes.size(), 300u);
    for (size_t i = 1; i + 1 < volumes.size(); ++i) EXPECT_LE(volumes[i], volumes[i - 1]) << i;
    EXPECT_EQ(volumes[volumes.size() - 2], 0);
    EXPECT_LT(volumes[volumes.size() / 2], 60);
    EXPECT_GT(volumes[volumes.size() / 2], 20);
    EXPECT_EQ(engine->calls.back(), "Stop");
    EXPECT_FALSE(form->Core()->IsPlaying());
    EXPECT_TRUE(form->SleepStatus->isHidden());
    EXPECT_FALSE(form->MainMenuSleep->Cancel->isEnabled());
    // The next play is heard at the volume the user set; the window stays.
    EXPECT_EQ(engine->volume, 80);
    EXPECT_EQ(form->Core()->Volume(), 80);
    EXPECT_EQ(Config().GetValue(keys::kVolume), "80");
}

TEST_F(SleepTimerTest, TheMenusAndTheTimeLeftStayWhenTheMenuBarIsMadeAgain) {
    form->Core()->StartSleepTimer(600);
    form->UseNativeMenuBar();  // a new bar (the desktop's global menu)
    QMenuBar* bar = form->spSkinMainMenuBar1;
    const QList<QAction*> items = bar->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[1], form->MainMenuSleep->menuAction());
    EXPECT_EQ(items[2], form->MainMenuAlarm->menuAction());
    EXPECT_EQ(items[4], form->MainMenuEqualizer);
    EXPECT_EQ(bar->cornerWidget(Qt::TopRightCorner), form->SleepStatus);
    EXPECT_FALSE(form->SleepStatus->isHidden());
    EXPECT_EQ(form->SleepStatus->text().toStdString(), "Sleep in 10:00");
    form->Core()->CancelSleepTimer();
    EXPECT_TRUE(form->SleepStatus->isHidden());
}

TEST_F(SleepTimerTest, TheTrayStartsAndCancelsItAndATypedTimeIsRead) {
    playSomething();
    SleepMenu* tray = form->Shell()->TraySleep;
    ASSERT_NE(tray, nullptr);
    ASSERT_TRUE(form->spTrayMenu->actions().contains(tray->menuAction()));
    action(tray, "Sleep90")->trigger();
    EXPECT_EQ(form->SleepStatus->text().toStdString(), "Sleep in 1:30:00");
    EXPECT_TRUE(form->MainMenuSleep->Cancel->isEnabled());
    pass(90 * 60'000 - 10'000);
    EXPECT_LT(engine->volume, 80);
    // Cancelled in the fade: the volume comes back and it plays on.
    tray->Cancel->trigger();
    EXPECT_EQ(engine->volume, 80);
    EXPECT_FALSE(form->Core()->SleepTimeLeft());
    pass(60'000);
    EXPECT_NE(engine->calls.back(), "Stop");
    EXPECT_TRUE(form->Core()->IsPlaying());

    // Typed times: a short one fades over its last half.
    EXPECT_FALSE(SleepMenu::StartFromText(*form->Core(), QStringLiteral("soon")));
    EXPECT_FALSE(form->Core()->SleepTimeLeft());
    ASSERT_TRUE(SleepMenu::StartFromText(*form->Core(), QStringLiteral(" 40s ")));
    EXPECT_EQ(form->SleepStatus->text().toStdString(), "Sleep in 0:40");
    std::vector<int> volumes;
    pass(20'000, &volumes);
    for (int v : volumes) ASSERT_EQ(v, 80);
    pass(20'000);
    EXPECT_EQ(engine->calls.back(), "Stop");
    EXPECT_EQ(engine->volume, 80);
}

// ---- the alarm ------------------------------------------------------------------------

constexpr const char* kAlarmStation = "http://127.0.0.1:9/wake";

class AlarmTest : public AppTest {
  protected:
    // Starts with these alarm lines in the settings file and the clocks at
    // Monday 06:59:50.
    void start(const std::string& alarmLines) {
        std::ofstream(folder() + "aerolune.ini", std::ios::binary)
            << "[aerolune]\r\nfirsttime=0\r\nvolume=80\r\n"
            << alarmLines;
        startProgram();
        form->Alarm()->SetClocks(
            [this] {
                return LocalTime{100, 1, second};
            },
            [this] { return steady; });
    }
    void pass(int ms) {
        for (int t = 0; t < ms; t += 250) {
            steady += 250;
            if (steady % 1000 == 0) ++second;
            form->Alarm()->Tick();
        }
    }
    int playsOf(const std::string& url) const {
        return static_cast<int>(
            std::count(engine->calls.begin(), engine->calls.end(), "PlayUrl " + url));
    }
    // The station directory the program asks (its options, as Options
    // leave them).
    void useDirectory(const std::string& base) {
        TVArr* o = Config().GetChild(keys::kOptions);
        o->SetValue(keys::kOptDirectory, "1");
        o->SetValue(keys::kOptDirectoryUrl, base);
    }
    static std::string alarmAt7(const std::string& station) {
        return "alarmtime=07:00\r\nalarmdays=1234567\r\nalarmstation=" + station +
               "\r\nalarmvolume=60\r\n";
    }
    int second = 6 * 3600 + 59 * 60 + 50;
    SteadyMs steady = 5'000'000;
};

constexpr const char* kSevenOClock =
    "alarmtime=07:00\r\nalarmdays=1234567\r\nalarmstation=http://127.0.0.1:9/wake\r\n"
    "alarmvolume=60\r\n";

TEST_F(AlarmTest, RingsAtItsTimeRisesSnoozesAndStops) {
    start(kSevenOClock);
    EXPECT_FALSE(form->AlarmSnooze->isEnabled());
    // Connected silently in the seconds before the time.
    pass(1'000);
    ASSERT_EQ(playsOf(kAlarmStation), 1);
    EXPECT_EQ(engine->volume, 0);
    engine->Emit(kEventConnecting);
    pass(8'750);
    EXPECT_FALSE(form->AlarmSnooze->isEnabled());
    pass(250);                             // 07:00:00
    ASSERT_EQ(playsOf(kAlarmStation), 1);  // not asked again
    EXPECT_EQ(engine->volume, 0);
    EXPECT_TRUE(form->AlarmSnooze->isEnabled());
    EXPECT_TRUE(form->Shell()->TraySnooze->isVisible());
    ASSERT_FALSE(form->Balloons().empty());
    EXPECT_EQ(form->Balloons().back().title, "Alarm");
    EXPECT_EQ(form->Balloons().back().text, "It is 07:00: http://127.0.0.1:9/wake");
    // The station plays: from silence up to the alarm's volume in 30 s.
    engine->Emit(kEventPlaying);
    std::vector<int> volumes;
    for (int i = 0; i < 120; ++i) {
        pass(250);
        volumes.push_back(engine->volume);
    }
    for (size_t i = 1; i < volumes.size(); ++i) EXPECT_GE(volumes[i], volumes[i - 1]);
    EXPECT_LT(volumes[20], 15);
    EXPECT_EQ(volumes.back(), 60);
    EXPECT_FALSE(tone->playing);

    // Options closed without a change leave it ringing.
    WhenModalOpens([](QWidget* w) { qobject_cast<TOptionsForm*>(w)->OkButtonClick(); });
    form->MainMenuOptionsClick();
    EXPECT_EQ(engine->volume, 60);
    // Snooze: quiet, the user's volume back, and again after 9 minutes.
    ASSERT_EQ(form->Alarm()->State(), AlarmSchedule::State::Ringing);
    form->AlarmSnooze->trigger();
    EXPECT_EQ(engine->calls.back(), "Stop");
    EXPECT_EQ(engine->volume, 80);
    pass(9 * 60'000 - 1000);
    EXPECT_EQ(playsOf(kAlarmStation), 1);
    pass(1000);
    EXPECT_EQ(playsOf(kAlarmStation), 2);
    EXPECT_EQ(engine->volume, 0);
    // Stopped from the tray: not again that day.
    form->Shell()->TrayStopAlarm->trigger();
    EXPECT_EQ(engine->volume, 80);
    EXPECT_FALSE(form->AlarmStop->isEnabled());
    pass(3 * 3600'000);
    EXPECT_EQ(playsOf(kAlarmStation), 2);
}

TEST_F(AlarmTest, ASilentStationGivesWayToTheToneUntilItPlays) {
    start(kSevenOClock);
    // Something else plays at the alarm time: the alarm's station replaces it.
    form->Core()->PlayAddress("http://127.0.0.1:9/other");
    engine->Emit(kEventPlaying);
    pass(10'000);
    ASSERT_EQ(playsOf(kAlarmStation), 1);
    const auto stop = std::find(engine->calls.rbegin(), engine->calls.rend(), "Stop");
    ASSERT_NE(stop, engine->calls.rend());
    EXPECT_EQ(*(stop - 1), std::string("PlayUrl ") + kAlarmStation);
    EXPECT_EQ(form->Core()->NowPlaying()->url().toStdString(), kAlarmStation);
    // Connecting, and silent: 15 s are waited for it.
    engine->Emit(kEventConnecting);
    pass(14'500);
    EXPECT_FALSE(tone->playing);
    pass(500);
    // Then the tone, from silence, and a notice why.
    ASSERT_TRUE(tone->playing);
    EXPECT_EQ(tone->volume, 0);
    EXPECT_EQ(engine->volume, 0);
    EXPECT_NE(form->Balloons().back().text.find("did not play"), std::string::npos)
        << form->Balloons().back().text;
    pass(15'000);
    EXPECT_NEAR(tone->volume, 30, 2);
    EXPECT_EQ(playsOf(kAlarmStation), 1);
    // It fails: tried again in the background, the radio silent.
    engine->Emit(kEventFailed);
    pass(10'000);
    EXPECT_EQ(playsOf(kAlarmStation), 2);
    EXPECT_EQ(engine->volume, 0);
    EXPECT_NEAR(tone->volume, 50, 2);
    // It plays: the tone stops and the station goes on at its level.
    engine->Emit(kEventPlaying);
    pass(250);
    EXPECT_FALSE(tone->playing);
    EXPECT_NEAR(engine->volume, 50, 2);
    // The user's Stop ends the alarm.
    form->StopButtonClick();
    EXPECT_FALSE(form->AlarmStop->isEnabled());
    pass(60'000);
    EXPECT_FALSE(tone->playing);
    EXPECT_EQ(engine->volume, 80);
}

TEST_F(AlarmTest, TheUsersVolumeTakesThePlayingStationOver) {
    start(kSevenOClock);
    form->Core()->StartSleepTimer(3600);
    pass(5'000);
    engine->Emit(kEventConnecting);
    pass(5'000);
    ASSERT_EQ(playsOf(kAlarmStation), 1);
    EXPECT_FALSE(form->Core()->SleepTimeLeft());  // no fade over the alarm
    engine->Emit(kEventPlaying);
    pass(5'000);
    EXPECT_LT(engine->volume, 60);
    form->spVolumeSlider1->setValue(35);
    EXPECT_EQ(engine->volume, 35);
    EXPECT_EQ(form->Alarm()->State(), AlarmSchedule::State::Idle);
    EXPECT_FALSE(form->AlarmStop->isEnabled());
    pass(60'000);
    EXPECT_EQ(engine->volume, 35);
    EXPECT_NE(engine->calls.back(), "Stop");  // it plays on
}

TEST_F(AlarmTest, StationsAreFoundByNumberUuidOrAddress) {
    start("");
    ASSERT_NE(RadioStations, nullptr);
    ASSERT_GT(RadioStations->ChildCount(), 1);
    TVArr* listed = RadioStations->ChildAt(0);
    TVArr* kept = RadioStations->ChildAt(1);
    const std::string uuid = "96062a7b-0601-11e8-ae97-52543be04c81";
    kept->SetValue("uuid", uuid);
    const std::string id = std::to_string(DigitsToInt(listed->GetValue("id")));
    EXPECT_EQ(AlarmControl::Resolve(id).address, listed->GetValue("url"));
    EXPECT_EQ(AlarmControl::Resolve(id).record, listed);
    EXPECT_EQ(AlarmControl::Resolve(uuid).address, kept->GetValue("url"));
    EXPECT_EQ(AlarmControl::Resolve(uuid).record, kept);
    EXPECT_TRUE(AlarmControl::Resolve("999999999").address.empty());
    EXPECT_TRUE(AlarmControl::Resolve("00000000-0000-0000-0000-000000000000").address.empty());
    EXPECT_EQ(AlarmControl::Resolve(kAlarmStation).address, kAlarmStation);
}

TEST_F(AlarmTest, ADirectoryStationIsAskedForBeforeTheTimeAndPlays) {
    DirectoryServer server;
    const std::string uuid = FixtureUuid(1);  // "Loopback Jazz", not kept by the user
    start(alarmAt7(uuid));
    useDirectory(server.base());
    pass(1'000);
    // Asked for on a worker; the window goes on meanwhile.
    ASSERT_TRUE(WaitFor([&] { return playsOf("http://127.0.0.1:9/stream") == 1; }));
    EXPECT_EQ(server.hits("/json/stations/byuuid?uuids=" + uuid), 1);
    EXPECT_EQ(engine->volume, 0);
    engine->Emit(kEventConnecting);
    pass(9'000);  // 07:00:00
    ASSERT_EQ(form->Alarm()->State(), AlarmSchedule::State::Ringing);
    EXPECT_EQ(form->Balloons().back().text, "It is 07:00: Loopback Jazz");
    engine->Emit(kEventPlaying);
    pass(30'000);
    EXPECT_EQ(engine->volume, 60);
    EXPECT_FALSE(tone->playing);
    EXPECT_EQ(playsOf("http://127.0.0.1:9/stream"), 1);
    EXPECT_EQ(server.hits("/json/stations/byuuid?uuids=" + uuid), 1);
}

TEST_F(AlarmTest, AFailedLookupGivesTheToneWithWhyThenTheCachedAddress) {
    DirectoryServer server;
    server.SetMode(DirectoryServer::Mode::Damaged);
    const std::string uuid = FixtureUuid(3);
    start(alarmAt7(uuid));
    useDirectory(server.base());
    pass(1'000);
    ASSERT_TRUE(WaitFor([&] { return !form->Alarm()->LookingUp(); }));
    pass(9'000);  // 07:00:00: no address to wait for, the tone in a moment
    ASSERT_EQ(form->Alarm()->State(), AlarmSchedule::State::Ringing);
    pass(2'250);
    ASSERT_TRUE(tone->playing);
    EXPECT_EQ(std::count_if(engine->calls.begin(), engine->calls.end(),
                            [](const std::string& c) { return c.rfind("PlayUrl", 0) == 0; }),
              0);
    const std::string why = form->Balloons().back().text;
    EXPECT_NE(why.find("The station directory did not give the alarm's station"), std::string::npos)
        << why;
    EXPECT_NE(why.find("damaged reply"), std::string::npos) << why;

    // The directory gone, the cache file still knows the station: the next
    // background try plays it, and the tone gives way.
    server.Stop();
    DirectoryStation cached;
    cached.uuid = uuid;
    cached.name = "Cached Jazz";
    cached.url = "http://127.0.0.1:9/cached";
    platform::WriteFileAtomically(Config().GetValue(keys::kPathData) + keys::kDirectoryCacheFile,
                                  DirectoryStationsToJson({cached}));
    pass(10'000);
    ASSERT_TRUE(WaitFor([&] { return !form->Alarm()->LookingUp(); }));
    EXPECT_EQ(playsOf(cached.url), 1);
    EXPECT_TRUE(tone->playing);  // until the station plays
    engine->Emit(kEventPlaying);
    pass(250);
    EXPECT_FALSE(tone->playing);
    EXPECT_GT(engine->volume, 0);
}

TEST_F(AlarmTest, OptionsOfferCatalogueStationsAndThePlayingOne) {
    start("");
    // A catalogue station that is neither a favorite nor an own station.
    TVArr* catalogue = nullptr;
    for (int i = 0; !catalogue && i < RadioStations->ChildCount(); ++i)
        if (TVArr* r = RadioStations->ChildAt(i); !IsFavorite(r)) catalogue = r;
    ASSERT_NE(catalogue, nullptr);
    const QString name = QString::fromStdString(catalogue->GetValue("station"));
    const std::string id = std::to_string(DigitsToInt(catalogue->GetValue("id")));
    form->Core()->PlayAddress(kAlarmStation);
    engine->Emit(kEventPlaying);
    WhenModalOpens([&](QWidget* w) {
        auto* d = qobject_cast<TOptionsForm*>(w);
        ASSERT_NE(d, nullptr);
        QComboBox* box = d->optAlarmStationBox;
        EXPECT_EQ(box->itemText(0).toStdString(), std::string("Playing now: ") + kAlarmStation);
        EXPECT_EQ(box->itemData(0).toString().toStdString(), kAlarmStation);
        const int listed = box->findText(name);
        ASSERT_GE(listed, 0) << name.toStdString();
        EXPECT_EQ(box->itemData(listed).toString().toStdString(), id);
        d->optAlarmCheckBox->setChecked(true);
        d->optAlarmTimeEdit->setTime(QTime(7, 0));
        box->setCurrentIndex(listed);
        d->OkButtonClick();
    });
    form->MainMenuOptionsClick();
    closeProgram();
    EXPECT_NE(platform::ReadWholeFile(folder() + "aerolune.ini")
                  .value_or("")
                  .find("alarmstation=" + id + "\r\n"),
              std::string::npos);
}

TEST_F(AlarmTest, DamagedValuesLeaveTheAlarmOffAndOptionsSayWhy) {
    const struct {
        const char* lines;
        const char* why;
    } cases[] = {
        {"alarmtime=25:99\r\nalarmdays=12345\r\nalarmstation=1\r\nalarmvolume=50\r\n",
         "The alarm is off: The alarm time is not a time of day (HH:MM): 25:99"},
        {"alarmtime=07:00\r\nalarmdays=1289\r\nalarmstation=1\r\nalarmvolume=50\r\n",
         "The alarm is off: The alarm days are not weekdays 1 to 7: 1289"},
        {"alarmtime=07:00\r\nalarmdays=12345\r\nalarmstation=\r\nalarmvolume=50\r\n",
         "The alarm is off: The alarm has no station."},
    };
    for (const auto& c : cases) {
        start(c.lines);
        EXPECT_FALSE(form->Alarm()->Settings().on) << c.lines;
        pass(60'000);
        EXPECT_TRUE(engine->calls.empty()) << c.lines;
        WhenModalOpens([&](QWidget* w) {
            auto* d = qobject_cast<TOptionsForm*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->optAlarmCheckBox->isChecked());
            EXPECT_FALSE(d->AlarmProblemLabel->isHidden());
            EXPECT_EQ(d->AlarmProblemLabel->text().toStdString(), c.why);
            EXPECT_FALSE(d->AlarmSleepNote->text().isEmpty());
            d->CancelButtonClick();
        });
        form->MainMenuOptionsClick();
        // The values are kept as they were.
        closeProgram();
        EXPECT_NE(platform::ReadWholeFile(folder() + "aerolune.ini").value_or("").find(c.lines),
                  std::string::npos);
    }
}

TEST_F(AlarmTest, OptionsSetTheAlarmAndRefuseWhatIsNotOne) {
    start("");
    WhenModalOpens([](QWidget* w) {
        auto* d = qobject_cast<TOptionsForm*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->AlarmProblemLabel->isHidden());
        d->optAlarmCheckBox->setChecked(true);
        d->optAlarmTimeEdit->setTime(QTime(7, 0));
        for (int day = 0; day < 7; ++day) d->optAlarmDays[day]->setChecked(day < 5);
        d->optAlarmStationBox->setEditText(QString());
        d->OkButtonClick();  // no station: refused, the dialog stays
        EXPECT_TRUE(d->isVisible());
        d->optAlarmStationBox->setEditText(QString::fromUtf8(kAlarmStation));
        d->optAlarmVolumeBox->setValue(40);
        d->OkButtonClick();
    });
    form->MainMenuOptionsClick();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"The alarm has no station."});
    EXPECT_TRUE(form->Alarm()->Settings().on);
    pass(10'000);
    // Asked for before the time and, not connecting, again at it.
    EXPECT_EQ(playsOf(kAlarmStation), 2);
    closeProgram();
    EXPECT_NE(platform::ReadWholeFile(folder() + "aerolune.ini")
                  .value_or("")
                  .find("alarmtime=07:00\r\nalarmdays=12345\r\nalarmstation=" +
                        std::string(kAlarmStation) + "\r\nalarmvolume=40\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace aerolune::test
