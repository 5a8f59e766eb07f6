// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's bottom panel: the site link and the feedback button, the
// status list (Status, Station and Song rows), Play, Stop and the volume.
//
// It is the radio's view: the status presentation (TVRadioStatus, one
// listener of the engine) writes its rows through the TVRadioView calls, and
// the playback core's own texts arrive the same way. Its buttons and slider
// only emit signals; the window connects them to the core. UI thread only.
#pragma once

#include <QFrame>
#include <QIcon>
#include <string>

#include "radio/TVRadioStatus.h"

class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class QTreeWidget;

namespace aerolune {

class BottomPanel final : public QFrame, public TVRadioView {
    Q_OBJECT
  public:
    explicit BottomPanel(QWidget* parent = nullptr);

    // The three rows with their labels and empty values.
    void InitStatusRows();
    // Tall with every row (the Radio tab), else the Status row alone.
    void ShowAllRows(bool all);
    // TVRadioView. The Status row is written only when its text changes.
    void ControlStatusCaption(const std::string& text) override;
    void ControlStationCaption(const std::string& text) override;
    void ControlSongCaption(const std::string& text) override;
    void ShowSongBalloon(const std::string& title, const std::string& text) override;
    // The value of a row (0 Status, 1 Station, 2 Song).
    std::string StatusRowText(int row) const;
    void CopyStatusRow(int row);
    // The playing station's logo beside the Station row (null icon: none).
    void ShowStationLogo(const QIcon& icon);
    // Moves the slider and its label without emitting volumeMoved.
    void ShowVolume(int volume);
    // Whether Record is on (the Song row's menu shows it).
    void ShowRecording(bool on) { m_recording = on; }

    QLabel* CorvantaLabel;
    QPushButton* spSkinButton1;
    QTreeWidget* ControlListView1;
    QToolButton* PlayButton;
    QToolButton* StopButton;
    QSlider* spVolumeSlider1;
    QLabel* VolumeStatic;

  Q_SIGNALS:
    void playClicked();
    void stopClicked();
    void volumeMoved(int volume);
    void siteClicked();
    void feedbackClicked();
    void songAnnounced(const std::string& title, const std::string& text);
    // Save This Song and Record, from the Song row's menu or their keys.
    void saveSongRequested();
    void recordRequested(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildLinks();
    QWidget* buildStatusList();
    QWidget* buildControlBox();
    void buildSongShortcuts();
    bool m_recording = false;
};

}  // namespace aerolune
