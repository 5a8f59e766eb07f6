// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real executable, copied into a temporary folder (so that folder is
// its program folder), run on the offscreen platform with message boxes on
// stderr: options, a development run closed by the session, and the
// start-up check-in against a loopback service, and the ways to quit in every
// state the program can be in.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../radio/HostileServer.h"
#include "PrivateBus.h"

#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"
#include "tests/support/LoopbackPort.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

// A loopback stand-in for the web service's init.php.
class CheckInService {
  public:
    // The reply is fixed at construction, so a test fills its record and packs it before creating
    // the service.
    explicit CheckInService(std::string reply) : m_reply(std::move(reply)) {
        m_server.Post("/aerolune/e/init.php",
                      [this](const httplib::Request& req, httplib::Response& res) {
                          // The raw body is kept undecoded, so tests can compare its exact
                          // encoding. It stays empty until a post with content arrives, which is
                          // how tests check that the program made no check-in.
                          m_body = req.body;
                          res.set_content(m_reply, "text/html");
                      });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Gives the listening thread up to 5 s to come up before the program under test may
        // connect.
        for (int i = 0; i < 500 && !m_server.is_running(); ++i) QThread::msleep(10);
    }
    ~CheckInService() {
        // The server must be stopped before the join, because the thread sits in
        // listen_after_bind() until then.
        m_server.stop();
        m_thread.join();
    }
    std::string base() const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/aerolune/e/";
    }
    std::string body() const { return m_body; }

    // The framed, packed and scrambled reply carrying a record.
    static std::string Reply(TVArr& record) {
        // The record is serialized, scrambled with the resource key and then deflated, so a reader
        // has to inflate before it unscrambles. The two markers frame the packed bytes.
        TVSerialize serialize;
        return "Aerolune:Begin" +
               DeflateBytes(XorScramble(serialize.Serialize(record), kResourceKey)) +
               "Aerolune:End";
    }

  private:
    httplib::Server m_server;
    std::string m_reply, m_body;
    int m_port = 0;
    std::thread m_thread;
};

// True when the process has the library mapped.
bool Maps(qint64 pid, const char* library) {
    // The kernel lists each mapped file by path in this table. If the process is gone the read
    // yields an empty string and the answer is false.
    const std::string maps =
        platform::ReadWholeFile("/proc/" + std::to_string(pid) + "/maps").value_or("");
    return maps.find(library) != std::string::npos;
}

// Runs one copy of the program per test in its own temporary folder, and collects its stderr for
// the checks. The usual order is start(), waitForError() until the wanted state is reached, a
// request to end, then finish().
class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder or executable.
        ASSERT_TRUE(m_dir.isValid());
        m_exe = m_dir.path() + "/aerolune";
        ASSERT_TRUE(QFile::copy(QStringLiteral(AEROLUNE_EXECUTABLE), m_exe));
    }
    std::string path(const char* name) const { return m_dir.path().toStdString() + "/" + name; }

    void start(const QStringList& args, const QProcessEnvironment& extra = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("AEROLUNE_REPORT_STARTUP", "1");
        env.insert("AEROLUNE_AUDIO_OUTPUT", "null");
        // A service address inherited from the caller must not reach the program. The extra
        // variables go in after this, so a test can still override any of the settings above.
        env.remove("AEROLUNE_SERVICE");
        env.insert(extra);
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_dir.path());
        m_process.start(m_exe, args);
        // This assertion leaves start() alone; the calling test continues and fails at its next
        // check.
        ASSERT_TRUE(m_process.waitForStarted(10000));
    }
    // Waits (bounded) until stderr holds the text.
    bool waitForError(const QByteArray& text, int timeoutMs = 30000) {
        QElapsedTimer timer;
        timer.start();
        // Output gathered earlier counts as well, so text that has already arrived is found at
        // once and tests may wait for two texts in either order.
        while (!m_stderr.contains(text) && timer.elapsed() < timeoutMs) {
            m_process.waitForReadyRead(100);
            m_stderr += m_process.readAllStandardError();
            if (m_process.state() == QProcess::NotRunning) {
                // Reads once more after the exit, for output that arrived between the read above
                // and the end of the process. Stopping here also avoids sitting out the timeout
                // when the program has died.
                m_stderr += m_process.readAllStandardError();
                break;
            }
        }
        return m_stderr.contains(text);
    }
    // Returns the exit code once the program has ended, and drains stderr so that later checks see
    // the whole run. After a timeout the process is killed and the test marked as failed, so the
    // returned code then means nothing.
    int finish(int timeoutMs = 30000) {
        if (!m_process.waitForFinished(timeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(5000);
            ADD_FAILURE() << "the program did not end";
        }
        m_stderr += m_process.readAllStandardError();
        return m_process.exitCode();
    }
    // Reading drains the buffer, so a second call returns only what has arrived since.
    std::string stdoutText() { return m_process.readAllStandardOutput().toStdString(); }

    QTemporaryDir m_dir;
    QString m_exe;
    QProcess m_process;
    // Grows over a whole run. Tests that start the program several times clear it before each
    // start, or text from an earlier run would satisfy a later wait.
    QByteArray m_stderr;
};

