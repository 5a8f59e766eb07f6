// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the Linux desktop: the "now playing" adapter that feeds
// the desktop pieces from the players, the commands they may give, the tray
// menu, the song history, the keyboard and the log window's placement.
//
// The adapter is feedNowPlaying (radio events), nowPlayingStarted/Stopped
// (Play and Stop for all three players) and nowPlayingVolume (the slider).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QScreen>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <string_view>

#include "app/KeyboardShortcuts.h"
#include "app/LogFormUnit.h"
#include "app/RadioSearchBox.h"
#include "app/StationLogoIcons.h"
#include "app/Unit1.h"
#include "app/desktop/Mpris.h"
#include "app/desktop/Notifier.h"
#include "app/desktop/RecentlyPlayedWindow.h"
#include "app/desktop/SleepInhibitor.h"
#include "app/desktop/SongHistory.h"
#include "core/SettingsKeys.h"
#include "core/TVCommonUnit.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"

namespace aerolune {

namespace {

// Bounds the list both when it is read from the settings and when a newly played station is put in
// front, so the tray menu never shows more stations than this.
constexpr size_t kRecentStationsMax = 5;
// How long after the first activation the log window follows the main
// window's placement by the window manager.
constexpr qint64 kPlacementSettleMs = 3000;
// The song balloon's title as marked for the window's translations.
static_assert(std::string_view(kSongBalloonTitle) ==
              QT_TRANSLATE_NOOP("aerolune::TForm1", "Aerolune Playing Now:"));

// The lists and trees that take Space (and the lists Enter and the menu key).
std::array<QTreeWidget*, 6> listsAndTrees(const TForm1* w) {
    return {w->RadioListView1, w->TelevisionSkinListView, w->MovieTrailersListView,
            w->RadioTreeView1, w->TelevisionTreeView,     w->MovieTrailersTreeView};
}

// The list of the active tab.
QTreeWidget* activeList(const TForm1* w) {
    // Null when no page is current or the page is none of the three, so callers check the result
    // before using it.
    QWidget* page = w->spSkinPageControl1->currentWidget();
    if (page == w->Listen) return w->RadioListView1;
    if (page == w->spSkinTabSheet2) return w->TelevisionSkinListView;
    if (page == w->spSkinTabSheet1) return w->MovieTrailersListView;
    return nullptr;
}

// Goes by the selection and not by the current item, since Qt can have a current item that is not
// selected. With nothing selected the result is -1, which step and the CanGo methods build on.
int currentRow(QTreeWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

// The key under which a station's tree node is remembered. The first two nodes are kept by
// position ("#0", "#1"), so their key does not change with their caption; other nodes are kept by
// their text, for example "Jazz". SelectStation turns the key back into a node.
std::string nodeKey(QTreeWidgetItem* node) {
    const int position = platform::AbsoluteIndex(node);
    if (position == 0 || position == 1) return std::string(1, '#') += std::to_string(position);
    return platform::FromQt(node->text(0));
}

// Reads entries of the form id:node separated by '|'. "12:#1|7:Jazz" gives {12, #1} and {7, Jazz}.
// An entry without a colon, with nothing before it or with an id that IsDigits refuses is left
// out, and the others are still read.
std::vector<TForm1::RecentStation> parseRecent(const std::string& text) {
    std::vector<TForm1::RecentStation> out;
    size_t start = 0;
    while (start < text.size() && out.size() < kRecentStationsMax) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const size_t colon = entry.find(':');
        // Cut at the first colon, because a node's text may hold colons of its own while the id
        // may not.
        if (colon != std::string::npos && colon > 0 && IsDigits(entry.substr(0, colon)))
            out.push_back({entry.substr(0, colon), entry.substr(colon + 1)});
        // After the last entry end is the text's length, so start passes it and the loop ends.
        start = end + 1;
    }
    return out;
}

// The inverse of parseRecent. The order is kept, so the newest station stays first in the
// settings.
std::string formatRecent(const std::vector<TForm1::RecentStation>& recent) {
    std::string text;
    for (const auto& r : recent) {
        if (!text.empty()) text += '|';
        text += r.id + ':' + r.node;
    }
    return text;
}

// The id goes through DigitsToInt and back to text, the same form nowPlayingStarted stores and
// SelectStation compares. Null while there is no catalogue, which callers cannot tell from a
// station that is gone.
TVArr* stationRecord(const std::string& id) {
    return RadioStations ? RadioStations->GetChild("id_" + std::to_string(DigitsToInt(id)))
                         : nullptr;
}

// The window's answers to the desktop's commands.
class WindowCommands final : public PlayerCommands {
  public:
    // The window is borrowed: this object lives in the window's own Desktop.
    explicit WindowCommands(TForm1* window) : w(window) {}

