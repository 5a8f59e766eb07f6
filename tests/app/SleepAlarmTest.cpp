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

#include "AppTestSupport.h"
#include "app/DesktopShell.h"
#include "app/SleepMenu.h"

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

}  // namespace
}  // namespace aerolune::test
