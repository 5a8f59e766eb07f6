// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on an X server (Xvfb, see CMakeLists.txt) and a private session
// bus: where a desktop's global menu registrar owns its name, the window's
// menu bar goes there (the program registers its window with it) although
// the window is built without asking Qt; without one, the window starts as
// always.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include "PrivateBus.h"

namespace aerolune::test {

// What a desktop's global menu keeps: the windows registered with it.
class FakeRegistrar final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.AppMenu.Registrar")
  public:
    int registered = 0;

  public Q_SLOTS:
    void RegisterWindow(uint window, const QDBusObjectPath& menu) {
        if (window != 0 && !menu.path().isEmpty()) ++registered;
    }
    void UnregisterWindow(uint) {}
};

namespace {

class GlobalMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(m_bus.address().isEmpty()) << "dbus-daemon did not start";
        m_connection = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("menu"));
        ASSERT_TRUE(m_connection.isConnected());
        ASSERT_TRUE(m_dir.isValid());
        m_exe = m_dir.path() + "/aerolune";
        ASSERT_TRUE(QFile::copy(QStringLiteral(AEROLUNE_EXECUTABLE), m_exe));
    }
    void TearDown() override {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000)) m_process.kill();
            m_process.waitForFinished(5000);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("menu"));
    }
    // Starts the program; true once its first frame is up.
    bool start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
        env.insert("AEROLUNE_REPORT_STARTUP", "1");
        env.insert("AEROLUNE_NONINTERACTIVE", "1");
        env.remove("AEROLUNE_SERVICE");
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_dir.path());
        m_process.start(m_exe, {"--development", "--non-interactive", "--audio-output", "null"});
        if (!m_process.waitForStarted(10000)) return false;
        return waitFor([this] { return m_stderr.contains("first frame"); });
    }
    // Turns this side's event loop (the registrar answers there) until done.
    template <class Done>
    bool waitFor(Done done, int timeoutMs = 30000) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < timeoutMs &&
               m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(20);
            m_stderr += m_process.readAllStandardError();
            QCoreApplication::processEvents();
        }
        return done();
    }

    PrivateBus m_bus;
    QDBusConnection m_connection{QString()};
    QTemporaryDir m_dir;
    QString m_exe;
    QProcess m_process;
    QByteArray m_stderr;
};

TEST_F(GlobalMenuTest, TheMenuBarGoesToTheDesktopsGlobalMenuWhereThereIsOne) {
    FakeRegistrar registrar;
    ASSERT_TRUE(m_connection.registerObject(QStringLiteral("/com/canonical/AppMenu/Registrar"),
                                            &registrar, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_connection.registerService(QStringLiteral("com.canonical.AppMenu.Registrar")));
    ASSERT_TRUE(start()) << m_stderr.toStdString();
    EXPECT_TRUE(waitFor([&] { return registrar.registered > 0; }, 10000))
        << "the window never registered its menu bar";
}

TEST_F(GlobalMenuTest, WithoutAGlobalMenuTheWindowStartsAsAlways) {
    ASSERT_TRUE(start()) << m_stderr.toStdString();
    EXPECT_EQ(m_process.state(), QProcess::Running);
    EXPECT_FALSE(m_stderr.contains("QDBus")) << m_stderr.toStdString();
}

}  // namespace
}  // namespace aerolune::test

#include "GlobalMenuTest.moc"