    // With no row selected in the active tab, the station played last is started. Otherwise, and
    // also when there is no such station, the command acts like the Play button.
    void Play() override {
        QTreeWidget* list = activeList(w);
        if ((!list || currentRow(list) < 0) && !w->RecentStations().empty())
            w->PlayRecentStation(0);
        else
            w->PlayButtonClick();
    }
    void Stop() override { w->StopButtonClick(); }
    void Next() override { step(+1); }
    void Previous() override { step(-1); }
    // With nothing selected the row is -1, so any list with rows allows Next, and step then takes
    // the first row. In a list of three rows, row 2 gives 2 < 2 and Next is off.
    bool CanGoNext() const override {
        QTreeWidget* list = activeList(w);
        if (!list || list->topLevelItemCount() == 0) return false;
        const int row = currentRow(list);
        return row < list->topLevelItemCount() - 1;
    }
    // Row -1 passes here too: Previous without a selection means the last row. Only the first row
    // has nothing before it.
    bool CanGoPrevious() const override {
        QTreeWidget* list = activeList(w);
        if (!list || list->topLevelItemCount() == 0) return false;
        const int row = currentRow(list);
        return row != 0;
    }
    // Covers the two sources Play chooses from, a selected row or a recently played station.
    bool CanPlay() const override {
        QTreeWidget* list = activeList(w);
        return (list && currentRow(list) >= 0) || !w->RecentStations().empty();
    }
    void Raise() override { w->BringBack(); }
    // Closing the window rather than ending the application directly lets closeEvent run.
    void Quit() override { w->close(); }
    // Goes through the slider, so the control and the volume stay together; QSlider limits the
    // value to its own range.
    void SetVolume(int volume) override { w->spVolumeSlider1->setValue(volume); }

