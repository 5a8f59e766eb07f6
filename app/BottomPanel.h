// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's bottom panel: the site link and the feedback button, the
// status list (Status, Station and Song rows), Play, Stop and the volume.
//
// It is the radio's view: the status presentation (TVRadioStatus, one
// listener of the engine) writes its rows through the TVRadioView calls, and
// the playback core's own texts arrive the same way. Its buttons and slider
// only emit signals; the window connects them to the core. Under the rows,
// while a station's kept range has something to rewind, a slim slider over
// it, how far behind live the listener is ("−1:23") and "Live". UI thread only.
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

class Playback;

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
    // Save This Song and Record of the Song row's menu and their keys go to
    // the core, and the menu shows whether it records.
    void FollowSongSaving(Playback& core);
    // The panel's commands (pause, seek, live, the song's announcement) go
    // to the core, and what the core says shows in the rows, the volume and
    // the kept range; song saving follows too.
    void FollowPlayback(Playback& core);
    // The kept range (stream seconds) and where the listener is; kept false
    // hides the slider. Paused shows on the Pause button.
    void ShowKept(bool kept, double oldest, double live, double heard, bool paused);
    // "−m:ss" behind the live edge.
    static QString BehindLiveText(double seconds);

    QLabel* CorvantaLabel;
    QPushButton* spSkinButton1;
    QTreeWidget* ControlListView1;
    QToolButton* PlayButton;
    QToolButton* StopButton;
    QToolButton* PauseButton;
    QSlider* KeptSlider;  // tenths of a second of stream time
    QLabel* BehindLiveLabel;
    QToolButton* LiveButton;
    QSlider* spVolumeSlider1;
    QLabel* VolumeStatic;

  Q_SIGNALS:
    void playClicked();
    void stopClicked();
    void pauseClicked();
    // The slider was dragged or stepped to a stream time.
    void seekRequested(double time);
    void liveClicked();
    // A key of the shortcut table: move by seconds (negative: back).
    void seekByRequested(double seconds);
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
    QWidget* buildKeptRow();
    QWidget* m_keptRow = nullptr;
    void addKeptKeys();
};

}  // namespace aerolune