TEST_F(EndToEndTest, InformationOptionsAndABadOption) {
    struct {
        const char* name;
        QStringList args;
        int exitCode;
        const char* out;
    } cases[] = {{"version", {"--version"}, 0, "aerolune 1.103\n"},
                 {"help", {"--help"}, 0, "Usage: aerolune [options]"},
                 {"unknown option", {"--loud"}, 2, ""},
                 {"bad audio output", {"--audio-output", "speaker"}, 2, ""}};
    for (const auto& c : cases) {
        m_stderr.clear();
        start(c.args);
        EXPECT_EQ(finish(), c.exitCode) << "case: " << c.name;
        // The failing cases expect an empty text, which find() locates at position 0 in any
        // output. For them the exit code and the stderr prefix are the real checks.
        EXPECT_NE(stdoutText().find(c.out), std::string::npos) << "case: " << c.name;
        if (c.exitCode != 0) {
            EXPECT_TRUE(m_stderr.contains("aerolune:")) << "case: " << c.name;
        }
    }
    // None of them touched the program folder.
    EXPECT_FALSE(platform::FileExists(path("aerolune.ini")));
}

TEST_F(EndToEndTest, DevelopmentRunClosedByTheSessionKeepsTheUserFiles) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("data"));
    TVDataMng manager;
    manager.Key = std::string(kUserKeyCode);
    TVArr favorites;
    favorites.AddValue("25778");
    manager.SaveToFile(path("data/radio_favorites.dat"), favorites);

    start({"--non-interactive", "--development"});
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    // Nothing at start needed the network: its libraries stay out.
    EXPECT_FALSE(Maps(m_process.processId(), "libcurl"));
    EXPECT_FALSE(Maps(m_process.processId(), "libssl"));
    // The tray and the rest made after the first frame warn of nothing
    // (offscreen, no status notifier host: no tray icon).
    EXPECT_FALSE(waitForError("QObject::", 3000)) << m_stderr.toStdString();
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);

    const std::string ini = platform::ReadWholeFile(path("aerolune.ini")).value_or("");
    EXPECT_NE(ini.find("firsttime=0\r\nvolume=50\r\n"), std::string::npos) << ini;
    auto saved = manager.LoadFromFile(path("data/radio_favorites.dat"));
    ASSERT_EQ(saved->ValueCount(), 1);
    EXPECT_EQ(saved->ValueAt(0), "25778");
    EXPECT_TRUE(platform::FileExists(path("data/radio_user_stations.dat")));
}