  private:
    void step(int delta) {
        QTreeWidget* list = activeList(w);
        if (!list || list->topLevelItemCount() == 0) return;
        const int count = list->topLevelItemCount();
        const int row = currentRow(list);
        // Without a selection the step enters the list from the near end: with five rows, +1 gives
        // row 0 and -1 gives row 4. Otherwise the target is held inside the list, so +1 on row 4
        // gives 4 again.
        const int next =
            row < 0 ? (delta > 0 ? 0 : count - 1) : std::clamp(row + delta, 0, count - 1);
        // At either end the target is the present row. Returning here keeps the key from starting
        // the same item over.
        if (next == row) return;
        // The selection has to move first, because PlayButtonClick is given no row.
        list->setCurrentItem(list->topLevelItem(next));
        list->scrollToItem(list->topLevelItem(next));
        w->PlayButtonClick();
    }
    TForm1* w;
};

}  // namespace

// The window's desktop state, kept out of the header. The order of the members matters: they are
// destroyed from last to first, so the Mpris object goes before nowPlaying and commands, whose
// addresses it was given.
struct TForm1::Desktop {
    explicit Desktop(TForm1* window) : commands(window) {}
    DesktopNowPlaying nowPlaying;
    WindowCommands commands;
    // Null until loadDesktopState; mpris, notifier and inhibitor below stay null unless
    // AttachDesktopBus got a connected session bus.
    std::unique_ptr<SongHistory> history;
    std::unique_ptr<Mpris> mpris;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<SleepInhibitor> inhibitor;
    // A plain pointer because the main window is its Qt parent and owns it. Null until
    // RecentlyPlayed first makes it.
    RecentlyPlayedWindow* recentWindow = nullptr;
    // Newest first. Entries refer to stations by id and node, and the records are looked up again
    // at each use.
    std::vector<RecentStation> recent;
    std::vector<QAction*> trayStationActions;
    // The separator behind the station entries; rebuildTrayStations inserts each station in front
    // of it.
    QAction* trayStationsEnd = nullptr;
    std::vector<Balloon> earlyBalloons;
    // Set by showPendingBalloons and not reset afterwards; from then on routeBalloon queues
    // nothing.
    bool firstShown = false;
    bool historyErrorShown = false;
    // Play was given and no Stop since (the player may still be connecting).
    bool started = false;
    // The song announced last since Play.
    std::string announced;
    // Not valid until placeLogForm first finds the log window visible, which starts the settling
    // time.
    QElapsedTimer placementClock;
    std::string logo;        // the playing station's logo address
    bool logoShown = false;  // a station plays
    // The logoReady connection has been made; it serves all later stations too.
    bool logoFollowed = false;
};

// Desktop is only declared in the header, so the delete has to stand here, where the type is
// complete and its destructor is known.
void TForm1::DesktopDeleter::operator()(Desktop* desktop) const {
    delete desktop;
}

// The model belongs to the window. This and the next accessors use m_desktop unchecked, so
// createDesktop must have run before them.
DesktopNowPlaying* TForm1::NowPlayingModel() const {
    return &m_desktop->nowPlaying;
}

PlayerCommands* TForm1::Commands() const {
    return &m_desktop->commands;
}

// Null before loadDesktopState has run.
SongHistory* TForm1::History() const {
    return m_desktop->history.get();
}

const std::vector<TForm1::RecentStation>& TForm1::RecentStations() const {
    return m_desktop->recent;
}

// ---- construction ---------------------------------------------------------------

void TForm1::createDesktop() {
    // Made first, since the connections below reach into it. The menu bar, the lists, the trees
    // and the Play and Stop buttons must already exist when this method runs.
    m_desktop.reset(new Desktop(this));
    // The window grows from its smallest size: minimise, maximise, close.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    MainMenuRecentlyPlayed = spSkinMainMenuBar1->addAction(tr("Recently Played"));
    MainMenuRecentlyPlayed->setObjectName(QStringLiteral("MainMenuRecentlyPlayed"));
    connect(MainMenuRecentlyPlayed, &QAction::triggered, this, &TForm1::RecentlyPlayedClick);
    MainMenuKeyboardShortcuts = spSkinMainMenuBar1->addAction(tr("Keyboard Shortcuts"));
    MainMenuKeyboardShortcuts->setObjectName(QStringLiteral("MainMenuKeyboardShortcuts"));
    MainMenuKeyboardShortcuts->setShortcuts(ShortcutKeys(WindowCommand::ShowShortcuts));
    MainMenuKeyboardShortcuts->setShortcutContext(Qt::WindowShortcut);
    connect(MainMenuKeyboardShortcuts, &QAction::triggered, this, &TForm1::KeyboardShortcutsClick);

    spTrayMenu = new QMenu(this);
    spTrayMenu->setObjectName(QStringLiteral("spTrayMenu"));
    TrayPlay = spTrayMenu->addAction(tr("Play"));
    TrayStop = spTrayMenu->addAction(tr("Stop"));
    m_desktop->trayStationsEnd = spTrayMenu->addSeparator();
    TrayRecentlyPlayed = spTrayMenu->addAction(tr("Recently Played"));
    TrayShowHide = spTrayMenu->addAction(tr("Hide"));
    spTrayMenu->addSeparator();
    TrayQuit = spTrayMenu->addAction(tr("Quit"));
    // Uses the command and not PlayButtonClick, so that Play from the tray can fall back to the
    // station played last when no row is selected.
    connect(TrayPlay, &QAction::triggered, this, [this] { m_desktop->commands.Play(); });
    connect(TrayStop, &QAction::triggered, this, &TForm1::StopButtonClick);
    connect(TrayRecentlyPlayed, &QAction::triggered, this, &TForm1::RecentlyPlayedClick);
    connect(TrayShowHide, &QAction::triggered, this, [this] {
        // Qt still calls a minimised window visible, so both are asked; a minimised window is
        // brought back instead of hidden.
        if (isVisible() && !isMinimized()) {
            hide();
        } else {
            BringBack();
        }
    });
    connect(TrayQuit, &QAction::triggered, this, &QWidget::close);
    // The text is set each time the menu opens, because the window can also be hidden or minimised
    // by other means than this entry.
    connect(spTrayMenu, &QMenu::aboutToShow, this, [this] {
        TrayShowHide->setText(isVisible() && !isMinimized() ? tr("Hide") : tr("Show"));
    });

    // Keyboard: the lists take Enter, Space, Delete and the menu key, the
    // trees Space; Play and Stop take the focus by Tab and show it.
    for (QTreeWidget* list : listsAndTrees(this)) list->installEventFilter(this);
    PlayButton->setFocusPolicy(Qt::StrongFocus);
    StopButton->setFocusPolicy(Qt::StrongFocus);
    PlayButton->setAutoRaise(false);
    StopButton->setAutoRaise(false);

    // The status list: the value column takes the room left, so a click
    // never scrolls it sideways; long texts end in "…" with the whole text
    // as a tooltip. Rows can be chosen and copied.
    ControlListView1->header()->setStretchLastSection(true);
    ControlListView1->setAutoScroll(false);
    ControlListView1->setTextElideMode(Qt::ElideRight);
    ControlListView1->setWordWrap(false);
    ControlListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ControlListView1->setFocusPolicy(Qt::ClickFocus);
    ControlListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ControlListView1->installEventFilter(this);
    connect(ControlListView1, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                QTreeWidgetItem* item = ControlListView1->itemAt(pos);
                if (!item) return;
                const int row = ControlListView1->indexOfTopLevelItem(item);
                QMenu menu(this);
                QAction* copy = menu.addAction(tr("Copy"));
                copy->setEnabled(!item->text(2).isEmpty());
                // exec waits until the menu closes and gives null when it is dismissed. Only the
                // row number is used afterwards, so what is copied is the value the row has at
                // that moment.
                if (menu.exec(ControlListView1->viewport()->mapToGlobal(pos)) == copy)
                    CopyStatusRow(row);
            });
}

