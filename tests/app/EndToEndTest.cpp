// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real executable, copied into a temporary folder (so that folder is
// its program folder), run on the offscreen platform with message boxes on
// stderr: options, a development run closed by the session, and the
// start-up check-in against a loopback service.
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
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

#include "core/TVKeys.h"
#include "data/TVDataUnit.h"
#include "data/TVSerializeUnit.h"
#include "data/TVTransferUnit.h"
#include "platform/files/TVFiles.h"

namespace aerolune::test {
namespace {

// A loopback stand-in for the web service's init.php.
class CheckInService {
  public:
    explicit CheckInService(std::string reply) : m_reply(std::move(reply)) {
        m_server.Post("/aerolune/e/init.php",
                      [this](const httplib::Request& req, httplib::Response& res) {
                          m_body = req.body;
                          res.set_content(m_reply, "text/html");
                      });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 500 && !m_server.is_running(); ++i) QThread::msleep(10);
    }
    ~CheckInService() {
        m_server.stop();
        m_thread.join();
    }
    std::string base() const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/aerolune/e/";
    }
    std::string body() const { return m_body; }

    // The framed, packed and scrambled reply carrying a record.
    static std::string Reply(TVArr& record) {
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

class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_exe = m_dir.path() + "/aerolune";
        ASSERT_TRUE(QFile::copy(QStringLiteral(AEROLUNE_EXECUTABLE), m_exe));
    }
    std::string path(const char* name) const { return m_dir.path().toStdString() + "/" + name; }

    void start(const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("AEROLUNE_REPORT_STARTUP", "1");
        env.insert("AEROLUNE_AUDIO_OUTPUT", "null");
        env.remove("AEROLUNE_SERVICE");
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_dir.path());
        m_process.start(m_exe, args);
        ASSERT_TRUE(m_process.waitForStarted(10000));
    }
    // Waits (bounded) until stderr holds the text.
    bool waitForError(const QByteArray& text, int timeoutMs = 30000) {
        QElapsedTimer timer;
        timer.start();
        while (!m_stderr.contains(text) && timer.elapsed() < timeoutMs) {
            m_process.waitForReadyRead(100);
            m_stderr += m_process.readAllStandardError();
            if (m_process.state() == QProcess::NotRunning) {
                m_stderr += m_process.readAllStandardError();
                break;
            }
        }
        return m_stderr.contains(text);
    }
    int finish(int timeoutMs = 30000) {
        if (!m_process.waitForFinished(timeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(5000);
            ADD_FAILURE() << "the program did not end";
        }
        m_stderr += m_process.readAllStandardError();
        return m_process.exitCode();
    }
    std::string stdoutText() { return m_process.readAllStandardOutput().toStdString(); }

    QTemporaryDir m_dir;
    QString m_exe;
    QProcess m_process;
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
    start({"--non-interactive", "--development", QString::fromStdString(path("gone.pls"))});
    ASSERT_TRUE(waitForError("could not be read")) << m_stderr.toStdString();
    EXPECT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    EXPECT_EQ(m_process.state(), QProcess::Running);
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
}

TEST_F(EndToEndTest, UnreachableServiceEndsTheProgramBeforeTheWindowWithoutSaves) {
    // A port with nobody listening on it: bound once by the system's choice, then closed.
    int port = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
        ::close(fd);
    }
    start({"--non-interactive", "--service", QString("http://127.0.0.1:%1/aerolune/e/").arg(port)});
    EXPECT_EQ(finish(), 0);
    EXPECT_TRUE(
        m_stderr.contains("Error connection to server, Pleser check your Internet Connection [1]"))
        << m_stderr.toStdString();
    EXPECT_FALSE(m_stderr.contains("first frame"));
    EXPECT_EQ(platform::ReadWholeFile(path("aerolune.ini")).value_or(""),
              "[aerolune]\r\nfirsttime=0\r\n");
    EXPECT_FALSE(platform::FileExists(path("data/radio_favorites.dat")));
    EXPECT_FALSE(platform::FileExists(path("data/radio_user_stations.dat")));
}

TEST_F(EndToEndTest, ServiceMessageIsShownAndStartUpGoesOn) {
    TVArr record;
    record.SetValue("message", "1");
    record.SetValue("msg", "Hello from the service");
    CheckInService service(CheckInService::Reply(record));
    start({"--non-interactive", "--service", QString::fromStdString(service.base())});
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    EXPECT_TRUE(m_stderr.contains("Hello from the service"));
    EXPECT_EQ(service.body(), "ver=1%2E103");
    m_process.terminate();
    EXPECT_EQ(finish(), 0);
    EXPECT_TRUE(platform::FileExists(path("data/radio_favorites.dat")));
}

TEST_F(EndToEndTest, DamagedFavoritesAreKeptAndReportedBeforeTheCloseRewritesThem) {
    // Three favorites with a NUL byte after the first: the program reads one.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("data"));
    static const char kText[] =
        "0\r\n25778\r\n\0"
        "1\r\n25502\r\n2\r\n25503\r\n";
    const std::string damaged = XorScramble(std::string(kText, sizeof kText - 1), kUserKeyCode);
    platform::WriteFileAtomically(path("data/radio_favorites.dat"), damaged);

    start({"--non-interactive", "--development"});
    ASSERT_TRUE(waitForError("first frame")) << m_stderr.toStdString();
    m_process.terminate();
    EXPECT_EQ(finish(), 0) << m_stderr.toStdString();
    EXPECT_EQ(m_stderr.count("radio_favorites.dat could not be read completely"), 1)
        << m_stderr.toStdString();

    const QStringList copies =
        QDir(m_dir.path() + "/data").entryList({"radio_favorites.dat.damaged-*"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << m_stderr.toStdString();
    EXPECT_EQ(platform::ReadWholeFile(path("data/") + copies[0].toStdString()), damaged);
    EXPECT_NE(platform::ReadWholeFile(path("data/radio_favorites.dat")), damaged);
}

}  // namespace
}  // namespace aerolune::test
