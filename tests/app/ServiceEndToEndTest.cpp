// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program against the project's own web service: the real aerolune-service
// on an ephemeral loopback port, the real aerolune executable copied into a
// temporary folder for the check-in policies, and the feedback dialog whose
// message must show up in the service's --list-feedback.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "app/LeaveFeedbackFormUnit.h"

namespace aerolune::test {
namespace {

// aerolune-service with the given policy, until the object goes.
class RealService {
  public:
    // The service picks its own free port, so the address is known only once it prints it. The
    // constructor therefore blocks until that line arrives, and base() stays empty if the service
    // does not start or prints no address. Callers must check base() before using it.
    RealService(const QString& db, const QStringList& policy) {
        m_process.start(QStringLiteral(AEROLUNE_SERVICE_BIN),
                        QStringList{"--listen", "127.0.0.1:0", "--db", db} + policy);
        // A failed start leaves m_base empty instead of failing here, because a constructor cannot
        // use ASSERT macros.
        if (!m_process.waitForStarted(10000)) return;
        // First line: "aerolune-service: listening on http://127.0.0.1:PORT/aerolune/e/ ..."
        for (int i = 0; i < 100 && !m_process.canReadLine(); ++i) m_process.waitForReadyRead(100);
        // The wait above ends after at most about ten seconds (100 tries of 100 ms). If no line
        // came, readLine gives an empty or partial text.
        const QString line = QString::fromUtf8(m_process.readLine());
        const auto at = line.indexOf("http://");
        if (at >= 0) m_base = line.mid(at).section(' ', 0, 0).toStdString();
    }
    // Asks the service to end first and kills it only after ten seconds. The last wait collects a
    // killed process and returns at once if it has already ended.
    ~RealService() {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) m_process.kill();
        m_process.waitForFinished(5000);
    }
    const std::string& base() const { return m_base; }

  private:
    QProcess m_process;
    std::string m_base;
};

struct ProgramRun {
    // Stays -1 when the copy or the start fails, so the callers' check for exit code 0 fails too.
    int exitCode = -1;
    // True only when the program exited by itself, not when runProgram closed it.
    bool ended = false;
    QByteArray stderrText;
};

// Runs the real executable from a temporary folder with --non-interactive;
// a program that keeps running is closed after its first frame.
ProgramRun runProgram(const std::string& service) {
    ProgramRun run;
    QTemporaryDir dir;
    const QString exe = dir.path() + "/aerolune";
    if (!QFile::copy(QStringLiteral(AEROLUNE_EXECUTABLE), exe)) return run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("AEROLUNE_REPORT_STARTUP", "1");
    env.insert("AEROLUNE_AUDIO_OUTPUT", "null");
    process.setProcessEnvironment(env);
    process.start(exe, {"--non-interactive", "--service", QString::fromStdString(service)});
    if (!process.waitForStarted(10000)) return run;
    // Polls for up to about 30 seconds. Running out of time leaves ended false and no "first
    // frame" in the text, which tells a hang from a normal start.
    for (int i = 0; i < 300; ++i) {
        if (process.waitForFinished(100)) {
            run.ended = true;
            break;
        }
        run.stderrText += process.readAllStandardError();
        // Searches all the text gathered so far, since one read may end in the middle of the
        // words.
        if (run.stderrText.contains("first frame")) break;
    }
    if (!run.ended) {
        process.terminate();
        if (!process.waitForFinished(20000)) process.kill();
        process.waitForFinished(5000);
    }
    // The loop breaks on exit before reading, so a refused program's message is collected here,
    // along with anything written while closing.
    run.stderrText += process.readAllStandardError();
    run.exitCode = process.exitCode();
    return run;
}

// Each case gets a fresh service and database, so no policy carries over. The last two cases fix
// the limit as exclusive: version 1.103 is below 1.104 and is refused, but is not below 1.103 and
// runs.
TEST(ServiceEndToEnd, CheckInFollowsTheServicePolicy) {
    struct {
        const char* name;
        QStringList policy;
        bool ends;  // before the window is ever shown
        const char* shown;
    } cases[] = {
        {"run silently", {}, false, nullptr},
        {"show a message", {"--message", "Maintenance tonight"}, false, "Maintenance tonight"},
        {"refuse this version",
         {"--refuse-below", "1.104", "--refuse-message", "Please install the new version"},
         true,
         "Please install the new version"},
        {"refuse only older versions",
         {"--refuse-below", "1.103", "--refuse-message", "Too old"},
         false,
         nullptr},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        RealService service(dir.path() + "/feedback.db", c.policy);
        ASSERT_FALSE(service.base().empty()) << "case: " << c.name;
        const ProgramRun run = runProgram(service.base());
        const std::string err = run.stderrText.toStdString();
        EXPECT_EQ(run.ended, c.ends) << "case: " << c.name << "\n" << err;
        EXPECT_EQ(run.stderrText.contains("first frame"), !c.ends) << "case: " << c.name << "\n"
                                                                   << err;
        // Zero is expected both after a refusal and after the terminate request, so closing must
        // go through a normal exit.
        EXPECT_EQ(run.exitCode, 0) << "case: " << c.name;
        if (c.shown) {
            EXPECT_TRUE(run.stderrText.contains(c.shown)) << "case: " << c.name << "\n" << err;
        } else {
            // Nothing to say: no message box at all.
            EXPECT_FALSE(run.stderrText.contains("Aerolune: ")) << "case: " << c.name << "\n"
                                                                << err;
        }
    }
}

class ServiceFeedbackTest : public AppTest {};

TEST_F(ServiceFeedbackTest, MessageFromTheDialogIsListedByTheService) {
    // The service and the later listing process must be given this same path.
    const QString db = QString::fromStdString(folder()) + "feedback.db";
    {
        RealService service(db, {});
        ASSERT_FALSE(service.base().empty());
        startProgram();
        // The service's port differs on each run, so the address is set here, before the dialog is
        // created.
        Config().SetValue(keys::kScriptPath, service.base());
        TLeaveFeedbackForm dialog;
        dialog.YourNameEdit->setText(QStringLiteral("Ann"));
        dialog.CommentMemo->setPlainText(QStringLiteral("Plays fine here;\nthanks!"));
        // Must be registered before exec(), which blocks until the dialog closes; the click runs
        // inside its event loop.
        WhenModalOpens([&dialog](QWidget*) { dialog.spSkinButton1->click(); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Message sent, Thank You For Feedback!"});
    }
    // The service has ended with the block above, so a new process can find the message only if it
    // was stored in the database file.
    QProcess list;
    list.start(QStringLiteral(AEROLUNE_SERVICE_BIN), {"--list-feedback", "--db", db});
    ASSERT_TRUE(list.waitForFinished(20000));
    const QString listed = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(listed.contains("Ann")) << listed.toStdString();
    EXPECT_TRUE(listed.contains("Plays fine here;")) << listed.toStdString();
    // The test never types the version, so it must have been sent along with the message.
    EXPECT_TRUE(listed.contains("1.103")) << listed.toStdString();
}

}  // namespace
}  // namespace aerolune::test