void TForm1::AttachDesktopBus(const QDBusConnection& session, const QDBusConnection* system) {
    // Without a session bus nothing is made here: notifier stays null and routeBalloon leaves
    // messages to the tray icon.
    if (!session.isConnected()) return;
    Desktop& d = *m_desktop;
    d.mpris = std::make_unique<Mpris>(session, &d.nowPlaying, &d.commands);
    d.notifier = std::make_unique<Notifier>(session);
    std::optional<QDBusConnection> systemBus;
    // The system bus is optional; the inhibitor is made either way and gets an empty value when
    // that bus is absent or not connected.
    if (system && system->isConnected()) systemBus = *system;
    d.inhibitor = std::make_unique<SleepInhibitor>(session, systemBus);
    // The inhibitor is also the context of the connection, so Qt drops the connection when the
    // inhibitor is destroyed and the captured pointer is not used after that.
    connect(&d.nowPlaying, &DesktopNowPlaying::stateChanged, d.inhibitor.get(),
            [inhibitor = d.inhibitor.get()](DesktopNowPlaying::State state) {
                inhibitor->SetInhibited(state == DesktopNowPlaying::State::Playing);
            });
    // The signal tells only of later changes; this line covers a player that already plays when
    // the bus is attached.
    d.inhibitor->SetInhibited(d.nowPlaying.state() == DesktopNowPlaying::State::Playing);
    // What the list selection decides (CanGoNext, CanPlay) follows it.
    Mpris* mpris = d.mpris.get();
    for (QTreeWidget* list : {RadioListView1, TelevisionSkinListView, MovieTrailersListView})
        connect(list, &QTreeWidget::itemSelectionChanged, mpris, &Mpris::Refresh);
    connect(spSkinPageControl1, &QTabWidget::currentChanged, mpris, &Mpris::Refresh);
}

// ---- start and close ------------------------------------------------------------

void TForm1::loadDesktopState() {
    Desktop& d = *m_desktop;
    d.history = std::make_unique<SongHistory>(Config().GetValue(keys::kPathData) + kSongHistoryFile,
                                              Config().GetValue(keys::kKeyCode));
    d.history->Load();
    connect(&d.nowPlaying, &DesktopNowPlaying::newTitle, this, [this](const QString& title) {
        Desktop& dd = *m_desktop;
        // Add stands before the test of historyErrorShown on purpose: after a failure has been
        // reported, each new song is still tried, only without another message.
        if (!dd.history || dd.history->Add(dd.nowPlaying.station(), title) || dd.historyErrorShown)
            return;
        dd.historyErrorShown = true;
        // Said once, after the engine's event has been handled.
        const std::string text = tr("The song history could not be saved.").toStdString() + "\r\n" +
                                 dd.history->LastError();
        // The text was put together beforehand and is copied into the timer's function, so a later
        // change of LastError does not alter the message.
        QTimer::singleShot(0, this, [text] {
            platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        });
    });

    // The station catalogue must be loaded by now. Without it stationRecord finds nothing and the
    // next step would forget every remembered station.
    d.recent = parseRecent(Ini().ReadText(keys::kIniSection, keys::kIniLastStations, ""));
    // Stations that are gone (a removed own station) are forgotten.
    std::erase_if(d.recent, [](const RecentStation& r) { return !stationRecord(r.id); });
    rebuildTrayStations();
    // The last station is selected, not played.
    if (!d.recent.empty()) SelectStation(d.recent.front());
    d.nowPlaying.setVolume(spVolumeSlider1->value());
}

void TForm1::saveDesktopState() {
    if (m_desktop->history) m_desktop->history->Flush();  // the titles of the last seconds
    if (!m_desktop->recent.empty())
        Ini().WriteText(keys::kIniSection, keys::kIniLastStations, formatRecent(m_desktop->recent));
}

