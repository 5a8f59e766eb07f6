// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include <malloc.h>
#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShortcut>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AccessibleViews.h"
#include "app/AlarmControl.h"
#include "app/BottomPanel.h"
#include "app/DumpFormUnit.h"
#include "app/EqualizerWindow.h"
#include "app/KeyboardShortcuts.h"
#include "app/LeaveFeedbackFormUnit.h"
#include "app/LogFormUnit.h"
#include "app/MainMenu.h"
#include "app/QuitControl.h"
#include "app/RadioSearchBox.h"
#include "app/RadioTab.h"
#include "app/SkinImages.h"
#include "app/SoundOptions.h"
#include "app/StartupClock.h"
#include "app/StationLogoIcons.h"
#include "app/TabSelection.h"
#include "app/VideoTab.h"
#include "app/WindowPlacement.h"
#include "app/WindowWidgets.h"
#include "app/optionsFormUnit.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVPlainText.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/AddUserStationFormUnit.h"

namespace aerolune {

// Builds the main window and ties the radio engine, the video players and the desktop to it. The
// constructor makes the widgets; SetBackends has to follow before Init, which creates the players,
// fills the lists and starts the audio, and FormActivate applies the tab options once the window
// is shown. Playing stops every source first and then starts the one of the current tab, whose
// state comes back as captions in the three status rows. closeEvent saves the settings, the user's
// stations and the window's place.
TForm1* Form1 = nullptr;

namespace {

// The window opens at its smallest size; what it grows beyond that goes
// mostly to the lists, an eighth of the width to the category trees.
constexpr int kWindowWidth = 608;
constexpr int kWindowHeight = 511;
constexpr int kTreeShareOfExtraWidth = 8;
// The lists' first columns at the smallest window; wider, they keep their
// share of the row (the last column takes the rest).
constexpr int kRadioNameWidth = 220;
constexpr int kRadioGenreWidth = 160;
constexpr int kTelevisionNameWidth = 110;
constexpr int kTelevisionDescriptionWidth = 270;
constexpr int kTrailerNameWidth = 350;
// After a resize the media player is repositioned this much later (one-shot
// timer per resize); the browser follows at once.
constexpr int kPlayerRepositionDelayMs = 100;
// The latest moment for what is made after the first frame.
constexpr int kFirstFrameFallbackMs = 1000;
constexpr int kReleaseFreedMemoryMs = 1000;
// How long after the first activation the log window follows the main
// window's placement by the window manager.
constexpr qint64 kPlacementSettleMs = 3000;

}  // namespace

TForm1::TForm1() {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowIcon(ApplicationImage());
    // Opens at its smallest size; the user may enlarge and maximise it.
    setMinimumSize(kWindowWidth, kWindowHeight);
    resize(kWindowWidth, kWindowHeight);
    // The window grows from its smallest size: minimise, maximise, close.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    AnnounceFocusFirst();
    buildMenus();
    buildTabs();
    m_selection = std::make_unique<TabSelection>(spSkinPageControl1, *m_radioTab, *m_televisionTab,
                                                 *m_trailersTab);
    m_playback = std::make_unique<Playback>(*m_selection);
    m_shell = new DesktopShell(this, *m_playback);
    spTrayMenu = m_shell->TrayMenu;
    TrayPlay = m_shell->TrayPlay;
    TrayStop = m_shell->TrayStop;
    TrayRecentlyPlayed = m_shell->TrayRecentlyPlayed;
    TrayShowHide = m_shell->TrayShowHide;
    TrayQuit = m_shell->TrayQuit;
    buildSleepMenu();
    connectParts();
    // Should the window not be painted soon (started minimised), the rest
    // comes all the same.
    QTimer::singleShot(kFirstFrameFallbackMs, this, &TForm1::finishAfterFirstFrame);
}

TForm1::~TForm1() {
    // The alarm uses the core and the tone, which go before the window's children.
    delete m_alarm;
    m_alarm = nullptr;
    if (m_radioTab) m_radioTab->EndSearch();  // its worker thread ends first
    if (Form1 == this) Form1 = nullptr;
    m_trailers.reset();
    m_television.reset();
    m_backends = Backends();
    m_radioStatus.reset();
}

void TForm1::buildMenus() {
    m_menu = new MainMenu(*this);
    MainMenuOptions = m_menu->Options;
    MainMenuRecentlyPlayed = m_menu->RecentlyPlayed;
    MainMenuEqualizer = m_menu->Equalizer;
    MainMenuKeyboardShortcuts = m_menu->KeyboardShortcuts;
    spSkinMainMenuBar1 = m_menu->Bar;
    connect(MainMenuOptions, &QAction::triggered, this, &TForm1::MainMenuOptionsClick);
    connect(MainMenuRecentlyPlayed, &QAction::triggered, this, &TForm1::RecentlyPlayedClick);
    connect(MainMenuEqualizer, &QAction::triggered, this, &TForm1::EqualizerClick);
    connect(MainMenuKeyboardShortcuts, &QAction::triggered, this, &TForm1::KeyboardShortcutsClick);
}

void TForm1::UseNativeMenuBar() {
    if (spSkinMainMenuBar1->isNativeMenuBar()) return;
    spSkinMainMenuBar1 = m_menu->MakeBar();
}

void TForm1::buildSleepMenu() {
    m_menu->AddSleepAndAlarm(*m_playback);
    spSkinMainMenuBar1 = m_menu->Bar;
    MainMenuSleep = m_menu->Sleep;
    SleepStatus = m_menu->SleepStatus;
    MainMenuAlarm = m_menu->Alarm;
    AlarmSnooze = m_menu->AlarmSnooze;
    AlarmStop = m_menu->AlarmStop;
}

void TForm1::startAlarm() {
    m_alarm = new AlarmControl(*m_playback, m_backends.alarmTone.get(), this);
    m_alarm->radioStatus = [this] { return StatusRowText(0); };
    m_menu->FollowAlarm(*m_alarm, *m_shell);
    m_alarm->Reload();
}

void TForm1::buildTabs() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(3);
    spSkinPageControl1 = new QTabWidget(central);
    spSkinPageControl1->setObjectName(QStringLiteral("spSkinPageControl1"));
    spSkinPageControl1->setDocumentMode(false);
    spSkinPageControl1->setUsesScrollButtons(false);
    spSkinPageControl1->setAccessibleName(tr("Sections"));
    PlainTabPages(spSkinPageControl1);

