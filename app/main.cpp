// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The aerolune program: options, configuration and settings, the windows,
// the main window's initialisation and the message loop.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QTabWidget>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/DumpFormUnit.h"
#include "app/LeaveFeedbackFormUnit.h"
#include "app/LogFormUnit.h"
#include "app/QuitControl.h"
#include "app/RadioSearchBox.h"
#include "app/SingleInstance.h"
#include "app/StartupClock.h"
#include "app/TVQtMessageBox.h"
#include "app/TerminalSafeMessages.h"
#include "app/Translations.h"
#include "app/Unit1.h"
#include "app/VideoModuleLoader.h"
#include "catalogue/BuiltinResources.h"
#include "core/SettingsKeys.h"
#include "core/TVTerminalText.h"
#include "core/VersionText.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"

namespace {

#ifndef AEROLUNE_CHECKIN
#define AEROLUNE_CHECKIN 1
#endif
constexpr bool kStartupCheckIn = AEROLUNE_CHECKIN != 0;

// Reports, on request, how long start-up took until the first frame of the
// main window was painted.
class FirstFrameProbe final : public QObject {
  public:
    FirstFrameProbe(QWidget* window, qint64 execMark) : m_execMark(execMark) {
        window->installEventFilter(this);
    }
    qint64 execMark() const { return m_execMark; }
    void setExecMark(qint64 mark) { m_execMark = mark; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // After the paint has completed.
            QTimer::singleShot(0, this, [this] {
                const qint64 now = aerolune::StartupClock().elapsed();
                std::fprintf(stderr,
                             "aerolune: first frame %lld ms after start, %lld ms after exec\n",
                             static_cast<long long>(now), static_cast<long long>(now - m_execMark));
                // The same moment on the system's monotonic clock, for
                // measurements from outside (bench/startup).
                timespec mono{};
                clock_gettime(CLOCK_MONOTONIC, &mono);
                std::fprintf(stderr, "aerolune: first frame at monotonic %lld.%09ld s\n",
                             static_cast<long long>(mono.tv_sec), mono.tv_nsec);
            });
            watched->removeEventFilter(this);
        }
        return false;
    }

  private:
    qint64 m_execMark;
    bool m_done = false;
};