// ---- the "now playing" adapter ------------------------------------------------------

void TForm1::feedNowPlaying() {
    // The radio's part of the model follows the engine's events; Play and Stop
    // of all three players come from the window (nowPlayingStarted/Stopped).
    DesktopNowPlaying* now = &m_desktop->nowPlaying;
    // Audio must be set before this runs. The listener captures the engine and the model
    // themselves and does not go through the window.
    RadioEngine* engine = Audio;
    Audio->AddListener([now, engine](const RadioEvent& e) {
        // Once a video has been started, a late event of the radio engine must not change the
        // state or title shown for it.
        if (now->kind() != DesktopNowPlaying::Kind::Radio) return;
        switch (e.code) {
            case kEventPlaying:
                now->setStationIfEmpty(QString::fromStdString(e.now.station));
                now->setState(DesktopNowPlaying::State::Playing);
                break;
            case kEventStopped:
            case kEventFailed:
                // The song went with the stream. A station being reconnected
                // still plays as far as the user is concerned: they did not stop.
                now->dropTitle();
                if (!engine->Reconnecting()) now->setState(DesktopNowPlaying::State::Stopped);
                break;
            // The state is left alone, so a station that was playing still counts as playing
            // during the gap and sleep stays inhibited.
            case kEventReconnecting:
                now->dropTitle();
                break;
            case kEventTitle:
                now->setTitle(QString::fromStdString(e.now.title));
                break;
            default:
                break;
        }
    });
}

void TForm1::nowPlayingStarted(DesktopNowPlaying::Kind kind, const QString& name,
                               const std::string& url) {
    Desktop& d = *m_desktop;
    d.started = true;
    // Forgetting the last title makes isNewSong announce the song again after a new Play, even
    // when it is the same one.
    d.announced.clear();
    d.nowPlaying.start(kind, name, platform::ToQt(url));
    if (kind == DesktopNowPlaying::Kind::Video) {
        showStationLogo(nullptr);
        // The TV and trailer players play from here until Stop or an error.
        d.nowPlaying.setState(DesktopNowPlaying::State::Playing);
        // Videos end here and so never enter the list of recent stations.
        return;
    }
    // The entry comes from the selected row and node, not from the url passed in. If either is
    // missing, the list stays as it is.
    TVArr* station = SelectedStation();
    QTreeWidgetItem* node = SelectedRadioNode();
    if (!station || !node) return;
    const RecentStation entry{std::to_string(DigitsToInt(station->GetValue("id"))), nodeKey(node)};
    // Taking the old entry out first keeps each station once and moves it to the front: with 3, 7,
    // 9 in the list, playing 7 gives 7, 3, 9. Its node becomes the one it was played from now. A
    // sixth station pushes the oldest out.
    std::erase_if(d.recent, [&](const RecentStation& r) { return r.id == entry.id; });
    d.recent.insert(d.recent.begin(), entry);
    if (d.recent.size() > kRecentStationsMax) d.recent.resize(kRecentStationsMax);
    rebuildTrayStations();
}

void TForm1::nowPlayingStopped() {
    // Cleared at once, so IsPlaying answers false after Stop even if the engine still reports an
    // active state.
    m_desktop->started = false;
    m_desktop->nowPlaying.stop();
    showStationLogo(nullptr);
}

void TForm1::showStationLogo(TVArr* station) {
    Desktop& d = *m_desktop;
    d.logoShown = station != nullptr;
    d.logo = station ? station->GetValue("favicon") : std::string();
    // Without the search box there is no logo store; the address is remembered but nothing is
    // drawn.
    StationLogoIcons* logos = m_search ? m_search->Logos() : nullptr;
    if (!logos) return;
    // Reads the logo from m_desktop when it runs and captures no address, so the one connection
    // made below stays right for later stations. Row 1 is Station and column 2 its value. With no
    // station it clears both the icon and the art address.
    const auto apply = [this, logos] {
        Desktop& dd = *m_desktop;
        if (QTreeWidgetItem* row = ControlListView1->topLevelItem(1))
            row->setIcon(2, dd.logoShown ? logos->Icon(dd.logo) : QIcon());
        dd.nowPlaying.setArtUrl(dd.logoShown ? logos->ArtUrl(dd.logo) : QString());
    };
    // Connected once only; otherwise each Play would add a connection and every arriving logo
    // would be applied several times.
    if (!d.logoFollowed) {
        d.logoFollowed = true;
        // A logo that comes while its station plays is shown at once.
        connect(logos, &StationLogoIcons::logoReady, this, [this, apply](const QString& favicon) {
            // A logo that arrives after its station was stopped or changed is passed over.
            if (m_desktop->logoShown && favicon.toStdString() == m_desktop->logo) apply();
        });
    }
    apply();
}