TEST_F(EndToEndTest, AStationThatCannotBePlayedIsReportedAndTheWindowStays) {
    // The playlist is named as a plain argument and does not exist in the fresh folder.
    start({"--non-interactive", "--development", QString::fromStdString(path("gone.pls"))});
    ASSERT_TRUE(waitForError("could not be read")) << m_stderr.toStdString();
    EXPECT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    EXPECT_EQ(m_process.state(), QProcess::Running);
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
}

TEST_F(EndToEndTest, UnreachableServiceEndsTheProgramBeforeTheWindowWithoutSaves) {
    // A port with nobody listening on it.
    const int port = HeldRefusingPort();
    start({"--non-interactive", "--service", QString("http://127.0.0.1:%1/aerolune/e/").arg(port)});
    // A failed check-in still ends with exit code 0, so the message on stderr is what tells it
    // apart from a normal end.
    EXPECT_EQ(finish(), 0);
    EXPECT_TRUE(
        m_stderr.contains("Error connection to server, Pleser check your Internet Connection [1]"))
        << m_stderr.toStdString();
    EXPECT_FALSE(m_stderr.contains("first frame"));
    // The whole file is compared: there is no volume line, unlike after a run that reached the
    // window and was closed.
    EXPECT_EQ(platform::ReadWholeFile(path("aerolune.ini")).value_or(""),
              "[aerolune]\r\nfirsttime=0\r\n");
    EXPECT_FALSE(platform::FileExists(path("data/radio_favorites.dat")));
    EXPECT_FALSE(platform::FileExists(path("data/radio_user_stations.dat")));
}

TEST_F(EndToEndTest, WithoutLibcurlTheCheckInFailsLikeAnUnreachableService) {
    TVArr record;
    CheckInService service(CheckInService::Reply(record));
    QProcessEnvironment env;
    // The library path points into the temporary folder, where no such file exists. The service is
    // up and would answer, which leaves the missing library as the cause of the failure.
    env.insert("AEROLUNE_LIBCURL", m_dir.path() + "/no-such-libcurl.so");
    start({"--non-interactive", "--service", QString::fromStdString(service.base())}, env);
    EXPECT_EQ(finish(), 0);
    EXPECT_TRUE(
        m_stderr.contains("Error connection to server, Pleser check your Internet Connection [1]"))
        << m_stderr.toStdString();
    // An empty body shows that no check-in data reached the service.
    EXPECT_EQ(service.body(), "");
}

TEST_F(EndToEndTest, ServiceMessageIsShownAndStartUpGoesOn) {
    // The message tries to set the terminal's title and colour; stderr gets
    // it with its control characters replaced (here a pipe: logs end up on
    // terminals too).
    TVArr record;
    record.SetValue("message", "1");
    record.SetValue("msg", "Hello from the service\x1b]0;owned\x07\x1b[31mred");
    CheckInService service(CheckInService::Reply(record));
    start({"--non-interactive", "--service", QString::fromStdString(service.base())});
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    // Each control character becomes one question mark and the printable rest stays. ESC before
    // "]0;" gives one, and BEL followed by ESC gives the two before "[31m".
    EXPECT_TRUE(m_stderr.contains("Hello from the service?]0;owned??[31mred"))
        << m_stderr.toStdString();
    EXPECT_FALSE(m_stderr.contains('\x1b'));
    EXPECT_FALSE(m_stderr.contains('\x07'));
    // The version 1.103 is form-encoded with its dot as %2E.
    EXPECT_EQ(service.body(), "ver=1%2E103");
    EXPECT_TRUE(Maps(m_process.processId(), "libcurl"));  // loaded for the check-in
    m_process.terminate();
    EXPECT_EQ(finish(), 0);
    EXPECT_TRUE(platform::FileExists(path("data/radio_favorites.dat")));
}