// The answer to --help, --version or a wrong argument: the exit code, or
// nothing when the program is to run.
std::optional<int> answerWithoutWindow(const aerolune::CommandLine& options) {
    using namespace aerolune;
    if (!options.error.empty()) {
        // The error names the argument, which came from outside (a file manager).
        std::fprintf(stderr, "aerolune: %s\n%s", TerminalSafe(options.error).c_str(),
                     UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(VersionText("aerolune").c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

// The application's names and the number format the libraries need.
void nameApplication() {
    using namespace aerolune;
    InstallTranslations();
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // No display name: the platform would append it to every window title
    // ("Aerolune 1.103 — Aerolune"); each window's caption names the program.
    // The menu entry the window belongs to (window icon and grouping on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("aerolune"));
    // The audio and video libraries need C number formatting.
    std::setlocale(LC_NUMERIC, "C");
    platform::SetApplicationTitle(kApplicationTitle);
}

// Unit initialisations: the store. (The browser's context-menu hook comes
// with the trailer page, in the video module.)
void loadConfiguration(const aerolune::CommandLine& options) {
    using namespace aerolune;
    InstallBuiltinResources();
    ConfigOverrides overrides;
    overrides.development = options.development;
    overrides.service = options.service;
    InitConfig(overrides);
    SetDirectoryOverride(options.directory);
}

// The settings file; a failure is said and the defaults are used.
void loadSettings() {
    using namespace aerolune;
    try {
        LoadSettings();
    } catch (const std::exception& e) {
        platform::ShowMessage(
            QCoreApplication::translate("aerolune::main", "The settings file could not be written.")
                    .toStdString() +
                "\r\n" + e.what(),
            platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
}

// What runs once the window is up: a station from the command line, and the
// measurements' station and tab.
void scheduleStartActions(aerolune::TForm1& form1, const aerolune::CommandLine& options,
                          aerolune::SingleInstance& single) {
    using namespace aerolune;
    // A station given on the command line (or by a file manager) plays once the
    // window is up; further ones are ignored.
    if (!options.stations.empty()) {
        QTimer::singleShot(0, &form1, [&form1, argument = options.stations.front()] {
            PlayStartArgument(form1, argument);
        });
    }
    // A second start's command line: the window comes back (from the tray
    // too) and plays its station.
    single.Serve([&form1](const InstanceRequest& request) { OpenInWindow(form1, request); });
    // Measurements (bench/startup): play a station address once the window
    // is up, as a Play on the Radio tab would.
    if (const char* url = std::getenv("AEROLUNE_BENCH_PLAY_URL"); url && *url) {
        QTimer::singleShot(0, &form1,
                           [&form1, station = std::string(url)] { form1.PlayStation(station); });
    }
    // Measurements (bench/startup): open a tab (its index) once the window is up.
    if (const char* tab = std::getenv("AEROLUNE_BENCH_TAB"); tab && *tab) {
        QTimer::singleShot(0, &form1, [&form1, index = std::atoi(tab)] {
            form1.spSkinPageControl1->setCurrentIndex(index);
        });
    }
}

// Whether a global menu registrar owns its name on the session bus, asked
// without waiting. Until the answer is taken, menu bars are made in the
// window (no question of Qt's own).
class GlobalMenuQuestion {
  public:
    GlobalMenuQuestion() {
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        if (!bus) return;
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        m_call = bus->asyncCall(QStringLiteral("NameHasOwner"),
                                QStringLiteral("com.canonical.AppMenu.Registrar"));
        m_asked = true;
    }
    // True when there is a global menu; menu bars are native again from here.
    bool Answer() {
        if (!m_asked) return false;
        m_asked = false;
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        const QDBusPendingReply<bool> reply(m_call);
        return reply.isValid() && reply.value();  // waits if the answer is not in yet
    }

  private:
    QDBusPendingCall m_call{QDBusPendingCall::fromError(QDBusError())};
    bool m_asked = false;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace aerolune;
    StartupClock();

    std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine options = ParseCommandLine(args);
    if (const auto exitCode = answerWithoutWindow(options)) return *exitCode;

    // Qt's messages (a web page's console among them) reach stderr safely.
    InstallTerminalSafeMessages();
    // What the browser engine of the trailer tab needs before the application
    // object; the engine itself is loaded with the video module, on first use.
    PrepareVideoModule();
    QApplication app(argc, argv);
    nameApplication();
    // Qt asks the session bus whether the desktop has a global menu when the
    // menu bar is made, one round trip on the way to the first frame. The
    // question goes out here instead, the window is built without asking,
    // and the answer is taken just before the window shows.
    GlobalMenuQuestion globalMenu;
    QtMessageBoxHandler qtBoxes;
    if (!options.nonInteractive) platform::SetMessageBoxHandler(&qtBoxes);
    loadConfiguration(options);
    // One player per user and data folder: a running one takes this start's stations.
    SingleInstance single(Config().GetValue(keys::kPathData), QDBusConnection::sessionBus(),
                          qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString());
    if (int code = 0; !StartsHere(single, args, options, code)) return code;
    loadSettings();

    // The windows, main window first.
    TForm1 form1;
    TLeaveFeedbackForm feedback;
    TDumpForm dump;
    TLogForm log;
    form1.SetDumpForm(&dump);
    form1.SetLogForm(&log);
    form1.SetFeedbackForm(&feedback);
    Backends backends = BuildBackends(options);
    // A build for a distribution without a check-in service (AEROLUNE_CHECKIN
    // off) starts without one; everything else is the released program.
    if constexpr (!kStartupCheckIn) backends.checkIn = nullptr;
    form1.SetBackends(std::move(backends));
    form1.Init();
    // Media keys, song notifications and the sleep inhibit, where the buses are.
    const QDBusConnection systemBus = QDBusConnection::systemBus();
    form1.AttachDesktopBus(QDBusConnection::sessionBus(), &systemBus);

    // The loop ends when the main window has closed (it closes the log window
    // too), on a session end or Ctrl+C, and on the tray's or media keys' Quit.
    QuitControl quit(&form1);
    const bool reportStartup = std::getenv("AEROLUNE_REPORT_STARTUP") != nullptr;
    std::unique_ptr<FirstFrameProbe> probe;
    if (reportStartup) probe = std::make_unique<FirstFrameProbe>(&form1, 0);
    if (globalMenu.Answer()) form1.UseNativeMenuBar();
    form1.show();
    QTimer::singleShot(0, &form1, [&form1] { form1.activateWindow(); });
    if (probe) probe->setExecMark(StartupClock().elapsed());
    scheduleStartActions(form1, options, single);
    return app.exec();
}