    m_radioTab = std::make_unique<RadioTab>(this);
    RadioTab& radio = *m_radioTab;
    Listen = radio.Page;
    RadioTreeView1 = radio.Tree;
    RadioSearchEdit = radio.SearchEdit;
    RadioSearchInfo = radio.SearchInfo;
    RadioAddNewStationToolBar1 = radio.AddStationBar;
    AddNewStationButton1 = radio.AddStationButton;
    RadioListView1 = radio.List;
    RadioListViewPopupMenu1 = radio.ListPopup;
    RadioPopup1Play = radio.PopupPlay;
    RadioPopup1AddToFavorites = radio.PopupAddToFavorites;
    RadioPopup1RemoveFromFavorites = radio.PopupRemoveFromFavorites;
    RadioUserStationsPopupMenu1 = radio.UserStationsPopup;
    RadioUserStationPlay1 = radio.UserStationPlay;
    RadioUserStationEdit1 = radio.UserStationEdit;
    RadioAddToFavorites1 = radio.UserStationAddToFavorites;
    RadioUserStationRemove1 = radio.UserStationRemove;
    RadioTreeView1->setAccessibleName(tr("Radio categories"));

    m_televisionTab = VideoTab::Television();
    VideoTab& tv = *m_televisionTab;
    spSkinTabSheet2 = tv.Page;
    TelevisionTreeView = tv.Tree;
    TelevisionSplitter = tv.Splitter;
    TelevisionListPanel = tv.ListPanel;
    TelevisionSkinListView = tv.List;
    spSkinPanel7 = tv.PlayerPanel;

    m_trailersTab = VideoTab::Trailers();
    VideoTab& trailers = *m_trailersTab;
    spSkinTabSheet1 = trailers.Page;
    MovieTrailersTreeView = trailers.Tree;
    MovieTrailersSplitter = trailers.Splitter;
    MovieTrailersListPanel = trailers.ListPanel;
    MovieTrailersListView = trailers.List;
    spSkinPanel10 = trailers.PlayerPanel;
    QuickTimeNoticeLabel = trailers.NoticeLabel;
    QuickTimeDownloadLabel = trailers.DownloadLabel;