TEST_F(EndToEndTest, BuiltWithoutTheCheckInTheReleasedProgramStartsWithoutContactingTheService) {
    // QFile::copy does not overwrite, so the copy made by SetUp has to go first.
    QFile::remove(m_exe);
    ASSERT_TRUE(QFile::copy(QStringLiteral(AEROLUNE_CHECKIN_OFF_EXECUTABLE), m_exe));
    TVArr record;
    // The reply is a refusal, so a program that did make the check-in would be noticed by its body
    // at the service or by the error text on stderr.
    record.SetValue("error", "1");
    record.SetValue("errormsg", "Refused");
    CheckInService service(CheckInService::Reply(record));
    start({"--non-interactive", "--service", QString::fromStdString(service.base())});
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
    EXPECT_EQ(service.body(), "");
    EXPECT_FALSE(m_stderr.contains("Refused"));
    EXPECT_TRUE(platform::FileExists(path("data/radio_favorites.dat")));
}

TEST_F(EndToEndTest, DamagedFavoritesAreKeptAndReportedBeforeTheCloseRewritesThem) {
    // Three favorites with a NUL byte after the first: the program reads one.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("data"));
    // The literal is split after the NUL on purpose to read cleanly: escapes are converted before
    // adjacent pieces are joined, so the digit 1 that follows cannot become part of the octal
    // escape.
    static const char kText[] =
        "0\r\n25778\r\n\0"
        "1\r\n25502\r\n2\r\n25503\r\n";
    // The explicit length keeps the embedded NUL, where a plain conversion would stop, and the
    // minus 1 drops the literal's own terminator.
    const std::string damaged = XorScramble(std::string(kText, sizeof kText - 1), kUserKeyCode);
    platform::WriteFileAtomically(path("data/radio_favorites.dat"), damaged);

    start({"--non-interactive", "--development"});
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
    // finish() has collected all of stderr, so the count covers loading and closing together: the
    // damage is reported once for the run.
    EXPECT_EQ(m_stderr.count("radio_favorites.dat could not be read completely"), 1)
        << m_stderr.toStdString();

    const QStringList copies =
        QDir(m_dir.path() + "/data").entryList({"radio_favorites.dat.damaged-*"}, QDir::Files);
    // Fatal, because the next check indexes the first entry.
    ASSERT_EQ(copies.size(), 1) << m_stderr.toStdString();
    // The copy holds the damaged file byte for byte, still scrambled, while the original path has
    // been rewritten by the close.
    EXPECT_EQ(platform::ReadWholeFile(path("data/") + copies[0].toStdString()), damaged);
    EXPECT_NE(platform::ReadWholeFile(path("data/radio_favorites.dat")), damaged);
}

// A listener that never takes its connections: a stream that never answers.
class DeafListener {
  public:
    DeafListener() {
        // The kernel completes connections for a listening socket by itself, up to its backlog. A
        // client therefore connects and sends its request although accept() is never called, and
        // then waits for an answer.
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 16);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        // The address was bound with port 0, so the port the system chose is known only after
        // getsockname() has filled it in, in network byte order.
        m_port = ntohs(address.sin_port);
    }
    ~DeafListener() { ::close(m_fd); }
    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

  private:
    int m_fd = -1;
    int m_port = 0;
};

// True when a child of the process runs the named program (its comm).
bool HasChild(qint64 pid, const std::string& comm) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries that are not processes have no such file, and a process may end during the scan;
        // both are skipped here.
        if (!std::getline(stat, line)) continue;
        // The name may itself contain spaces or parentheses, so it runs from the first opening to
        // the last closing one. In "42 (a) b) S 7" the name is "a) b", the state S and the parent
        // 7.
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        long ppid = 0;
        char state = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &ppid) != 2) continue;
        // The kernel cuts this name to 15 characters, so callers must pass the shortened form, as
        // "QtWebEngineProc" is. Grandchildren do not match.
        if (ppid == pid && line.compare(open + 1, close - open - 1, comm) == 0) return true;
    }
    return false;
}

