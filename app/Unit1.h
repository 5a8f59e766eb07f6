// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1, the main window: a shell of parts. It builds the tab widget from
// the Radio tab (RadioTab) and two video tabs (VideoTab: TV, trailers), the
// bottom panel (BottomPanel: status rows, Play/Stop, volume; the radio's
// view) and the menu bar (MainMenu), and it owns the playback core (Playback: what plays
// and every command) and the desktop shell (DesktopShell: tray, balloons,
// MPRIS, history). The parts do not know the window; the window wires their
// signals to the core. The widget fields and handlers below keep their old
// names as thin forwards into the parts.
//
// Start-up: the main routine constructs the window (hidden), gives it its
// backends and calls Init(); the first activation applies the tab options.
// Everything runs on the UI thread.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "app/BottomPanel.h"
#include "app/DesktopShell.h"
#include "app/Playback.h"
#include "app/RadioTab.h"
#include "app/TabSelection.h"
#include "app/WindowTexts.h"
#include "app/desktop/DesktopNowPlaying.h"
#include "radio/RadioUnit.h"

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QSlider;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;
class QDBusConnection;

namespace aerolune {

class BottomPanel;
class RadioTab;
class RecentlyPlayedWindow;
class TEqualizerForm;
class SongHistory;
class TabSelection;
class VideoTab;

class TLogForm;
class TDumpForm;
class TLeaveFeedbackForm;
class RollUpPanel;
class RadioSearchBox;
class SleepMenu;
class MainMenu;
class AlarmControl;

class TForm1 final : public QMainWindow {
    Q_OBJECT
  public:
    TForm1();
    ~TForm1() override;

    // Wiring done by the main routine before Init.
    void SetBackends(Backends backends);
    void SetLogForm(TLogForm* form) { m_logForm = form; }
    void SetDumpForm(TDumpForm* form);
    void SetFeedbackForm(TLeaveFeedbackForm* form) { m_feedbackForm = form; }

    // One-time initialisation (catalogue, status rows, engine, check-in).
    void Init();
    // Makes the menu bar again, as the desktop's global menu where there is
    // one (for a start that built the window without asking, see main).
    void UseNativeMenuBar();

    // The playback core: what plays, and every command.
    Playback* Core() const { return m_playback.get(); }

    // Handlers.
    void FormActivate();
    void RadioListView1Init();
    void AudioInit();
    void InstallRadioHandlers();
    void showMediaPanels();
    void spSkinPageControl1Change();
    void PlayButtonClick() { m_playback->PlaySelected(); }
    void StopButtonClick() { m_playback->Stop(); }
    // Plays a radio address given from outside the window (the command line).
    void PlayStation(const std::string& address) { m_playback->PlayAddress(address); }
    void RadioListView1DblClick();
    void TelevisionSkinListViewDblClick() { PlayButtonClick(); }
    void MovieTrailersListViewDblClick() { PlayButtonClick(); }
    void RadioTreeView1Change(QTreeWidgetItem* node) { m_radioTab->NodeChosen(node); }
    void RadioListViewPopupMenu1Popup() { m_radioTab->UpdateListMenu(); }
    void AddNewStationButton1Click();
    void RadioUserStationEdit1Click();
    void RadioUserStationRemove1Click();
    void spVolumeSlider1Change();
    void MainMenuOptionsClick();
    void CorvantaLabelClick();
    void spSkinButton1Click();
    void spSkinPanel7Resize();
    void OnTimeEvent() {
        if (m_television) m_television->UpdatePosition();
    }
    void spSkinPanel10Resize();
    void WindowsMediaPlayer1PlayStateChange();
    void WindowsMediaPlayer1Error();
    void FormKeyDown();

    void ControlStatusCaption(const std::string& text) { m_panel->ControlStatusCaption(text); }
    void ControlStationCaption(const std::string& text) { m_panel->ControlStationCaption(text); }
    void ControlSongCaption(const std::string& text) { m_panel->ControlSongCaption(text); }

    // An information balloon (a song's once per song).
    void ShowBalloon(const std::string& title, const std::string& text);