    spSkinPageControl1->addTab(Listen, tr("Radio"));
    spSkinPageControl1->addTab(spSkinTabSheet2, tr("TV"));
    spSkinPageControl1->addTab(spSkinTabSheet1, tr("Movie Trailers"));
    layout->addWidget(spSkinPageControl1, 1);

    m_panel = new BottomPanel(central);
    CorvantaLabel = m_panel->CorvantaLabel;
    spSkinButton1 = m_panel->spSkinButton1;
    ControlListView1 = m_panel->ControlListView1;
    PlayButton = m_panel->PlayButton;
    StopButton = m_panel->StopButton;
    spVolumeSlider1 = m_panel->spVolumeSlider1;
    VolumeStatic = m_panel->VolumeStatic;
    layout->addWidget(m_panel);
    setCentralWidget(central);
}

void TForm1::connectParts() {
    RadioTab* radio = m_radioTab.get();
    connect(radio, &RadioTab::playRequested, this, &TForm1::PlayButtonClick);
    connect(radio, &RadioTab::playOrStopRequested, this, &TForm1::PlayOrStop);
    connect(radio, &RadioTab::addStationRequested, this, &TForm1::AddNewStationButton1Click);
    connect(radio, &RadioTab::editStationRequested, this, &TForm1::RadioUserStationEdit1Click);
    connect(radio, &RadioTab::removeStationRequested, this, &TForm1::RadioUserStationRemove1Click);
    auto* find = new QShortcut(this);
    find->setKeys(ShortcutKeys(WindowCommand::FindStation));
    connect(find, &QShortcut::activated, this, [this] {
        if (RadioSheet && spSkinPageControl1->isTabVisible(spSkinPageControl1->indexOf(RadioSheet)))
            spSkinPageControl1->setCurrentWidget(RadioSheet);
        m_radioTab->Search()->Focus();
    });
    for (VideoTab* tab : {m_televisionTab.get(), m_trailersTab.get()}) {
        connect(tab, &VideoTab::playRequested, this, &TForm1::PlayButtonClick);
        connect(tab, &VideoTab::playOrStopRequested, this, &TForm1::PlayOrStop);
    }
    connect(m_televisionTab.get(), &VideoTab::nodeChosen, this, [this](QTreeWidgetItem* node) {
        if (m_television) m_television->TelevisionTreeViewChange(node);
    });
    connect(m_trailersTab.get(), &VideoTab::nodeChosen, this, [this](QTreeWidgetItem* node) {
        if (m_trailers) m_trailers->MovieTrailersTreeViewChange(node);
    });
    connect(m_televisionTab.get(), &VideoTab::playerPanelResized, this,
            &TForm1::spSkinPanel7Resize);
    connect(m_trailersTab.get(), &VideoTab::playerPanelResized, this, &TForm1::spSkinPanel10Resize);

    BottomPanel* panel = m_panel;
    connect(panel, &BottomPanel::playClicked, this, &TForm1::PlayButtonClick);
    connect(panel, &BottomPanel::stopClicked, this, &TForm1::StopButtonClick);
    connect(panel, &BottomPanel::volumeMoved, this, &TForm1::spVolumeSlider1Change);
    connect(panel, &BottomPanel::siteClicked, this, &TForm1::CorvantaLabelClick);
    connect(panel, &BottomPanel::feedbackClicked, this, &TForm1::spSkinButton1Click);

    // What the core says is shown in the status rows; the log window names
    // what started.
    Playback* core = m_playback.get();
    panel->FollowPlayback(*core);
    connect(core, &Playback::started, this, [this](const QString& text) {
        if (m_logForm) m_logForm->Memo1->setPlainText(text);
    });
    connect(core, &Playback::radioStationStarted, this, [this](TVArr* station) {
        if (RadioSearchBox* search = RadioSearch()) search->ReportPlay(*station);
    });
    connect(core, &Playback::logoChanged, this, [this](const std::string& favicon, bool shown) {
        StationLogoIcons* logos = RadioSearch() ? RadioSearch()->Logos() : nullptr;
        if (logos) m_panel->ShowStationLogo(shown ? logos->Icon(favicon) : QIcon());
    });
    connect(spSkinPageControl1, &QTabWidget::currentChanged, this,
            [this](int) { spSkinPageControl1Change(); });
}

