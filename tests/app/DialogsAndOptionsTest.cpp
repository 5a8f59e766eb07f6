// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback dialog against a loopback service, and the command line.
#include <httplib.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <cstdlib>
#include <thread>

#include "AppTestSupport.h"
#include "app/CommandLine.h"
#include "app/LeaveFeedbackFormUnit.h"

namespace aerolune::test {
namespace {

// Drives the feedback dialog through a real HTTP post and checks how the command line is parsed. A
// loopback server on its own thread records the posted comment field and answers with a chosen
// status. The fixture stores the server's address in the configuration and clicks Send from within
// the dialog's modal loop, so the result comes back through exec(). Each dialog test starts the
// program first, then the service, then stores its address, and only then opens the dialog. The
// parser test walks a table of argument lists and then checks defaults taken from environment
// variables.
class FeedbackService {
  public:
    explicit FeedbackService(int status) {
        m_server.Post("/aerolune/e/comment.php",
                      [this, status](const httplib::Request& req, httplib::Response& res) {
                          // The handler records the post before the response goes out, so a client
                          // that has its answer finds the text and the count already updated.
                          m_comment = req.get_param_value("comment");
                          ++m_posts;
                          res.status = status;
                          res.set_content("ok", "text/plain");
                      });
        // The system picks a free port here. Binding before the thread starts means base() has its
        // port as soon as the constructor returns.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits at most 500 x 10 ms = 5 s for the listening thread to come up.
        for (int i = 0; i < 500 && !m_server.is_running(); ++i) QThread::msleep(10);
    }
    ~FeedbackService() {
        // stop() makes listen_after_bind() return. Without it join() would block, and destroying a
        // thread that is still joinable ends the test process.
        m_server.stop();
        m_thread.join();
    }
    std::string base() const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/aerolune/e/";
    }
    std::string comment() const { return m_comment; }
    int posts() const { return m_posts; }

