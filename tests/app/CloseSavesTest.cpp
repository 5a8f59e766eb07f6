// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The saves of the real executable's close when it is hurried: a session's
// end (SIGTERM, then SIGHUP soon after) keeps the session's changes, and a
// kill at any moment of the close leaves each file as it was or as the close
// writes it, with no temporary file left after the next start.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "PrivateBus.h"

#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "platform/files/TVFiles.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

// A catalogue station, and an id no station has: the Favorites node, shown
// at start because the last station played is in it, drops the second one.
constexpr const char* kFavorite = "25778";
constexpr const char* kGoneFavorite = "99999999";
const std::string kOldSettings =
    "[aerolune]\r\nfirsttime=0\r\nvolume=37\r\nlaststations=25778:#0\r\n";

std::string userFileBytes(std::initializer_list<const char*> values) {
    TVArr record;
    for (const char* v : values) record.AddValue(v);
    TVDataMng manager;
    return TVDataMng::XorText(manager.RecordToText(record), kUserKeyCode);
}

class CloseSavesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_FALSE(m_bus.address().isEmpty()) << "dbus-daemon did not start";
        m_exe = m_dir.path() + "/aerolune";
        ASSERT_TRUE(QFile::copy(QStringLiteral(AEROLUNE_EXECUTABLE), m_exe));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("data"));
    }
    void TearDown() override {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    std::string path(const std::string& name) const {
        return m_dir.path().toStdString() + "/" + name;
    }
    std::string read(const std::string& name) const {
        return platform::ReadWholeFile(path(name)).value_or("<none>");
    }

    // The files of a returning user: the settings, a favorite and one that
    // is gone; no own stations yet (the close creates their file).
    void writeOldFiles() {
        platform::WriteFileAtomically(path("aerolune.ini"), kOldSettings);
        platform::WriteFileAtomically(path("data/radio_favorites.dat"),
                                      userFileBytes({kFavorite, kGoneFavorite}));
        QFile::remove(m_dir.path() + "/data/radio_user_stations.dat");
    }

    void start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("AEROLUNE_REPORT_STARTUP", "1");
        env.insert("AEROLUNE_AUDIO_OUTPUT", "null");
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
        env.remove("AEROLUNE_SERVICE");
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_dir.path());
        m_stderr.clear();
        m_process.start(m_exe, {"--development", "--non-interactive"});
        ASSERT_TRUE(m_process.waitForStarted(10000));
    }
    bool waitForFirstFrame() {
        QElapsedTimer timer;
        timer.start();
        while (!m_stderr.contains("first frame") && timer.elapsed() < 30000) {
            m_process.waitForReadyRead(100);
            m_stderr += m_process.readAllStandardError();
            if (m_process.state() == QProcess::NotRunning) break;
        }
        return m_stderr.contains("first frame");
    }
    // Ends with its exit code; a crash (a signal's default action) is -1.
    int finish() {
        if (!m_process.waitForFinished(10000)) {
            ADD_FAILURE() << "the program did not end";
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        m_stderr += m_process.readAllStandardError();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    QByteArray mpris(const QStringList& call) {
        QProcess send;
        send.start(
            "dbus-send",
            QStringList{"--bus=" + m_bus.address(), "--print-reply", "--reply-timeout=2000",
                        "--dest=org.mpris.MediaPlayer2.aerolune", "/org/mpris/MediaPlayer2"} +
                call);
        send.waitForFinished(5000);
        return send.readAllStandardOutput();
    }
    QByteArray mprisVolume() {
        return mpris({"org.freedesktop.DBus.Properties.Get", "string:org.mpris.MediaPlayer2.Player",
                      "string:Volume"});
    }
    // Temporary files of saves anywhere in the program's folders.
    QStringList tempFiles() const {
        QStringList found;
        for (const QString& folder : {QString(), QStringLiteral("/data")})
            for (const QString& name :
                 QDir(m_dir.path() + folder).entryList({"*.tmp-*"}, QDir::Files))
                found << folder + "/" + name;
        return found;
    }

    PrivateBus m_bus;
    QTemporaryDir m_dir;
    QString m_exe;
    QProcess m_process;
    QByteArray m_stderr;
};

// SIGTERM and then SIGHUP (what a session's end sends), and a storm of
// SIGTERMs: the second signal may end the teardown, never the saves. The
// session set the volume over MPRIS and dropped a favorite; both are saved
// and the program ends as a normal close does.
TEST_F(CloseSavesTest, ASecondSignalSoonAfterTheFirstKeepsTheSessionsChanges) {
    struct {
        const char* name;
        std::vector<std::pair<int, int>> signals;  // (signal, ms after the one before)
    } cases[] = {
        {"SIGTERM, SIGHUP at once", {{SIGTERM, 0}, {SIGHUP, 0}}},
        {"SIGTERM, SIGHUP 10 ms later", {{SIGTERM, 0}, {SIGHUP, 10}}},
        {"SIGTERM, SIGHUP 90 ms later", {{SIGTERM, 0}, {SIGHUP, 90}}},
        {"four SIGTERMs 5 ms apart", {{SIGTERM, 0}, {SIGTERM, 5}, {SIGTERM, 5}, {SIGTERM, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeOldFiles();
        start();
        ASSERT_TRUE(waitForFirstFrame()) << m_stderr.toStdString();
        ASSERT_TRUE(WaitFor([&] { return mprisVolume().contains("double 0.37"); }))
            << m_stderr.toStdString();
        mpris({"org.freedesktop.DBus.Properties.Set", "string:org.mpris.MediaPlayer2.Player",
               "string:Volume", "variant:double:0.9"});
        ASSERT_TRUE(WaitFor([&] { return mprisVolume().contains("double 0.9"); }));

        const pid_t pid = static_cast<pid_t>(m_process.processId());
        for (const auto& [signal, after] : c.signals) {
            if (after > 0) std::this_thread::sleep_for(std::chrono::milliseconds(after));
            ::kill(pid, signal);
        }
        EXPECT_EQ(finish(), 0) << m_stderr.toStdString();

        const std::string ini = read("aerolune.ini");
        EXPECT_NE(ini.find("\r\nvolume=90\r\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find("\r\nwindowmaximized=0\r\n"), std::string::npos) << ini;
        EXPECT_EQ(read("data/radio_favorites.dat"), userFileBytes({kFavorite}));
        EXPECT_EQ(read("data/radio_user_stations.dat"), userFileBytes({}));
        EXPECT_EQ(tempFiles(), QStringList());
    }
}

// Watches the program's folders for the steps of its saves: each temporary
// file made and each rename over a file.
class SaveSteps {
  public:
    explicit SaveSteps(const std::vector<std::string>& folders) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const auto& f : folders) ::inotify_add_watch(m_fd, f.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~SaveSteps() { ::close(m_fd); }
    SaveSteps(const SaveSteps&) = delete;
    SaveSteps& operator=(const SaveSteps&) = delete;

    // Forgets what happened so far.
    void reset() {
        char buffer[4096];
        while (::read(m_fd, buffer, sizeof buffer) > 0) {
        }
        m_count = 0;
    }
    // Waits (at most timeoutMs) until `steps` steps were seen in all.
    bool waitFor(int steps, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (m_count < steps) {
            const qint64 left = timeoutMs - timer.elapsed();
            if (left <= 0) return false;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0) ++m_count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return true;
    }
    int count() const { return m_count; }

  private:
    int m_fd = -1;
    int m_count = 0;
};

// A kill at varied moments of the close, from its first step to its end:
// every file is the one before the close or the one the close writes, and
// the next start leaves no temporary file.
TEST_F(CloseSavesTest, AKillAtAnyMomentOfTheCloseLeavesEachFileOldOrNew) {
    const std::vector<std::string> names = {"aerolune.ini", "data/radio_favorites.dat",
                                            "data/radio_user_stations.dat"};
    SaveSteps steps({m_dir.path().toStdString(), path("data")});

    // The files as the close writes them, and how many steps it takes.
    writeOldFiles();
    std::map<std::string, std::string> before, after;
    for (const auto& n : names) before[n] = read(n);
    start();
    ASSERT_TRUE(waitForFirstFrame()) << m_stderr.toStdString();
    steps.reset();
    ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
    ASSERT_EQ(finish(), 0) << m_stderr.toStdString();
    steps.waitFor(1000, 200);
    const int closeSteps = steps.count();
    ASSERT_GT(closeSteps, 0);
    for (const auto& n : names) after[n] = read(n);
    ASSERT_NE(after["aerolune.ini"], before["aerolune.ini"]);
    std::printf("[ a close takes %d steps of its saves ]\n", closeSteps);

    // Each round kills after a number of steps (0 to all of them), a little
    // later on each pass through them.
    constexpr int kRounds = 30;
    int halfSaved = 0;
    for (int round = 0; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writeOldFiles();
        start();
        ASSERT_TRUE(waitForFirstFrame()) << m_stderr.toStdString();
        // The start before this one was killed: its temporary files are gone.
        EXPECT_EQ(tempFiles(), QStringList());
        if (round == kRounds) break;

        const int at = round % (closeSteps + 1);
        const int extraMicroseconds = 200 * (round / (closeSteps + 1));
        steps.reset();
        const pid_t pid = static_cast<pid_t>(m_process.processId());
        ::kill(pid, SIGTERM);
        steps.waitFor(at, 2000);
        if (extraMicroseconds > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds));
        ::kill(pid, SIGKILL);
        m_process.waitForFinished(10000);

        for (const auto& n : names) {
            const std::string now = read(n);
            const bool oldOrNew = now == before[n] || now == after[n];
            if (!oldOrNew) ++halfSaved;
            EXPECT_TRUE(oldOrNew) << n << " after " << at << " steps:\n" << now;
        }
    }
    m_process.terminate();
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(halfSaved, 0);
}

}  // namespace
}  // namespace aerolune::test