void TForm1::finishAfterFirstFrame() {
    if (m_firstFrameFinished) return;
    m_firstFrameFinished = true;
    m_radioTab->ShowClearButton();
    // The tray asks the session bus for a status notifier host first.
    m_shell->ShowTrayIcon();
    spTrayIcon1 = m_shell->TrayIcon();
    // What building the window and its catalogues freed goes back to the
    // system once start-up has settled (about 0.8 MB of an idle window).
    QTimer::singleShot(kReleaseFreedMemoryMs, this, [] { ::malloc_trim(0); });
}

// Has to be called before Init, which asks these backends for the players and the radio engine. A
// member left empty switches that part off.
void TForm1::SetBackends(Backends backends) {
    m_backends = std::move(backends);
}

// Passing null forgets the form but leaves a style sheet set earlier in place.
void TForm1::SetDumpForm(TDumpForm* form) {
    m_dumpForm = form;
    if (form) setStyleSheet(form->WindowSkin());
}

// ---- start-up ---------------------------------------------------------------

void TForm1::makeVideoHosts() {
    m_televisionCatalogue = std::make_unique<TVArr>();
    TelevisionCatalogue = m_televisionCatalogue.get();
    VideoContext video;
    video.televisionCatalogue = TelevisionCatalogue;
    video.televisionTree = TelevisionTreeView;
    video.televisionList = TelevisionSkinListView;
    video.trailersTree = MovieTrailersTreeView;
    video.trailersList = MovieTrailersListView;
    video.window = this;
    video.statusCaption = [this](const std::string& t) { ControlStatusCaption(t); };
    video.stopAll = [this] { StopButtonClick(); };
    if (m_backends.television) m_television = m_backends.television(video);
    if (m_backends.trailers) m_trailers = m_backends.trailers(video);
    if (m_television) {
        PlaceInPanel(spSkinPanel7, m_television->PlayerWidget());
        m_televisionPlayerPlaced = true;
        m_television->SetEventHandlers([this] { WindowsMediaPlayer1PlayStateChange(); },
                                       [this] { WindowsMediaPlayer1Error(); });
    }
}

