// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1, the main window: three tabs (Radio, TV, Movie Trailers) with their
// trees and lists, the bottom panel with Play/Stop, volume and the status
// list, the menus and the tray icon.
//
// Start-up: the main routine constructs the window (hidden), gives it its
// backends and calls Init(); the first activation applies the tab options.
// Everything runs on the UI thread; the radio engine's events reach the
// handlers of RadioUnit through the engine on this thread.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSeams.h"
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

class SongHistory;
class RecentlyPlayedWindow;

class TLogForm;
class TDumpForm;
class TLeaveFeedbackForm;
class RollUpPanel;
class RadioSearchBox;

class TForm1 final : public QMainWindow, public TrayBalloonTarget {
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

    // Handlers.
    void FormActivate();
    void RadioListView1Init();
    void AudioInit();
    void InstallRadioHandlers();
    // The reconnect option and the title code page (the station's own first).
    void applyRadioOptions(TVArr* station);
    // Plays a station address (a playlist or a stream) with the radio options
    // and tells the desktop parts; `station` may be null (an address alone).
    void playRadioAddress(const std::string& url, TVArr* station, const QString& name);
    void showMediaPanels();
    void spSkinPageControl1Change();
    void PlayButtonClick();
    void StopButtonClick();
    // Plays a radio address given from outside the window (the command line).
    void PlayStation(const std::string& address);
    void RadioListView1DblClick();
    void TelevisionSkinListViewDblClick();
    void MovieTrailersListViewDblClick();
    void RadioTreeView1Change(QTreeWidgetItem* node);
    void RadioListViewPopupMenu1Popup();
    void AddNewStationButton1Click();
    void RadioUserStationEdit1Click();
    void RadioUserStationRemove1Click();
    void spVolumeSlider1Change();
    void MainMenuOptionsClick();
    void CorvantaLabelClick();
    void spSkinButton1Click();
    void spSkinPanel7Resize();
    void OnTimeEvent();
    void spSkinPanel10Resize();
    void WindowsMediaPlayer1PlayStateChange();
    void WindowsMediaPlayer1Error();
    void FormKeyDown();

    void ControlStatusCaption(const std::string& text);
    void ControlStationCaption(const std::string& text);
    void ControlSongCaption(const std::string& text);

    // TrayBalloonTarget: an information balloon on the tray icon.
    void ShowBalloon(const std::string& title, const std::string& text) override;

    // Read-back for the status rows (value column) and the balloons shown.
    std::string StatusRowText(int row) const;
    struct Balloon {
        std::string title, text;
    };
    const std::vector<Balloon>& Balloons() const { return m_balloons; }
    bool IsActivated() const { return Activated; }
    RadioSearchBox* RadioSearch() const { return m_search.get(); }

    // ---- the desktop (Unit1Desktop.cpp) ----
    // Media keys (MPRIS), song notifications and the sleep inhibit on the
    // given buses (system: nullptr for none). Without a bus the program runs
    // as before.
    void AttachDesktopBus(const QDBusConnection& session, const QDBusConnection* system);
    DesktopNowPlaying* NowPlayingModel() const;
    PlayerCommands* Commands() const;
    SongHistory* History() const;
    // The "Recently Played" window (created on first use).
    RecentlyPlayedWindow* RecentlyPlayed();
    void RecentlyPlayedClick();
    // The stations played last (newest first): their ids and tree nodes.
    struct RecentStation {
        std::string id, node;
    };
    const std::vector<RecentStation>& RecentStations() const;
    // Shows the station's node and row (false when it is gone); plays it.
    bool SelectStation(const RecentStation& station);
    void PlayRecentStation(int index);
    // Shows the window again from the tray or minimised, raised and active,
    // maximised when it was.
    void BringBack();
    // Something plays or is being connected (Space then stops it).
    bool IsPlaying() const;
    // Space in a list or tree: stops what plays, else plays the selection.
    void PlayOrStop();
    // The "Keyboard Shortcuts" window (F1).
    void KeyboardShortcutsClick();
    QAction* MainMenuKeyboardShortcuts = nullptr;
    // Copies the value of a status row (0 Status, 1 Station, 2 Song).
    void CopyStatusRow(int row);
    QAction* MainMenuRecentlyPlayed = nullptr;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Desktop;
    struct DesktopDeleter {
        void operator()(Desktop* desktop) const;
    };
    void createDesktop();
    // The window's size, position and maximised state in the settings file.
    void restoreWindowPlacement();
    void saveWindowPlacement();
    // Room beyond the smallest window goes to the trees and list columns.
    void shareExtraRoom();
    void loadDesktopState();
    void saveDesktopState();
    // Feeds the radio engine's events into the desktop's "now playing" model.
    void feedNowPlaying();
    void nowPlayingStarted(DesktopNowPlaying::Kind kind, const QString& name,
                           const std::string& url);
    void nowPlayingStopped();
    // The playing station's logo in the Station row and on the desktop
    // (nullptr: none shown).
    void showStationLogo(TVArr* station);
    // The TV player's status text ("Playing", "Stopped", "Media ended").
    void nowPlayingVideoStatus(const std::string& status);
    void nowPlayingVolume(int volume);
    bool routeBalloon(const std::string& title, const std::string& text);
    // True for a song not announced last since Play (and remembers it).
    bool isNewSong(const std::string& title);
    // The tray's own balloon, its texts shown literally.
    void showTrayMessage(const std::string& title, const std::string& text);
    // Keys of the lists and the status list's size; true when handled.
    bool desktopEvent(QObject* watched, QEvent* event);
    bool desktopKey(QObject* watched, QKeyEvent* event);
    // Places the log window from the main window's real position; repeated
    // while the window manager settles the main window after it first shows.
    void placeLogForm();
    void showPendingBalloons();
    void rebuildTrayStations();
    std::unique_ptr<Desktop, DesktopDeleter> m_desktop;

    QWidget* buildRadioTab();
    QWidget* buildTelevisionTab();
    QWidget* buildTrailersTab();
    QWidget* buildBottomPanel();
    void buildMenus();
    void buildTray();
    // What the first frame does not show, made just after it: the tray icon
    // and the search field's clear button (hidden while the field is empty).
    void finishAfterFirstFrame();
    bool m_firstFrameFinished = false;
    QMenu* radioListMenu() const;

    Backends m_backends;
    std::unique_ptr<RadioSearchBox> m_search;
    std::unique_ptr<TVRadioStatus> m_radioStatus;  // listener of the radio engine
    std::unique_ptr<TelevisionHost> m_television;
    std::unique_ptr<TrailerHost> m_trailers;
    std::unique_ptr<TVArr> m_televisionCatalogue;
    TLogForm* m_logForm = nullptr;
    TDumpForm* m_dumpForm = nullptr;
    TLeaveFeedbackForm* m_feedbackForm = nullptr;
    std::vector<Balloon> m_balloons;
    bool m_televisionPlayerPlaced = false;
    bool m_trailerBrowserPlaced = false;
};

// Texts the window shows.
inline constexpr const char* kApplicationTitle = "Aerolune";
// Shown in the user's language through ShownStatusText (app/StatusTexts.h).
inline constexpr const char* kChooseText =
    "Stopped. Please choose station/track from the list above.";
inline constexpr const char* kVendorSite = "https://aerolune.app/";
inline constexpr const char* kQuickTimeDownload = "https://aerolune.app/trailers/player.html";

// The process-wide main window (set by the constructor).
extern TForm1* Form1;

}  // namespace aerolune