void TForm1::BringBack() {
    // Out of the tray or the task bar as it was: a maximised window stays so.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool TForm1::IsPlaying() const {
    const Desktop& d = *m_desktop;
    // A Stop by the user decides before anything the players report.
    if (!d.started) return false;
    if (d.nowPlaying.state() == DesktopNowPlaying::State::Playing) return true;
    // The model may not say Playing while a station connects, so for the radio the engine is asked
    // as well. Waiting and reconnecting count as playing, which lets Space end the attempts. For a
    // video the model alone decides.
    if (d.nowPlaying.kind() != DesktopNowPlaying::Kind::Radio || !Audio) return false;
    switch (Audio->Now().state) {
        case RadioState::Connecting:
        case RadioState::Buffering:
        case RadioState::Playing:
        case RadioState::Waiting:
        case RadioState::Reconnecting:
            return true;
        default:
            return false;
    }
}

void TForm1::PlayOrStop() {
    if (IsPlaying())
        StopButtonClick();
    else
        PlayButtonClick();
}

void TForm1::KeyboardShortcutsClick() {
    KeyboardShortcutsDialog dialog(this);
    dialog.setStyleSheet(styleSheet());
    dialog.exec();
}

void TForm1::nowPlayingVideoStatus(const std::string& status) {
    DesktopNowPlaying& now = m_desktop->nowPlaying;
    // Keeps a late text of the TV player from changing the state of a radio station started since.
    // Texts other than the three below leave the state as it is.
    if (now.kind() != DesktopNowPlaying::Kind::Video) return;
    if (status == "Playing")
        now.setState(DesktopNowPlaying::State::Playing);
    else if (status == "Stopped" || status == "Media ended")
        now.setState(DesktopNowPlaying::State::Stopped);
}

void TForm1::nowPlayingVolume(int volume) {
    m_desktop->nowPlaying.setVolume(volume);
}

// ---- balloons ---------------------------------------------------------------------

bool TForm1::routeBalloon(const std::string& title, const std::string& text) {
    // True means the message is dealt with: queued, sent as a notification or dropped. False tells
    // the caller to show it on the tray icon, as happens here before createDesktop.
    if (!m_desktop) return false;
    Desktop& d = *m_desktop;
    // Before the window has first shown, the tray icon has no place yet (and
    // the notification service may not be known): those wait, and later ones
    // keep their order behind them.
    if (!d.firstShown && (!Activated || !d.earlyBalloons.empty())) {
        d.earlyBalloons.push_back({title, text});
        return true;
    }
    if (d.notifier && d.notifier->Available()) {
        QString body = platform::ToQt(text);
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Compared with the untranslated title, so callers must pass the constant itself; the
        // translation is made only for display.
        if (title == kSongBalloonTitle)
            d.notifier->ShowSong(tr(kSongBalloonTitle), body, d.nowPlaying.artUrl());
        else
            d.notifier->Show(platform::ToQt(title), body);
        return true;
    }
    // Without a tray a balloon would stand in a screen corner, pointing at
    // nothing: then there is none.
    return !QSystemTrayIcon::isSystemTrayAvailable();
}

bool TForm1::isNewSong(const std::string& title) {
    if (!m_desktop) return true;
    // Only the last title is kept: A, B, A are three new songs, while A, A is one. As the call
    // also remembers the title, ask once per announcement.
    if (m_desktop->announced == title) return false;
    m_desktop->announced = title;
    return true;
}

void TForm1::showPendingBalloons() {
    Desktop& d = *m_desktop;
    // Set before the loop, or routeBalloon could put the same messages back into the queue while
    // Activated is still false.
    d.firstShown = true;
    // The queue is moved to a local list, because routeBalloon looks at earlyBalloons and may add
    // to it during the loop.
    const auto early = std::move(d.earlyBalloons);
    d.earlyBalloons.clear();
    for (const Balloon& b : early) {
        if (!routeBalloon(b.title, b.text)) showTrayMessage(b.title, b.text);
    }
}

// ---- the log window -------------------------------------------------------------------