void TForm1::Init() {
    makeVideoHosts();

    try {
        BuildRadioCatalogue(RadioTreeView1);
    } catch (const std::exception& e) {
        // A damaged program file: say so and run without the radio
        // catalogue; the user's files are then left as they are.
        platform::ShowMessage(
            tr("The radio catalogue could not be loaded.").toStdString() + "\r\n" + e.what(),
            platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    RadioStationsRef = RadioStations;
    RadioStationIdsRef = RadioStationIds;

    RadioListView1Init();
    LoadDirectorySettings();
    setWindowTitle(QStringLiteral("Aerolune ") + platform::ToQt(Config().GetValue(keys::kVer)));
    AudioInit();
    m_shell->LoadHistory();
    m_playback->LoadRecentStations();
    startAlarm();
    RestoreWindowPlacement(this, QSize(kWindowWidth, kWindowHeight));

    if (Config().GetValue(keys::kIsFirstTime) == "1")
        ShowBalloon(kApplicationTitle, (tr("Welcome To Aerolune!") + QStringLiteral("\r\n") +
                                        tr("Internet Radio, Music, TV Streams Media Player"))
                                           .toStdString());

    const bool isServer = Config().GetValue(keys::kIsServer) == "True";
    if (isServer && m_backends.checkIn) m_backends.checkIn();
    if (isServer && m_logForm) m_logForm->hide();
    if (m_logForm) m_logForm->Edit1->setText(QString::fromStdString(StartupSecondsText()));
}

void TForm1::RadioListView1Init() {
    m_radioTab->InitList();
    TelevisionSkinListView->setColumnCount(2);
    TelevisionSkinListView->setHeaderLabels({tr("Station :"), tr("Description :")});
    TelevisionSkinListView->setColumnWidth(0, kTelevisionNameWidth);
    TelevisionSkinListView->setColumnWidth(1, kTelevisionDescriptionWidth);
    MovieTrailersListView->setColumnCount(1);
    MovieTrailersListView->setHeaderLabels({tr("Trailer :")});
    MovieTrailersListView->setColumnWidth(0, kTrailerNameWidth);
    m_panel->InitStatusRows();
}

void TForm1::AudioInit() {
    Audio = m_backends.radio.get();
    if (Audio) Audio->Initialize(this);
    ApplySound();
    InstallRadioHandlers();

    // A stored volume that is not a whole number (a hand-edited file) falls
    // back to the default rather than silencing the radio.
    std::string stored = Config().GetValue(keys::kVolume);
    if (!IsDigits(stored)) stored = keys::kVolumeDefault;
    const long long volume = stored.size() > 9 ? 100 : std::stoll(stored);
    m_playback->SetVolume(static_cast<int>(std::min<long long>(volume, 100)));
}

void TForm1::InstallRadioHandlers() {
    if (Audio) {
        // The status rows are one listener of the engine; the bottom panel
        // is its view. The playback core is the last.
        m_radioStatus = std::make_unique<TVRadioStatus>(*m_panel);
        Audio->AddListener(m_radioStatus->Listener());
        Audio->AddListener([this](const RadioEvent& e) {
            if (RadioSearchBox* search = RadioSearch()) search->RadioEventSeen(e.code);
        });
    }
    m_playback->SetLogos(RadioSearch() ? RadioSearch()->Logos() : nullptr);
    m_playback->SetPlayers(Audio, m_television.get(), m_trailers.get());
}

void TForm1::FormActivate() {
    if (Activated) return;
    RadioSheet = spSkinPageControl1->widget(0);
    TelevisionSheet = spSkinPageControl1->widget(1);
    MovieTrailersSheet = spSkinPageControl1->widget(2);
    RadioCaption = spSkinPageControl1->tabText(0);
    TelevisionCaption = spSkinPageControl1->tabText(1);
    MovieTrailersCaption = spSkinPageControl1->tabText(2);
    if (Config().GetValue(keys::kIsServer) != "True" && m_logForm) {
        m_logForm->show();
        placeLogForm();
        activateWindow();
    }
    Activated = true;
    m_selection->SetActivated();
    showMediaPanels();
    m_shell->WindowActivated();
}

// ---- tabs ----------------------------------------------------------------------

void TForm1::showMediaPanels() {
    // All tabs are shown first and the unwanted ones hidden afterwards, so that a tab switched on
    // again in the options comes back.
    for (int i = 0; i < spSkinPageControl1->count(); ++i)
        spSkinPageControl1->setTabVisible(i, true);
    TVArr* options = Config().GetChild(keys::kOptions);
    const std::pair<const char*, QWidget*> pairs[] = {{keys::kOptSwitchRadio, RadioSheet},
                                                      {keys::kOptSwitchTv, TelevisionSheet},
                                                      {keys::kOptSwitchMovie, MovieTrailersSheet}};
    for (const auto& [option, sheet] : pairs) {
        // An option that is not a number keeps its tab (only 0 hides it).
        if (sheet && options && !OptionFlag(options->GetValue(option), true))
            spSkinPageControl1->setTabVisible(spSkinPageControl1->indexOf(sheet), false);
    }
    // Goes to the first visible tab on each call, so also after the options window has closed.
    // With every tab hidden the index is left as it is.
    for (int i = 0; i < spSkinPageControl1->count(); ++i) {
        if (spSkinPageControl1->isTabVisible(i)) {
            // Blocked because the handler is called below in any case, also when the index does
            // not change.
            const QSignalBlocker block(spSkinPageControl1);
            spSkinPageControl1->setCurrentIndex(i);
            break;
        }
    }
    spSkinPageControl1Change();
}

void TForm1::spSkinPageControl1Change() {
    const int index = spSkinPageControl1->currentIndex();
    const bool anyVisible = index >= 0 && spSkinPageControl1->isTabVisible(index);
    const QString caption = anyVisible ? spSkinPageControl1->tabText(index) : QString();
    const bool activated = Activated;
    m_panel->ShowAllRows(activated && caption == RadioCaption);
    if (activated && caption == MovieTrailersCaption && m_trailers) {
        // The browser goes into its panel before the page is first written.
        if (!m_trailerBrowserPlaced) {
            PlaceInPanel(spSkinPanel10, m_trailers->BrowserWidget());
            m_trailerBrowserPlaced = true;
        }
        m_trailers->MovieTrailersInit();
    }
    QWidget* player =
        m_television && m_televisionPlayerPlaced ? m_television->PlayerWidget() : nullptr;
    if (activated && caption == TelevisionCaption) {
        if (m_television) m_television->TelevisionInit();
        if (player) player->show();
    } else if (player) {
        player->hide();
    }
}

// ---- play and stop: the playback core's commands ----------------------------------------

void TForm1::spVolumeSlider1Change() {
    m_playback->SetVolume(spVolumeSlider1->value());
}

void TForm1::RadioListView1DblClick() {
    // The test keeps a double click on empty space from stopping the radio, which PlayButtonClick
    // would do even with no row selected.
    if (!RadioListView1->selectedItems().isEmpty()) PlayButtonClick();
}

// ---- radio tab -------------------------------------------------------------------

void TForm1::RadioUserStationEdit1Click() {
    EditUserStationCommand(this, RadioTreeView1, RadioListView1);
}

void TForm1::RadioUserStationRemove1Click() {
    RemoveUserStationCommand(RadioTreeView1, RadioListView1);
}

void TForm1::AddNewStationButton1Click() {
    AddNewStationCommand(this, RadioTreeView1, RadioListView1, [this] { PlayButtonClick(); });
}

// ---- status rows and balloons -----------------------------------------------------

void TForm1::ShowBalloon(const std::string& title, const std::string& text) {
    if (title == kSongBalloonTitle)
        m_playback->AnnounceSong(title, text);
    else
        m_shell->ShowBalloon(title, text);
}

// ---- the desktop ------------------------------------------------------------------

void TForm1::AttachDesktopBus(const QDBusConnection& session, const QDBusConnection* system) {
    m_shell->AttachBus(session, system);
    m_shell->FollowSelection({RadioListView1, TelevisionSkinListView, MovieTrailersListView},
                             spSkinPageControl1);
}

void TForm1::KeyboardShortcutsClick() {
    KeyboardShortcutsDialog dialog(this);
    dialog.setStyleSheet(styleSheet());
    dialog.exec();
}

// ---- menus, links, feedback ------------------------------------------------------

void TForm1::MainMenuOptionsClick() {
    {
        TOptionsForm form(this);
        const Playback::StationValue& playing = m_playback->PlayingStation();
        form.OfferPlayingStation(playing.name, playing.value);
        form.exec();
    }
    ApplySound();
    showMediaPanels();
    RadioSearch()->ApplySettings();
    if (m_alarm) m_alarm->Reload();
}

void TForm1::EqualizerClick() {
    if (!m_equalizer) {
        m_equalizer = new TEqualizerForm(*Config().GetChild(keys::kOptions), this);
        m_equalizer->setStyleSheet(styleSheet());
        connect(m_equalizer, &TEqualizerForm::soundChanged, this, &TForm1::ApplySound);
    }
    m_equalizer->ShowAgain();
}

TEqualizerForm* TForm1::Equalizer() const {
    return m_equalizer.data();
}

void TForm1::ApplySound() {
    TVArr* options = Config().GetChild(keys::kOptions);
    if (Audio && options) Audio->SetSound(SoundFromOptions(*options));
}

void TForm1::CorvantaLabelClick() {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kVendorSite)));
}