// The program is asked to end while doing each of the things a user may be
// doing, by each of the ways there are: it ends (within the 2 s it is given;
// the wait here is longer, to tell a slow end from a hang) with exit code 0
// and its settings and user files written.
TEST_F(EndToEndTest, EveryWayToQuitEndsTheProgramInAnyStateWithItsFilesSaved) {
    // A bus of its own keeps the MPRIS calls away from any player on the user's session bus. It is
    // declared outside the loop because all the cases share it.
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    HostileServer::Options serverOptions;
    serverOptions.dropAfter = 1.0;
    serverOptions.notFoundFor = 600;  // the source stays away
    HostileServer server(serverOptions);
    DeafListener deaf;

    // Sends one D-Bus call through dbus-send and returns its printed reply. With no reply the
    // standard output is empty. The extra arguments are split at spaces, so none of them may
    // contain one.
    auto mpris = [&](const char* method, const char* more = nullptr) {
        QStringList args{"--bus=" + bus.address(),  "--print-reply",
                         "--reply-timeout=2000",    "--dest=org.mpris.MediaPlayer2.aerolune",
                         "/org/mpris/MediaPlayer2", method};
        if (more) args << QString::fromUtf8(more).split(' ');
        QProcess send;
        send.start("dbus-send", args);
        send.waitForFinished(5000);
        return send.readAllStandardOutput();
    };
    // Gives false while the player is not yet on the bus, so it can be polled from the moment the
    // program starts.
    auto playbackIs = [&](const char* status) {
        return mpris("org.freedesktop.DBus.Properties.Get",
                     "string:org.mpris.MediaPlayer2.Player string:PlaybackStatus")
            .contains(status);
    };
    // MPRIS Quit closes the window as its close button, Esc and the tray do.
    enum class Way { Term, Int, Hup, MprisQuit };
    struct Case {
        const char* name;
        Way way;
        QStringList args;  // after --development
        const char* tab;   // AEROLUNE_BENCH_TAB, or nullptr
        // Polled until true. States that show no sign outside the program are given 300 ms instead
        // and then taken as reached.
        std::function<bool()> ready;
    };
    // Declared before the table because its lambdas capture it by reference. The loop sets it for
    // each run before calling ready.
    qint64 processId = 0;
    // The two message box cases leave out --non-interactive, so that the missing playlist opens a
    // real box. Tabs "1" and "2" are recognized from outside by a mapped library and by a child
    // process.
    const Case cases[] = {
        {"idle", Way::Term, {"--non-interactive"}, nullptr, [] { return true; }},
        {"playing",
         Way::Int,
         {"--non-interactive", QString::fromStdString(server.url("/stream"))},
         nullptr,
         [&] { return playbackIs("Playing"); }},
        {"playing, MPRIS Quit",
         Way::MprisQuit,
         {"--non-interactive", QString::fromStdString(server.url("/stream"))},
         nullptr,
         [&] { return playbackIs("Playing"); }},
        {"connecting to a stream that never answers",
         Way::Hup,
         {"--non-interactive", QString::fromStdString(deaf.url("/stream"))},
         nullptr,
         [] { return QThread::msleep(300), true; }},
        {"reconnecting after a drop",
         Way::Term,
         {"--non-interactive", QString::fromStdString(server.url("/missing-for-a-while"))},
         nullptr,
         [&] { return server.notFoundAnswers() > 0; }},
        {"fetching a playlist that never comes",
         Way::Term,
         {"--non-interactive", QString::fromStdString(server.url("/silent.pls"))},
         nullptr,
         [&] { return QThread::msleep(300), true; }},
        {"a message box open (its own event loop)",
         Way::Term,
         {QString::fromStdString(path("gone.pls"))},
         nullptr,
         [] { return QThread::msleep(300), true; }},
        {"a message box open, MPRIS Quit",
         Way::MprisQuit,
         {QString::fromStdString(path("gone.pls"))},
         nullptr,
         [] { return QThread::msleep(300), true; }},
        {"the TV tab used",
         Way::Term,
         {"--non-interactive"},
         "1",
         [&] { return Maps(processId, "libaerolune-video"); }},
        {"the browser engine started",
         Way::Term,
         {"--non-interactive"},
         "2",
         [&] { return HasChild(processId, "QtWebEngineProc"); }},
        {"the browser engine started, MPRIS Quit",
         Way::MprisQuit,
         {"--non-interactive"},
         "2",
         [&] { return HasChild(processId, "QtWebEngineProc"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder. Files left by the previous case would otherwise satisfy the
        // checks at the end of this one.
        QDir(m_dir.path() + "/data").removeRecursively();
        QFile::remove(m_dir.path() + "/aerolune.ini");
        m_stderr.clear();
        QProcessEnvironment extra;
        extra.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        extra.insert("AEROLUNE_MODULE_DIR", AEROLUNE_VIDEO_MODULE_DIR);
        if (c.tab) extra.insert("AEROLUNE_BENCH_TAB", c.tab);
        start(QStringList{"--development"} + c.args, extra);
        processId = m_process.processId();
        ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
        ASSERT_TRUE(WaitFor(c.ready, 20000)) << m_stderr.toStdString();

        QElapsedTimer timer;
        // Started only when the state has been reached, so start-up and loading do not count
        // towards the limit.
        timer.start();
        switch (c.way) {
            case Way::Term:
                ::kill(processId, SIGTERM);
                break;
            case Way::Int:
                ::kill(processId, SIGINT);
                break;
            case Way::Hup:
                ::kill(processId, SIGHUP);
                break;
            case Way::MprisQuit:
                // dbus-send waits for its reply before this returns, so the measured time includes
                // running it.
                mpris("org.mpris.MediaPlayer2.Quit");
                break;
        }
        // Fatal, because m_process would still be running and the next case could not start it
        // again.
        ASSERT_TRUE(m_process.waitForFinished(10000)) << "a hang; " << m_stderr.toStdString();
        const qint64 took = timer.elapsed();
        m_stderr += m_process.readAllStandardError();
        // The signals used here kill a process by default, which would show as CrashExit.
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_process.exitCode(), 0) << m_stderr.toStdString();
        EXPECT_LT(took, 2000) << m_stderr.toStdString();
        std::printf("[ %s: ended %lld ms after the request ]\n", c.name,
                    static_cast<long long>(took));

        const std::string ini = platform::ReadWholeFile(path("aerolune.ini")).value_or("");
        // The volume line is written when the program closes after reaching its window, so finding
        // it shows that the closing save ran.
        EXPECT_NE(ini.find("volume=50\r\n"), std::string::npos) << ini;
        EXPECT_TRUE(platform::FileExists(path("data/radio_favorites.dat")));
        EXPECT_TRUE(platform::FileExists(path("data/radio_user_stations.dat")));
    }
}

// A second start on the same session bus (a private dbus-daemon) with the same
// data folder hands its station to the running program and ends; the running
// one plays it. A copy of the program with its own data folder is a player of
// its own.
TEST_F(EndToEndTest, ASecondStartHandsItsStationToTheRunningOne) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    HostileServer server;
    auto send = [&](const QString& dest, QStringList args) {
        QProcess p;
        p.start("dbus-send", QStringList{"--bus=" + bus.address(), "--print-reply",
                                         "--reply-timeout=5000", "--dest=" + dest} +
                                 args);
        p.waitForFinished(10000);
        return p.readAllStandardOutput();
    };
    auto names = [&] {
        return send("org.freedesktop.DBus",
                    {"/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"});
    };
    auto metadata = [&] {
        return send("org.mpris.MediaPlayer2.aerolune",
                    {"/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties.GetAll",
                     "string:org.mpris.MediaPlayer2.Player"});
    };
    QProcessEnvironment extra;
    extra.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    extra.remove("XDG_RUNTIME_DIR");
    start({"--non-interactive", "--development"}, extra);
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    ASSERT_TRUE(names().contains("app.aerolune.Aerolune.D"));

    const QString url = QString::fromStdString(server.url("/stream"));
    auto second = [&](const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("AEROLUNE_REPORT_STARTUP", "1");
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.remove("XDG_RUNTIME_DIR");
        p.setProcessEnvironment(env);
        p.start(m_exe, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return std::make_pair(p.exitCode(), p.readAllStandardError());
    };
    const auto [code, said] = second({"--non-interactive", "--development", url});
    EXPECT_EQ(code, 0) << said.toStdString();
    EXPECT_TRUE(said.contains("already running")) << said.toStdString();
    EXPECT_TRUE(said.contains("--development: only for a new start")) << said.toStdString();
    EXPECT_FALSE(said.contains("first frame")) << said.toStdString();
    EXPECT_TRUE(WaitFor([&] {
        const QByteArray now = metadata();
        return now.contains(url.toUtf8()) && now.contains("\"Playing\"");
    })) << metadata().toStdString();
    // One player on the bus.
    EXPECT_EQ(names().count("org.mpris.MediaPlayer2.aerolune"), 1) << names().toStdString();

    // What cannot be played is said by the running one, which stays.
    const auto [badCode, badSaid] = second({"--non-interactive", "ftp://127.0.0.1/x"});
    EXPECT_EQ(badCode, 0) << badSaid.toStdString();
    EXPECT_TRUE(waitForError("cannot be played")) << m_stderr.toStdString();
    EXPECT_EQ(m_process.state(), QProcess::Running);

    // Another data folder (a copy elsewhere) is another player.
    QTemporaryDir other;
    const QString otherExe = other.path() + "/aerolune";
    ASSERT_TRUE(QFile::copy(m_exe, otherExe));
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("AEROLUNE_REPORT_STARTUP", "1");
    env.insert("AEROLUNE_AUDIO_OUTPUT", "null");
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    copy.setProcessEnvironment(env);
    copy.start(otherExe, {"--non-interactive", "--development"});
    QByteArray copySaid;
    EXPECT_TRUE(WaitFor([&] {
        copy.waitForReadyRead(100);
        copySaid += copy.readAllStandardError();
        return copySaid.contains("first frame") || copy.state() == QProcess::NotRunning;
    })) << copySaid.toStdString();
    EXPECT_TRUE(copySaid.contains("first frame")) << copySaid.toStdString();
    EXPECT_EQ(names().count("app.aerolune.Aerolune.D"), 2) << names().toStdString();
    copy.terminate();
    EXPECT_TRUE(copy.waitForFinished(20000));

    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
}

// Without a session bus the lock in the runtime folder finds the running
// one, and its socket takes the station; once it has ended, a start is the
// first again.
TEST_F(EndToEndTest, WithoutASessionBusTheRuntimeFolderLockFindsTheRunningOne) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    HostileServer server;
    const std::string pcm = path("out.wav");
    QProcessEnvironment extra;
    extra.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.path() + "/no-bus");
    extra.insert("XDG_RUNTIME_DIR", runtime.path());
    start({"--non-interactive", "--development", "--audio-output",
           QString::fromStdString("pcm:" + pcm)},
          extra);
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    EXPECT_FALSE(m_stderr.contains("may be running")) << m_stderr.toStdString();

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(extra);
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(m_dir.path());
    second.start(m_exe, {"--non-interactive", QString::fromStdString(server.url("/stream"))});
    ASSERT_TRUE(second.waitForFinished(30000));
    const QByteArray said = second.readAllStandardError();
    EXPECT_EQ(second.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("already running")) << said.toStdString();
    // The running one plays the station into its file.
    EXPECT_TRUE(WaitFor([&] { return QFileInfo(QString::fromStdString(pcm)).size() > 4096; }))
        << m_stderr.toStdString();
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();

    // The lock went with it; the socket it left is taken over.
    m_stderr.clear();
    start({"--non-interactive", "--development"}, extra);
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
}

}  // namespace
}  // namespace aerolune::test
