// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loudness levelling and the equalizer from the window: the Options box, the
// "Equalizer" window's presets, sliders and own presets, what reaches the
// engine at once, and the settings file (new keys only once they are used).
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include "AppTestSupport.h"
#include "app/EqualizerWindow.h"
#include "app/SoundOptions.h"
#include "app/optionsFormUnit.h"
#include "platform/files/TVFiles.h"

namespace aerolune::test {
namespace {

class SoundSettingsTest : public AppTest {
  protected:
    std::string ini() const {
        return platform::ReadWholeFile(folder() + "aerolune.ini").value_or("");
    }
    TEqualizerForm* openEqualizer() {
        form->MainMenuEqualizer->trigger();
        EXPECT_NE(form->Equalizer(), nullptr);
        EXPECT_TRUE(form->Equalizer()->isVisible());
        return form->Equalizer();
    }
};

TEST_F(SoundSettingsTest, LevellingIsOnByDefaultAndTheOptionsBoxSwitchesItAtOnce) {
    startProgram();
    ASSERT_GE(engine->soundChanges, 1);
    EXPECT_TRUE(engine->sound.levelling);
    EXPECT_TRUE(engine->sound.Flat());
    WhenModalOpens([](QWidget* w) {
        auto* d = qobject_cast<TOptionsForm*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->optLevelLoudnessCheckBox->isChecked());
        EXPECT_EQ(d->optLevelLoudnessCheckBox->text(), "Even out loudness between stations");
        d->optLevelLoudnessCheckBox->setChecked(false);
        d->OkButton->click();
    });
    form->MainMenuOptionsClick();
    EXPECT_FALSE(engine->sound.levelling);
    closeProgram();
    // After every key an earlier version wrote.
    EXPECT_NE(ini().find("optTitleCodePage=auto\r\noptLevelLoudnessCheckBox=0\r\n"),
              std::string::npos)
        << ini();
    EXPECT_EQ(ini().find("equalizer"), std::string::npos);
    startProgram();
    EXPECT_FALSE(engine->sound.levelling);
}

TEST_F(SoundSettingsTest, EqualizerPresetsSlidersAndOwnPresetsAreHeardAndKept) {
    startProgram();
    TEqualizerForm* eq = openEqualizer();
    EXPECT_EQ(eq->PresetBox->currentText(), "Flat");
    EXPECT_EQ(eq->PresetBox->count(), 6);
    EXPECT_FALSE(eq->DeleteButton->isEnabled());

    // A preset: heard at once.
    const int changes = engine->soundChanges;
    eq->PresetBox->setCurrentIndex(eq->PresetBox->findData("Rock"));
    eq->PresetChosen(eq->PresetBox->currentIndex());
    EXPECT_EQ(engine->soundChanges, changes + 1);
    EXPECT_EQ(engine->sound.bands, *platform::EqualizerPresetBands("Rock"));
    EXPECT_EQ(eq->BandSliders[0]->value(), 5);

    // A slider: a change by hand, heard at once.
    eq->BandSliders[9]->setValue(-7);
    EXPECT_EQ(engine->sound.bands[9], -7);
    EXPECT_EQ(engine->sound.bands[0], 5);
    EXPECT_EQ(eq->PresetBox->currentIndex(), -1);

    // Kept as an own preset; names that cannot be one are refused.
    EXPECT_FALSE(eq->SaveAsPreset("Bass"));
    EXPECT_FALSE(eq->SaveAsPreset("a|b"));
    EXPECT_FALSE(eq->SaveAsPreset(""));
    EXPECT_TRUE(eq->SaveAsPreset(QStringLiteral("Evening")));
    EXPECT_EQ(eq->PresetBox->currentText(), "Evening");
    EXPECT_TRUE(eq->DeleteButton->isEnabled());

    // Flat again: nothing in the chain.
    eq->PresetBox->setCurrentIndex(eq->PresetBox->findData("Flat"));
    eq->PresetChosen(eq->PresetBox->currentIndex());
    EXPECT_TRUE(engine->sound.Flat());
    eq->PresetBox->setCurrentIndex(eq->PresetBox->findData("Evening"));
    eq->PresetChosen(eq->PresetBox->currentIndex());
    closeProgram();
    EXPECT_NE(ini().find("equalizerbands=5,3,-2,-4,-2,1,3,4,5,-7\r\nequalizerpreset=Evening\r\n"
                         "equalizerown=Evening:5,3,-2,-4,-2,1,3,4,5,-7\r\n"),
              std::string::npos)
        << ini();

    startProgram();
    EXPECT_EQ(engine->sound.bands[9], -7);
    eq = openEqualizer();
    EXPECT_EQ(eq->PresetBox->currentText(), "Evening");
    EXPECT_EQ(eq->BandSliders[9]->value(), -7);
    eq->DeletePresetClick();
    EXPECT_EQ(eq->PresetBox->findData("Evening"), -1);
    EXPECT_EQ(engine->sound.bands[9], -7);  // the sliders stay
}

TEST(SoundOptionsTest, OwnPresetsAndDamagedValues) {
    const auto presets = OwnPresetsFrom(
        "Mine:1,2,3,4,5,6,7,8,9,10|broken|Bass:0,0,0,0,0,0,0,0,0,0|Mine:0,0,0,0,0,0,0,0,0,0|"
        "Far:0,0,0,0,0,0,0,0,0,40|Late:-1,0,0,0,0,0,0,0,0,0");
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].name, "Mine");
    EXPECT_EQ(presets[1].name, "Late");
    EXPECT_EQ(OwnPresetsText(presets), "Mine:1,2,3,4,5,6,7,8,9,10|Late:-1,0,0,0,0,0,0,0,0,0");
    TVArr options;
    options.SetValue(keys::kOptEqualizerBands, "loud");
    options.SetValue(keys::kOptLevelLoudness, "0");
    const auto sound = SoundFromOptions(options);
    EXPECT_TRUE(sound.Flat());
    EXPECT_FALSE(sound.levelling);
    EXPECT_TRUE(SoundFromOptions(*std::make_unique<TVArr>()).levelling);
}

}  // namespace
}  // namespace aerolune::test