void TForm1::spSkinButton1Click() {
    if (m_feedbackForm) m_feedbackForm->ShowOver(*this, m_dumpForm);
}

// ---- player panels ------------------------------------------------------------------

void TForm1::spSkinPanel7Resize() {
    QWidget* player =
        m_television && m_televisionPlayerPlaced ? m_television->PlayerWidget() : nullptr;
    // Only a visible player has to follow the panel, so a resize on another tab starts no timer.
    if (!player || !player->isVisible()) return;
    // One one-shot timer per resize; each deletes itself once it has fired.
    QTimer::singleShot(kPlayerRepositionDelayMs, this, &TForm1::OnTimeEvent);
}

void TForm1::WindowsMediaPlayer1PlayStateChange() {
    if (m_television) m_playback->VideoStatus(m_television->Status());
}

void TForm1::WindowsMediaPlayer1Error() {
    if (m_television && m_television->ErrorCount() > 0)
        m_playback->VideoError(m_television->ErrorDescription(0));
}

void TForm1::spSkinPanel10Resize() {
    // The browser joins its panel at the first visit to the trailers tab, so earlier resizes have
    // nothing to move.
    if (m_trailers && m_trailerBrowserPlaced) m_trailers->UpdatePosition();
}

// ---- window events ------------------------------------------------------------------

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Only a key delivered to the window itself counts: keys that a focused
    // control ignored arrive here too, and those must not close the program.
    // A key goes first to the window's focus widget (even while the window is
    // not active), so that decides who received it.
    QWidget* focus = QWidget::keyboardGrabber();
    // A widget that has grabbed the keyboard gets the keys in place of the focus widget, so it is
    // asked first. If neither exists, the window itself received the key.
    if (!focus) focus = focusWidget();
    if (focus && focus != this) {
        event->ignore();
        return;
    }
    event->accept();
    FormKeyDown();
}

