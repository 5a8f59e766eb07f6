// Renders the Radio tab while searching (catalogue and a loopback station
// directory) and the options dialog's directory page to PNG files
// (offscreen), for looking at the layout:
//   aerolune-search-screenshot OUTPUT_FOLDER
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <clocale>
#include <cstdio>

#include "app/AppSeams.h"
#include "app/LogFormUnit.h"
#include "app/RadioSearchBox.h"
#include "app/Unit1.h"
#include "app/optionsFormUnit.h"
#include "catalogue/BuiltinResources.h"
#include "core/SettingsKeys.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "tests/support/DirectoryServer.h"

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

void settle(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 15000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    test::DirectoryServer directory;

    TLogForm log;
    TForm1 form;
    Backends backends;
    backends.radio = std::make_unique<SilentEngine>();
    form.SetBackends(std::move(backends));
    form.SetLogForm(&log);
    form.Init();
    Config().GetChild(keys::kOptions)->SetValue(keys::kOptDirectoryUrl, directory.base());
    form.show();
    form.FormActivate();
    log.hide();

    const int replies = form.RadioSearch()->DirectoryReplies();
    form.RadioSearchEdit->setFocus();
    form.RadioSearchEdit->setText(QStringLiteral("jazz"));
    settle([&] { return form.RadioSearch()->DirectoryReplies() > replies; });
    form.RadioListView1->scrollToBottom();
    form.RadioListView1->setCurrentItem(
        form.RadioListView1->topLevelItem(form.RadioListView1->topLevelItemCount() - 3));
    QApplication::processEvents();
    save(&form, out + "/radio-search.png");

    // Offline: the cached results and the one message.
    directory.Stop();
    const int more = form.RadioSearch()->DirectoryReplies();
    form.RadioSearchEdit->setText(QStringLiteral("jazz fm"));
    settle([&] { return form.RadioSearch()->DirectoryReplies() > more; });
    QApplication::processEvents();
    save(&form, out + "/radio-search-offline.png");

    {
        TOptionsForm options(&form);
        options.show();
        options.OptionsTreeView->setCurrentItem(options.OptionsTreeView->topLevelItem(2));
        QApplication::processEvents();
        save(&options, out + "/options-directory.png");
    }
    form.hide();
    return 0;
}