    // Read-back for the status rows (value column) and the balloons shown.
    std::string StatusRowText(int row) const { return m_panel->StatusRowText(row); }
    using Balloon = DesktopShell::Balloon;
    const std::vector<Balloon>& Balloons() const { return m_shell->Balloons(); }
    bool IsActivated() const { return Activated; }
    RadioSearchBox* RadioSearch() const { return m_radioTab ? m_radioTab->Search() : nullptr; }

    // ---- the desktop (DesktopShell) ----
    // Media keys (MPRIS), song notifications and the sleep inhibit on the
    // given buses (system: nullptr for none). Without a bus the program runs
    // as before.
    void AttachDesktopBus(const QDBusConnection& session, const QDBusConnection* system);
    DesktopNowPlaying* NowPlayingModel() const { return m_playback->NowPlaying(); }
    PlayerCommands* Commands() const { return m_playback.get(); }
    SongHistory* History() const { return m_shell->History(); }
    // The "Recently Played" window (created on first use).
    RecentlyPlayedWindow* RecentlyPlayed() { return m_shell->RecentlyPlayed(); }
    void RecentlyPlayedClick() { m_shell->ShowRecentlyPlayed(); }
    // The stations played last (newest first): their ids and tree nodes.
    using RecentStation = aerolune::RecentStation;
    const std::vector<RecentStation>& RecentStations() const {
        return m_playback->RecentStations();
    }
    // Shows the station's node and row (false when it is gone).
    bool SelectStation(const RecentStation& station) { return m_selection->SelectStation(station); }
    void PlayRecentStation(int index) { m_playback->PlayRecent(index); }
    // Shows the window again from the tray or minimised, raised and active,
    // maximised when it was.
    void BringBack() { aerolune::BringBack(this); }
    // Something plays or is being connected (Space then stops it).
    bool IsPlaying() const { return m_playback->IsPlaying(); }
    // Space in a list or tree: pauses a kept station or goes on, else stops
    // what plays or plays the selection.
    void PlayOrStop() { m_playback->PauseOrResume(); }
    // The "Keyboard Shortcuts" window (F1).
    void KeyboardShortcutsClick();
    QAction* MainMenuKeyboardShortcuts = nullptr;
    // Copies the value of a status row (0 Status, 1 Station, 2 Song).
    void CopyStatusRow(int row) { m_panel->CopyStatusRow(row); }
    QAction* MainMenuRecentlyPlayed = nullptr;
    // The "Equalizer" window (created on first use) and the sound the
    // options hold, given to the engine (at start, after Options, and at
    // every change in that window).
    void EqualizerClick();
    TEqualizerForm* Equalizer() const;
    void ApplySound();
    QAction* MainMenuEqualizer = nullptr;
    // The sleep timer's menu and the text that shows it running.
    SleepMenu* MainMenuSleep = nullptr;
    QLabel* SleepStatus = nullptr;
    // The alarm's menu: snooze and stop while it rings or is snoozed.
    QMenu* MainMenuAlarm = nullptr;
    QAction* AlarmSnooze = nullptr;
    QAction* AlarmStop = nullptr;
    AlarmControl* Alarm() const { return m_alarm; }
    QMenu* spTrayMenu = nullptr;
    QAction* TrayPlay = nullptr;
    QAction* TrayStop = nullptr;
    QAction* TrayRecentlyPlayed = nullptr;
    QAction* TrayShowHide = nullptr;
    QAction* TrayQuit = nullptr;

