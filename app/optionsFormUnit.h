// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog: the three sections on or off and the song name in the
// tray. Created per opening and shown modally. UI thread only.
#pragma once

#include <QDialog>
#include <string>

#include "core/TVArrUnit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QSpinBox;
class QTimeEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace aerolune {

class TOptionsForm final : public QDialog {
    Q_OBJECT
  public:
    explicit TOptionsForm(QWidget* owner);

    void FormCreate();
    void FormShow();
    void OptionsTreeViewChange(QTreeWidgetItem* node);
    void OkButtonClick();
    void CancelButtonClick();
    // The station playing now, offered first in the alarm's station list
    // (`value` as the settings keep it).
    void OfferPlayingStation(const QString& name, const std::string& value);

    QTreeWidget* OptionsTreeView;
    QStackedWidget* spSkinPageControl1;
    QWidget* spSkinTabSheet1;
    QWidget* spSkinTabSheet2;
    QWidget* spSkinTabSheet3;
    QCheckBox* optSwitchRadioRadioBox;
    QCheckBox* optSwitchTvCheckRadioBox;
    QCheckBox* optSwitchMovieRadioBox;
    QCheckBox* optShowSongNameInTrayRadioBox;
    QWidget* DirectorySheet;
    QCheckBox* optDirectoryCheckBox;
    QLineEdit* optDirectoryUrlEdit;
    QWidget* spSkinTabSheetRadio;
    QCheckBox* optReconnectRadioBox;
    QCheckBox* optLevelLoudnessCheckBox;
    QComboBox* optTitleCodePage;
    QLineEdit* optSaveFolderEdit;
    QSpinBox* optKeepMinutes;
    // The radio alarm.
    QWidget* AlarmSheet;
    QCheckBox* optAlarmCheckBox;
    QTimeEdit* optAlarmTimeEdit;
    QCheckBox* optAlarmDays[7];
    QComboBox* optAlarmStationBox;  // a listed station, or typed
    QSpinBox* optAlarmVolumeBox;
    QLabel* AlarmProblemLabel;  // why a stored alarm is off
    QLabel* AlarmSleepNote;     // a suspended machine cannot ring
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QWidget* AboutSheet;
    QLabel* AboutText;  // the version and the licence

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void addAboutPage();
    void addRadioPage();
    void addDirectoryPage();
    void addAlarmPage();
    // The alarm's station list: favorites, own stations, the catalogue.
    void fillAlarmStations();
    void showAlarm();
    // Stores the alarm's values; false (with a message) when they do not
    // make an alarm.
    bool storeAlarm();
};

// An option text as a flag: "0" and "False" are off; "1", any other number
// and "True" are on (letter case ignored). Any other text (a hand-edited
// settings file) gives the fallback: the section boxes show what the tabs do.
bool OptionFlag(const std::string& text, bool fallback);

// The minutes of a radio station kept for pause and rewind: the option's
// number clamped to 0..kMaxKeepMinutes, the default when it is no number.
inline constexpr int kMaxKeepMinutes = 240;
int KeepMinutes(TVArr& options);

}  // namespace aerolune