  private:
    httplib::Server m_server;
    std::string m_comment;
    int m_posts = 0;
    int m_port = 0;
    std::thread m_thread;
};

class FeedbackTest : public AppTest {
  protected:
    // The store's service address points at the loopback service.
    void pointAt(const FeedbackService& service) {
        Config().SetValue(keys::kScriptPath, service.base());
    }
    // Presses Send while the dialog is shown; true when the dialog closed with OK.
    bool send(TLeaveFeedbackForm& dialog) {
        // The callback has to be registered before exec(), which blocks until the dialog closes. A
        // failed send leaves the dialog open, so a test expecting failure must also click Cancel,
        // as the one below does.
        WhenModalOpens([&dialog](QWidget*) { dialog.spSkinButton1->click(); });
        return dialog.exec() == QDialog::Accepted;
    }
};

TEST_F(FeedbackTest, SentMessageCarriesTheRecordAndThanksTheUser) {
    startProgram();
    FeedbackService service(200);
    pointAt(service);
    TLeaveFeedbackForm dialog;
    dialog.YourNameEdit->setText(QStringLiteral("Ann"));
    dialog.CommentMemo->setPlainText(QStringLiteral("Hi\nthere"));
    EXPECT_TRUE(send(dialog));
    // Each entry is a key and a value, both preceded by their length. The newline travels as CR
    // LF, so "Hi", CR LF and "there" make 2 + 2 + 5 = 9. The untouched email field is still sent,
    // with length 0.
    EXPECT_EQ(service.comment(),
              "a:4;k:4;name;s:3;Ann;k:5;email;s:0;;k:7;comment;s:9;Hi\r\nthere;k:3;ver;s:5;1.103;");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Message sent, Thank You For Feedback!"});
    // The one dialog keeps its text for the next showing.
    EXPECT_EQ(dialog.YourNameEdit->text(), "Ann");
}

TEST_F(FeedbackTest, AFailedSendSaysSoAndKeepsTheDialogAndItsText) {
    startProgram();
    FeedbackService service(500);
    pointAt(service);
    TLeaveFeedbackForm dialog;
    dialog.CommentMemo->setPlainText(QStringLiteral("keep me"));
    WhenModalOpens([&dialog](QWidget*) {
        dialog.spSkinButton1->click();
        // Still open after the failure: the user cancels.
        EXPECT_TRUE(dialog.isVisible());
        dialog.spSkinButton2->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(service.posts(), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // rfind with position 0 is a prefix test, so the rest of the message may vary.
    EXPECT_EQ(boxes.shown[0].text.rfind("Your message could not be sent.", 0), 0u)
        << boxes.shown[0].text;
    EXPECT_EQ(dialog.CommentMemo->toPlainText(), "keep me");

    // Cancel sends nothing.
    WhenModalOpens([&dialog](QWidget*) { dialog.spSkinButton2->click(); });
    // The same dialog is shown a second time, so the count of 1 below is still the post from the
    // failed send.
    dialog.exec();
    EXPECT_EQ(service.posts(), 1);
}

// The variables are cleared first because they supply defaults, and values inherited from the
// caller's environment would change the table's results.
TEST(CommandLineTest, OptionsAndTheirErrors) {
    ::unsetenv("AEROLUNE_SERVICE");
    ::unsetenv("AEROLUNE_AUDIO_OUTPUT");
    ::unsetenv("AEROLUNE_NONINTERACTIVE");
    // A nullptr service or output means the option should be unset. It is compared as an empty
    // string, so unset and empty count as equal here.
    struct {
        const char* name;
        std::vector<std::string> args;
        bool development, nonInteractive;
        const char* service;
        const char* output;
        bool error;
    } cases[] = {
        {"nothing", {}, false, false, nullptr, nullptr, false},
        {"development", {"--development"}, true, false, nullptr, nullptr, false},
        {"service value",
         {"--service", "http://127.0.0.1:5/aerolune/e/"},
         false,
         false,
         "http://127.0.0.1:5/aerolune/e/",
         nullptr,
         false},
        {"service equals",
         {"--service=http://127.0.0.1:5/"},
         false,
         false,
         "http://127.0.0.1:5/",
         nullptr,
         false},
        {"service missing", {"--service"}, false, false, nullptr, nullptr, true},
        {"pcm output",
         {"--audio-output", "pcm:/tmp/a.wav"},
         false,
         false,
         nullptr,
         "pcm:/tmp/a.wav",
         false},
        {"null output",
         {"--audio-output=null", "--non-interactive"},
         false,
         true,
         nullptr,
         "null",
         false},
        {"pcm without file", {"--audio-output", "pcm:"}, false, false, nullptr, nullptr, true},
        {"unknown", {"--shuffle"}, false, false, nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(!line.error.empty(), c.error) << "case: " << c.name << " " << line.error;
        // After an error the remaining fields are not compared.
        if (c.error) continue;
        EXPECT_EQ(line.development, c.development) << "case: " << c.name;
        EXPECT_EQ(line.nonInteractive, c.nonInteractive) << "case: " << c.name;
        EXPECT_EQ(line.service.value_or(""), c.service ? c.service : "") << "case: " << c.name;
        EXPECT_EQ(line.audioOutput.value_or(""), c.output ? c.output : "") << "case: " << c.name;
    }

    // The environment gives defaults that the command line overrides.
    ::setenv("AEROLUNE_SERVICE", "http://127.0.0.1:7/", 1);
    ::setenv("AEROLUNE_NONINTERACTIVE", "1", 1);
    ::setenv("AEROLUNE_AUDIO_OUTPUT", "null", 1);
    // The argument with port 8 wins over the environment's port 7, while the two settings not
    // given as arguments keep their environment values.
    CommandLine line = ParseCommandLine({"--service", "http://127.0.0.1:8/"});
    EXPECT_EQ(line.service.value_or(""), "http://127.0.0.1:8/");
    EXPECT_TRUE(line.nonInteractive);
    EXPECT_EQ(line.audioOutput.value_or(""), "null");
    ::setenv("AEROLUNE_AUDIO_OUTPUT", "speakers", 1);
    // A value from the environment is validated too: an unknown output gives an error even with no
    // arguments.
    EXPECT_FALSE(ParseCommandLine({}).error.empty());
    ::unsetenv("AEROLUNE_SERVICE");
    ::unsetenv("AEROLUNE_AUDIO_OUTPUT");
    ::setenv("AEROLUNE_NONINTERACTIVE", "1", 1);
}

}  // namespace
}  // namespace aerolune::test