    // Controls.
    QMenuBar* spSkinMainMenuBar1;
    QAction* MainMenuOptions;
    QTabWidget* spSkinPageControl1;
    QWidget* Listen;
    QWidget* spSkinTabSheet2;
    QWidget* spSkinTabSheet1;
    QTreeWidget* RadioTreeView1;
    QLineEdit* RadioSearchEdit;
    QLabel* RadioSearchInfo;
    QFrame* RadioAddNewStationToolBar1;
    QPushButton* AddNewStationButton1;
    QTreeWidget* RadioListView1;
    QTreeWidget* TelevisionTreeView;
    RollUpPanel* TelevisionListPanel;
    QTreeWidget* TelevisionSkinListView;
    QSplitter* TelevisionSplitter;
    QFrame* spSkinPanel7;
    QTreeWidget* MovieTrailersTreeView;
    RollUpPanel* MovieTrailersListPanel;
    QTreeWidget* MovieTrailersListView;
    QSplitter* MovieTrailersSplitter;
    QFrame* spSkinPanel10;
    QLabel* QuickTimeNoticeLabel;
    QLabel* QuickTimeDownloadLabel;
    QLabel* CorvantaLabel;
    QPushButton* spSkinButton1;
    QTreeWidget* ControlListView1;
    QToolButton* PlayButton;
    QToolButton* StopButton;
    QSlider* spVolumeSlider1;
    QLabel* VolumeStatic;
    QMenu* RadioListViewPopupMenu1;
    QAction* RadioPopup1Play;
    QAction* RadioPopup1AddToFavorites;
    QAction* RadioPopup1RemoveFromFavorites;
    QMenu* RadioUserStationsPopupMenu1;
    QAction* RadioUserStationPlay1;
    QAction* RadioUserStationEdit1;
    QAction* RadioAddToFavorites1;
    QAction* RadioUserStationRemove1;
    // Made once the window's first frame is up (null before).
    QSystemTrayIcon* spTrayIcon1 = nullptr;
    // The parts the controls above belong to.
    RadioTab* RadioPart() const { return m_radioTab.get(); }
    BottomPanel* Panel() const { return m_panel; }
    DesktopShell* Shell() const { return m_shell; }

    // Fields other parts use.
    RadioEngine* Audio = nullptr;
    TVArr* TelevisionCatalogue = nullptr;
    TVArr* RadioStationsRef = nullptr;
    TVArr* RadioStationIdsRef = nullptr;
    QWidget* RadioSheet = nullptr;
    QWidget* TelevisionSheet = nullptr;
    QWidget* MovieTrailersSheet = nullptr;
    QString RadioCaption, TelevisionCaption, MovieTrailersCaption;
    bool Activated = false;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Room beyond the smallest window goes to the trees and list columns.
    void shareExtraRoom();
    // Places the log window from the main window's real position; repeated
    // while the window manager settles the main window after it first shows.
    void placeLogForm();
    void buildMenus();
    void buildSleepMenu();
    void startAlarm();
    void buildTabs();
    void connectParts();
    void connectPlayers();
    void makeVideoHosts();
    // What the first frame does not show, made just after it: the tray icon
    // and the search field's clear button (hidden while the field is empty).
    void finishAfterFirstFrame();
    bool m_firstFrameFinished = false;
    QPointer<TEqualizerForm> m_equalizer;

    Backends m_backends;
    std::unique_ptr<RadioTab> m_radioTab;
    std::unique_ptr<VideoTab> m_televisionTab;
    std::unique_ptr<VideoTab> m_trailersTab;
    std::unique_ptr<TabSelection> m_selection;
    std::unique_ptr<Playback> m_playback;
    BottomPanel* m_panel = nullptr;
    DesktopShell* m_shell = nullptr;
    MainMenu* m_menu = nullptr;
    AlarmControl* m_alarm = nullptr;
    std::unique_ptr<TVRadioStatus> m_radioStatus;  // listener of the radio engine
    std::unique_ptr<TelevisionHost> m_television;
    std::unique_ptr<TrailerHost> m_trailers;
    std::unique_ptr<TVArr> m_televisionCatalogue;
    TLogForm* m_logForm = nullptr;
    TDumpForm* m_dumpForm = nullptr;
    TLeaveFeedbackForm* m_feedbackForm = nullptr;
    QElapsedTimer m_placementClock;
    bool m_televisionPlayerPlaced = false;
    bool m_trailerBrowserPlaced = false;
};

// The process-wide main window (set by the constructor).
extern TForm1* Form1;

}  // namespace aerolune
