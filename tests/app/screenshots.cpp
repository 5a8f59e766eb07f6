// Renders the main window's three tabs, the options dialog and the user
// station dialog to PNG files (offscreen), for looking at the layout:
//   aerolune-screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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
#include "app/LeaveFeedbackFormUnit.h"
#include "app/LogFormUnit.h"
#include "app/Unit1.h"
#include "app/optionsFormUnit.h"
#include "catalogue/BuiltinResources.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/browser/TVWebBrowser.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/AddUserStationFormUnit.h"
#include "radio/RadioUnit.h"

namespace {

using namespace aerolune;

class SilentEngine final : public RadioEngine {
  public:
    void Initialize(QWidget*) override {}
    RadioListenerId AddListener(RadioListener l) override { return listeners.Add(std::move(l)); }
    void RemoveListener(RadioListenerId id) override { listeners.Remove(id); }
    NowPlaying Now() const override { return listeners.Now(); }
    void SetTitleCodePage(TitleCodePage) override {}
    void SetReconnect(bool) override {}
    void PlayUrl(const std::string&) override {}
    void PlayPlaylistUrl(const std::string&) override {}
    void Stop() override {}
    void SetVolume(int) override {}
    RadioListeners listeners;
};

void save(QWidget* w, const QString& file) {
    w->grab().save(file);
    std::printf("%s\n", file.toUtf8().constData());
}

QTreeWidgetItem* find(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --mute-audio");
    platform::PrepareBrowserEngine();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir folder;
    InstallBuiltinResources();
    ConfigOverrides overrides;
    overrides.development = true;
    overrides.exeFolder = folder.path().toStdString() + "/";
    InitConfig(overrides);
    LoadSettings();

    TDumpForm dump;
    TLogForm log;
    TForm1 form;
    form.SetDumpForm(&dump);
    auto engine = std::make_unique<SilentEngine>();
    SilentEngine* silent = engine.get();
    CommandLine line;
    line.audioOutput = "null";
    Backends backends = BuildBackends(line);
    backends.radio = std::move(engine);
    backends.checkIn = nullptr;
    form.SetBackends(std::move(backends));
    form.SetLogForm(&log);
    form.Init();
    form.show();
    form.FormActivate();
    log.hide();

    form.RadioTreeView1->setCurrentItem(find(form.RadioTreeView1, QStringLiteral("Jazz")));
    form.RadioTreeView1->topLevelItem(2)->setExpanded(true);
    form.RadioListView1->setCurrentItem(form.RadioListView1->topLevelItem(1));
    auto info = std::make_unique<TVArr>();
    info->SetValue("frequency", "44");
    info->SetValue("station", "Radio One");
    silent->listeners.Notify(kEventInfo, info.get());
    silent->listeners.Notify(kEventPlaying, nullptr);
    TVArr title;
    title.SetValue("title", "Some Artist - A Song With A Long Enough Title");
    silent->listeners.Notify(kEventTitle, &title);
    QApplication::processEvents();
    save(&form, out + "/radio-tab.png");
    // A title longer than the row: it ends in "…" and the tooltip has it all.
    title.SetValue("title",
                   "An Artist With A Rather Long Name - A Song Whose Title Goes On And On (Live)");
    silent->listeners.Notify(kEventTitle, &title);
    QApplication::processEvents();
    save(&form, out + "/radio-tab-long-title.png");
    // Keyboard focus on the Play button.
    form.activateWindow();
    form.PlayButton->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    save(&form, out + "/keyboard-focus-play.png");

    form.spSkinPageControl1->setCurrentIndex(1);
    if (QTreeWidgetItem* first = form.TelevisionTreeView->topLevelItem(0)) {
        first->setExpanded(true);
        form.TelevisionTreeView->setCurrentItem(first->childCount() ? first->child(0) : first);
    }
    QApplication::processEvents();
    save(&form, out + "/tv-tab.png");
    form.spSkinPageControl1->setCurrentIndex(2);
    if (QTreeWidgetItem* first = form.MovieTrailersTreeView->topLevelItem(0)) {
        first->setExpanded(true);
        form.MovieTrailersTreeView->setCurrentItem(first->childCount() ? first->child(0) : first);
    }
    // Let the browser page settle.
    for (int i = 0; i < 100; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    save(&form, out + "/trailers-tab.png");
    form.spSkinPageControl1->setCurrentIndex(0);

    {
        TOptionsForm options(&form);
        options.show();
        options.OptionsTreeView->setCurrentItem(options.OptionsTreeView->topLevelItem(0));
        QApplication::processEvents();
        save(&options, out + "/options-dialog.png");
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
        save(&station, out + "/user-station-dialog.png");
    }
    {
        TAddUserStationForm station(&form);
        station.show();
        station.spSkinButtonAdd->click();
        QApplication::processEvents();
        save(&station, out + "/user-station-missing-fields.png");
    }
    {
        TLeaveFeedbackForm feedback;
        feedback.setStyleSheet(dump.WindowSkin());
        feedback.show();
        QApplication::processEvents();
        save(&feedback, out + "/feedback-dialog.png");
    }
    form.hide();
    return 0;
}
