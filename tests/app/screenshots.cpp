// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window's three tabs (Radio also enlarged), the keyboard focus,
// the shortcuts list, Recently Played, the options dialog and the user station dialog to PNG
// files (offscreen), for looking at the layout:
//   aerolune-screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <clocale>
#include <cstdio>

#include "app/AppSeams.h"
#include "app/Backends.h"
#include "app/DumpFormUnit.h"
#include "app/KeyboardShortcuts.h"
#include "app/LeaveFeedbackFormUnit.h"
#include "app/LogFormUnit.h"
#include "app/Translations.h"
#include "app/Unit1.h"
#include "app/desktop/RecentlyPlayedWindow.h"
#include "app/desktop/SongHistory.h"
#include "app/optionsFormUnit.h"
#include "catalogue/BuiltinResources.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/browser/TVWebBrowser.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/AddUserStationFormUnit.h"
#include "radio/RadioUnit.h"
#include "tests/app/ScreenshotSupport.h"
#include "video/MediaPlayerOldVersionDialogFormUnit.h"

namespace {

using namespace aerolune;

// Visits nested and collapsed rows too, and returns the first whose column 0 equals the text
// exactly. Without a match the result is nullptr, which setCurrentItem() takes as "no current
// item".
QTreeWidgetItem* find(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable while constructing QApplication, so it is set first. A platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Unlike the platform above, this replaces flags already in the environment. Chromium reads
    // them when the engine starts, so they have to be in place before that.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --mute-audio");
    // Qt WebEngine needs its preparation done before the application object exists, so this cannot
    // move below the next line.
    platform::PrepareBrowserEngine();
    QApplication app(argc, argv);
    // In the user's language (LANG=de_DE.UTF-8 ...), as the program.
    InstallTranslations();
    // Declared ahead of the windows, so the folder is deleted only after they have been destroyed.
    QTemporaryDir folder;
    const QString out = test::StartScreenshots(argc, argv, folder);
    if (out.isEmpty()) return 2;

    // Destruction runs in reverse: the form goes first, while the dump and log windows it was
    // given pointers to still exist.
    TDumpForm dump;
    TLogForm log;
    TForm1 form;
    form.SetDumpForm(&dump);
    auto engine = std::make_unique<test::SilentEngine>();
    // Taken before ownership moves into the backends below. This pointer is how the code further
    // down raises player events.
    test::SilentEngine* silent = engine.get();
    CommandLine line;
    line.audioOutput = "null";
    Backends backends = BuildBackends(line);
    // Replaces the radio engine that BuildBackends() made, so what the Radio tab shows as playing
    // comes from the notifications sent below. The other backends stay as built, except the
    // check-in.
    backends.radio = std::move(engine);
    backends.checkIn = nullptr;
    form.SetBackends(std::move(backends));
    form.SetLogForm(&log);
    // The dump form, backends and log form are all handed over before Init().
    form.Init();
    form.show();
    form.FormActivate();
    log.hide();

    // The genre is chosen before a row of the station list is, as the list belongs to the chosen
    // genre.
    form.RadioTreeView1->setCurrentItem(find(form.RadioTreeView1, QStringLiteral("Jazz")));
    // Index 2 is the third top-level row; the tree needs at least three, as the result is used
    // unchecked.
    form.RadioTreeView1->topLevelItem(2)->setExpanded(true);
    form.RadioListView1->setCurrentItem(form.RadioListView1->topLevelItem(1));
    // Stands in for a stream that starts: station details, then playing, then a title. The
    // listeners get a raw pointer; the object stays owned here until main() returns.
    auto info = std::make_unique<TVArr>();
    info->SetValue("frequency", "44");
    info->SetValue("station", "Radio One");
    silent->listeners.Notify(kEventInfo, info.get());
    silent->listeners.Notify(kEventPlaying, nullptr);
    TVArr title;
    title.SetValue("title", "Some Artist - A Song With A Long Enough Title");
    silent->listeners.Notify(kEventTitle, &title);
    // Nothing runs the event loop with exec(), so pending layout and paint events are handled by
    // hand before each picture.
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/radio-tab.png");
    // A title longer than the row: it ends in "…" and the tooltip has it all.
    title.SetValue("title",
                   "An Artist With A Rather Long Name - A Song Whose Title Goes On And On (Live)");
    silent->listeners.Notify(kEventTitle, &title);
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/radio-tab-long-title.png");
    // Keyboard focus on the Play button.
    form.activateWindow();
    // The Tab reason makes Qt treat this as keyboard navigation, so that styles which draw a focus
    // mark only for the keyboard show it.
    form.PlayButton->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/keyboard-focus-play.png");

    form.spSkinPageControl1->setCurrentIndex(1);
    if (QTreeWidgetItem* first = form.TelevisionTreeView->topLevelItem(0)) {
        first->setExpanded(true);
        // Picks the first child, or the top-level row itself when it has none. An empty tree skips
        // the block and the tab is pictured without a selection.
        form.TelevisionTreeView->setCurrentItem(first->childCount() ? first->child(0) : first);
    }
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/tv-tab.png");
    form.spSkinPageControl1->setCurrentIndex(2);
    if (QTreeWidgetItem* first = form.MovieTrailersTreeView->topLevelItem(0)) {
        first->setExpanded(true);
        form.MovieTrailersTreeView->setCurrentItem(first->childCount() ? first->child(0) : first);
    }
    // Let the browser page settle.
    for (int i = 0; i < 100; ++i) {
        // 100 rounds of 20 ms give the page at least 2 seconds. Events are handled between the
        // short sleeps because one long sleep would also stop the page's progress in this thread.
        QApplication::processEvents();
        QThread::msleep(20);
    }
    test::SaveScreenshot(&form, out + "/trailers-tab.png");
    // Back to the Radio tab before the focus pictures, which would otherwise show the trailers.
    form.spSkinPageControl1->setCurrentIndex(0);

    // Keyboard focus on the volume slider and on the tab bar.
    form.spVolumeSlider1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/keyboard-focus-volume.png");
    form.spSkinPageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/keyboard-focus-tabs.png");
    // Takes the focus off the tab bar, so the enlarged picture does not repeat its focus mark.
    form.RadioListView1->setFocus(Qt::TabFocusReason);

    // The window enlarged (the video tabs enlarged, playing: the video tabs
    // demo with --size).
    form.resize(1000, 760);
    QApplication::processEvents();
    test::SaveScreenshot(&form, out + "/radio-tab-enlarged.png");
    form.spSkinPageControl1->setCurrentIndex(0);
    form.resize(608, 511);
    // Recently Played with songs from today and from before.
    if (SongHistory* history = form.History()) {
        // One clock reading serves all three songs, so they stay exactly two, one and zero days
        // old even if midnight passes between the calls. They are added oldest first.
        const QDateTime now = QDateTime::currentDateTime();
        history->Add(QStringLiteral("Jazz24"), QStringLiteral("Quartet West - Hermitage"),
                     now.addDays(-2));
        history->Add(QStringLiteral("DR P8 Jazz"), QStringLiteral("Some Artist - Blue Hour"),
                     now.addDays(-1));
        history->Add(QStringLiteral("DR P8 Jazz"),
                     QStringLiteral("Some Artist - A Song With A Long Enough Title"), now);
        // Has to come before RecentlyPlayed() is used, as the click opens the window that is
        // pictured.
        form.RecentlyPlayedClick();
        QApplication::processEvents();
        test::SaveScreenshot(form.RecentlyPlayed(), out + "/recently-played-dates.png");
        form.RecentlyPlayed()->close();
    }
    {
        // The block ends the dialog before the next one is made. Being destroyed here also takes
        // it off its parent's child list, so the form does not delete it again.
        KeyboardShortcutsDialog shortcuts(&form);
        shortcuts.setStyleSheet(form.styleSheet());
        // show() returns at once; exec() would wait for someone to close the dialog.
        shortcuts.show();
        QApplication::processEvents();
        test::SaveScreenshot(&shortcuts, out + "/keyboard-shortcuts.png");
    }

    {
        TOptionsForm options(&form);
        options.show();
        // The first page is pictured outside the loop because it has a file name of its own.
        options.OptionsTreeView->setCurrentItem(options.OptionsTreeView->topLevelItem(0));
        QApplication::processEvents();
        test::SaveScreenshot(&options, out + "/options-dialog.png");
        // Every other page too (the last is About).
        for (int page = 1; page < options.OptionsTreeView->topLevelItemCount(); ++page) {
            options.OptionsTreeView->setCurrentItem(options.OptionsTreeView->topLevelItem(page));
            QApplication::processEvents();
            // With five pages, indexes 1 to 3 give options-page-2.png to options-page-4.png and
            // index 4 gives options-about.png. The number in the name is the index plus one.
            const bool about = page == options.OptionsTreeView->topLevelItemCount() - 1;
            test::SaveScreenshot(
                &options, about ? out + "/options-about.png"
                                : out + QStringLiteral("/options-page-%1.png").arg(page + 1));
        }
    }
    {
        TAddUserStationForm station(&form);
        station.StreamUrlEdit->setText(QStringLiteral("http://127.0.0.1:8000/stream"));
        station.StationNameEdit->setText(QStringLiteral("My Own Station"));
        station.GenreDescrEdit->setText(QStringLiteral("Jazz / Late night"));
        station.StationUrlEdit->setText(QStringLiteral("http://127.0.0.1:8000/"));
        station.CommentsMemo->setPlainText(
            QStringLiteral("Found on a friend's blog.\nBest after midnight."));
        station.show();
        QApplication::processEvents();
        test::SaveScreenshot(&station, out + "/user-station-dialog.png");
    }
    {
        TAddUserStationForm station(&form);
        station.show();
        // Add is pressed with no field filled in here. click() runs directly connected slots
        // before it returns, so a handler that waited in a modal dialog would halt the program at
        // this line.
        station.spSkinButtonAdd->click();
        QApplication::processEvents();
        test::SaveScreenshot(&station, out + "/user-station-missing-fields.png");
    }
    {
        TLeaveFeedbackForm feedback;
        // This dialog is made without a parent, so no style sheet reaches it from the main window;
        // it gets the skin from the dump form.
        feedback.setStyleSheet(dump.WindowSkin());
        feedback.show();
        QApplication::processEvents();
        test::SaveScreenshot(&feedback, out + "/feedback-dialog.png");
    }
    {
        TMediaPlayerOldVersionDialogForm warning(&form);
        warning.show();
        QApplication::processEvents();
        test::SaveScreenshot(&warning, out + "/tv-warning-dialog.png");
    }
    // Hidden while all the objects it was given still exist; they are destroyed after the return.
    form.hide();
    return 0;
}