void TForm1::FormKeyDown() {
    // The key ends the program through the normal close, so the settings and
    // the user's stations are saved.
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Each save is attempted even when the one before failed; failures are
    // reported, never silent.
    try {
        // One rewrite of the settings file for all of them.
        TVIniBatch settings(Ini());
        SaveSettings();
        SaveDirectorySettings();
        m_shell->FlushHistory();  // the titles of the last seconds
        m_playback->SaveRecentStations();
        SaveWindowPlacement(this);
        SaveAlarmSettings();
        settings.Commit();
    } catch (const std::exception& e) {
        platform::ShowMessage(
            tr("The settings could not be saved.").toStdString() + "\r\n" + e.what(),
            platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    try {
        SaveRadioUserData();
    } catch (const std::exception& e) {
        platform::ShowMessage(
            tr("Your favorites and stations could not be saved.").toStdString() + "\r\n" + e.what(),
            platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    m_playback->FinishSongs();  // a song being saved ends here, as incomplete
    // All is saved (whatever else a close keeps goes above): from here on a
    // second quit signal may end the process.
    QuitControl::SavesDone();
    m_shell->HideTrayIcon();
    // A window closed before its first frame makes no tray icon afterwards.
    m_firstFrameFinished = true;
    if (m_logForm) m_logForm->close();
    event->accept();
}

bool TForm1::event(QEvent* event) {
    // One of two ways to FormActivate. The other is the queued call after showing, for a window
    // that is shown without being activated.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    if (event->type() == QEvent::Move) placeLogForm();
    // Queued rather than called, so that the showing is complete before the tabs change and the
    // log window opens.
    if (event->type() == QEvent::Show && !Activated)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    // Queued so that this frame is painted first. More paints may come before the call runs and
    // queue it again; finishAfterFirstFrame ignores the repeats.
    if (event->type() == QEvent::Paint && !m_firstFrameFinished)
        QTimer::singleShot(0, this, &TForm1::finishAfterFirstFrame);
    return QMainWindow::event(event);
}

// Without a tray the window stays minimised, where the task bar can reach it. The hide waits for
// the event loop, so the change of state is finished by then.
void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimised windows go to the tray when there is one to bring them back.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        QSystemTrayIcon::isSystemTrayAvailable())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    shareExtraRoom();
}

void TForm1::shareExtraRoom() {
    // In the smallest window everything has its first widths.
    const int extra = std::max(0, width() - kWindowWidth);
    const int treeExtra = extra / kTreeShareOfExtraWidth;
    for (QTreeWidget* tree : {RadioTreeView1, TelevisionTreeView, MovieTrailersTreeView})
        tree->setFixedWidth(kTreeWidth + treeExtra);
    WidenFirstColumn(RadioListView1, extra - treeExtra, kRadioNameWidth, kRadioGenreWidth);
    WidenFirstColumn(TelevisionSkinListView, extra - treeExtra, kTelevisionNameWidth,
                     kTelevisionDescriptionWidth);
}

void TForm1::placeLogForm() {
    if (!m_logForm || !m_logForm->isVisible()) return;
    if (!m_placementClock.isValid()) m_placementClock.start();
    if (m_placementClock.elapsed() > kPlacementSettleMs) return;
    PlaceLogWindow(*this, *m_logForm);
}

}  // namespace aerolune