void TForm1::placeLogForm() {
    if (!m_logForm || !m_logForm->isVisible()) return;
    Desktop& d = *m_desktop;
    if (!d.placementClock.isValid()) d.placementClock.start();
    // After the settling time calls do nothing, so a log window the user has moved since is left
    // where it is.
    if (d.placementClock.elapsed() > kPlacementSettleMs) return;
    // Above the main window, centred, from where the window manager really
    // put it; then kept on the screen.
    const QRect main = frameGeometry();
    const QSize size = m_logForm->frameGeometry().size();
    // With the main window at left 100, top 500 and 800 wide, and a log window of 400 by 200, left
    // is 100 + 400 - 200 = 300 and top is 500 - 200 + 2 = 302, so the two frames overlap by two
    // pixels.
    int left = main.left() + main.width() / 2 - size.width() / 2;
    int top = main.top() - size.height() + 2;
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        left =
            std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
        top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    }
    m_logForm->move(left, top);
}

// ---- history, recent stations, tray ------------------------------------------------

RecentlyPlayedWindow* TForm1::RecentlyPlayed() {
    // The window works on the history object, so none is made and null is returned until the
    // history exists.
    if (!m_desktop->recentWindow && m_desktop->history) {
        m_desktop->recentWindow = new RecentlyPlayedWindow(m_desktop->history.get(), this);
        m_desktop->recentWindow->setStyleSheet(styleSheet());
    }
    return m_desktop->recentWindow;
}

void TForm1::RecentlyPlayedClick() {
    if (RecentlyPlayedWindow* window = RecentlyPlayed()) window->ShowBeside(this);
}

void TForm1::rebuildTrayStations() {
    Desktop& d = *m_desktop;
    // The old entries leave the menu at once but are deleted later, since a rebuild may run while
    // the triggered signal of one of them is still being handled.
    for (QAction* a : d.trayStationActions) {
        spTrayMenu->removeAction(a);
        a->deleteLater();
    }
    d.trayStationActions.clear();
    for (size_t i = 0; i < d.recent.size(); ++i) {
        TVArr* record = stationRecord(d.recent[i].id);
        if (!record) continue;
        QString name = platform::ToQt(record->GetValue("station"));
        if (name.isEmpty()) name = platform::ToQt(record->GetValue("url"));
        auto* action =
            new QAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")), spTrayMenu);
        action->setObjectName(QStringLiteral("TrayStation%1").arg(i));
        // The id is captured and not the position, because playing a station reorders the list.
        // The position is looked up at the click, and a station no longer listed does nothing.
        connect(action, &QAction::triggered, this, [this, id = d.recent[i].id] {
            const auto& recent = m_desktop->recent;
            const auto it = std::find_if(recent.begin(), recent.end(),
                                         [&](const RecentStation& r) { return r.id == id; });
            if (it != recent.end()) PlayRecentStation(static_cast<int>(it - recent.begin()));
        });
        spTrayMenu->insertAction(d.trayStationsEnd, action);
        d.trayStationActions.push_back(action);
    }
    // Each rebuild with stations adds a new leading separator, although the one from the last
    // rebuild may still be there; the loop below removes the old one.
    if (!d.trayStationActions.empty())
        spTrayMenu->insertSeparator(d.trayStationActions.front())
            ->setObjectName(QStringLiteral("TrayStationsStart"));
    // Only one separator before the stations.
    for (QAction* a : spTrayMenu->actions())
        if (a->objectName() == QStringLiteral("TrayStationsStart") &&
            (d.trayStationActions.empty() ||
             spTrayMenu->actions().indexOf(a) + 1 !=
                 spTrayMenu->actions().indexOf(d.trayStationActions.front()))) {
            spTrayMenu->removeAction(a);
            a->deleteLater();
        }
}

bool TForm1::SelectStation(const RecentStation& station) {
    const int radioIndex = spSkinPageControl1->indexOf(Listen);
    // With the radio tab hidden nothing is changed, and callers take the station as not
    // selectable.
    if (radioIndex < 0 || !spSkinPageControl1->isTabVisible(radioIndex)) return false;
    QTreeWidgetItem* node = nullptr;
    if (station.node == "#0" || station.node == "#1") {
        node = RadioTreeView1->topLevelItem(station.node == "#0" ? 0 : 1);
    } else {
        const QString text = platform::ToQt(station.node);
        // The first node in tree order with this text is taken.
        for (QTreeWidgetItemIterator it(RadioTreeView1); *it && !node; ++it)
            if ((*it)->text(0) == text) node = *it;
    }
    if (!node) return false;
    spSkinPageControl1->setCurrentWidget(Listen);
    // A node already selected is not set again. For another one the parents are opened first so
    // that it can be seen.
    if (SelectedRadioNode() != node) {
        for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) p->setExpanded(true);
        RadioTreeView1->setCurrentItem(node);
    }
    // Searches the rows as they are now, so the list must show the chosen node's stations by the
    // time setCurrentItem above returns.
    for (int i = 0; i < RadioListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = RadioListView1->topLevelItem(i);
        TVArr* record = platform::RowRecord(row);
        if (record && std::to_string(DigitsToInt(record->GetValue("id"))) == station.id) {
            RadioListView1->setCurrentItem(row);
            RadioListView1->scrollToItem(row);
            return true;
        }
    }
    return false;
}

void TForm1::PlayRecentStation(int index) {
    if (index < 0 || index >= static_cast<int>(m_desktop->recent.size())) return;
    // A copy, because the list itself is reordered when a station starts.
    const RecentStation station = m_desktop->recent[static_cast<size_t>(index)];
    // If the station's row is not found nothing is played, so Play does not start some other
    // selected row in its place.
    if (SelectStation(station)) PlayButtonClick();
}

void TForm1::CopyStatusRow(int row) {
    // A missing row or an empty value leaves the clipboard as it was.
    if (QTreeWidgetItem* item = ControlListView1->topLevelItem(row))
        if (!item->text(2).isEmpty()) QApplication::clipboard()->setText(item->text(2));
}

// ---- keyboard ---------------------------------------------------------------------------

bool TForm1::desktopEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepted, so the platform makes no second context menu of the menu key.
        if (!desktopKey(watched, key)) return false;
        key->accept();
        return true;
    }
    if (event->type() == QEvent::Resize && watched == ControlListView1) {
        // The value column ends at the list's edge, so nothing is out of
        // sight to scroll to.
        const int room = ControlListView1->viewport()->width() - ControlListView1->columnWidth(0) -
                         ControlListView1->columnWidth(1);
        // With a viewport of 600 and first columns of 20 and 80 the value column gets 500; in a
        // very narrow list it gets 0 rather than a negative width. The event is not consumed, so
        // the list still does its own layout.
        ControlListView1->setColumnWidth(2, std::max(0, room));
    }
    return false;
}

bool TForm1::desktopKey(QObject* watched, QKeyEvent* event) {
    const bool enter = IsShortcut(event, WindowCommand::PlaySelected);
    const bool menuKey = IsShortcut(event, WindowCommand::ListMenu);
    const auto views = listsAndTrees(this);
    const bool listOrTree = std::ranges::find(views, watched) != views.end();
    // Tested before the single views, so this key does the same in all six lists and trees. The
    // status list is not among them.
    if (listOrTree && IsShortcut(event, WindowCommand::PlayOrStop)) {
        PlayOrStop();
        return true;
    }
    if (watched == ControlListView1) {
        // Other keys go back to the status list, so its own navigation keeps working.
        if (!IsShortcut(event, WindowCommand::CopyStatusRow)) return false;
        // With no current row the Song row is copied.
        const int row = ControlListView1->currentItem()
                            ? ControlListView1->indexOfTopLevelItem(ControlListView1->currentItem())
                            : 2;
        CopyStatusRow(row);
        return true;
    }
    if (watched == RadioListView1) {
        if (enter) {
            RadioListView1DblClick();
            return true;
        }
        if (menuKey) {
            QTreeWidgetItem* item = RadioListView1->currentItem();
            // The menu opens just under the current row, 8 pixels in from its left edge, or near
            // the list's top left corner when there is no current row.
            const QRect rect = item ? RadioListView1->visualItemRect(item) : QRect();
            const QPoint at = item ? rect.bottomLeft() + QPoint(8, 0) : QPoint(8, 8);
            radioListMenu()->popup(RadioListView1->viewport()->mapToGlobal(at));
            return true;
        }
        // Removal works only while the node at position 1 is selected, the one nodeKey writes as
        // "#1". Under other nodes the key is not consumed.
        if (IsShortcut(event, WindowCommand::RemoveStation) &&
            platform::AbsoluteIndex(SelectedRadioNode()) == 1) {
            RadioUserStationRemove1Click();
            return true;
        }
        return false;
    }
    if (enter && watched == TelevisionSkinListView) {
        // The key counts as handled even with no current item, so the list does not act on it
        // again.
        if (TelevisionSkinListView->currentItem()) TelevisionSkinListViewDblClick();
        return true;
    }
    if (enter && watched == MovieTrailersListView) {
        if (MovieTrailersListView->currentItem()) MovieTrailersListViewDblClick();
        return true;
    }
    return false;
}

}  // namespace aerolune
