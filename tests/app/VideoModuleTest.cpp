// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The video modules opened on first use: a radio-only start of the real
// program maps neither the browser engine nor OpenGL nor libmpv; the stand-in
// hosts open their tab's module when the tab needs it (the TV one without the
// browser engine) and then drive the real players; a missing module leaves the
// players missing with a clear message.
// This program is linked the way the real one is (it exports its code for the
// module and does not link the module), and each test runs in its own process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/VideoModuleLoader.h"
#include "catalogue/BuiltinResources.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {
namespace {

// The libraries of interest mapped into a process, by file name part.
std::vector<std::string> mapped(const std::string& maps) {
    std::vector<std::string> found;
    for (const char* name : {"libQt6WebEngine", "libQt6OpenGL", "libmpv.so", "libaerolune-video.so",
                             "libaerolune-trailers.so", "libLLVM"}) {
        if (maps.find(name) != std::string::npos) found.push_back(name);
    }
    return found;
}

std::string readMaps(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/maps");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Keeps every message box text.
class Recorder final : public platform::MessageBoxHandler {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest& request) override {
        texts.push_back(request.text);
        return request.defaultAnswer;
    }
    std::vector<std::string> texts;
};

class VideoModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        InstallBuiltinResources();
        ConfigOverrides overrides;
        overrides.development = true;
        overrides.exeFolder = m_dir.path().toStdString() + "/";
        InitConfig(overrides);
        platform::SetMessageBoxHandler(&m_boxes);
        m_context.televisionCatalogue = &m_catalogue;
        m_context.televisionTree = &m_tvTree;
        m_context.televisionList = &m_tvList;
        m_context.trailersTree = &m_trailerTree;
        m_context.trailersList = &m_trailerList;
        m_context.window = &m_window;
        m_context.statusCaption = [this](const std::string& text) { m_captions.push_back(text); };
        m_context.stopAll = [] {};
    }
    void TearDown() override { platform::SetMessageBoxHandler(nullptr); }
    static void useModuleFolder(const char* folder) { setenv("AEROLUNE_MODULE_DIR", folder, 1); }
    static std::vector<std::string> mappedHere() { return mapped(readMaps("self")); }

    QTemporaryDir m_dir;
    Recorder m_boxes;
    TVArr m_catalogue;
    QTreeWidget m_tvTree, m_tvList, m_trailerTree, m_trailerList;
    QWidget m_window;
    VideoContext m_context;
    std::vector<std::string> m_captions;
};

TEST_F(VideoModuleTest, RadioOnlyStartOfTheProgramMapsNoVideoLibrary) {
    const QString exe = m_dir.path() + "/aerolune";
    ASSERT_TRUE(QFile::copy(QStringLiteral(AEROLUNE_EXECUTABLE), exe));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("AEROLUNE_REPORT_STARTUP", "1");
    env.insert("AEROLUNE_AUDIO_OUTPUT", "null");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_dir.path());
    program.start(exe, {"--non-interactive", "--development"});
    ASSERT_TRUE(program.waitForStarted(10000));
    QByteArray err;
    QElapsedTimer timer;
    timer.start();
    while (!err.contains("first frame") && timer.elapsed() < 60000 &&
           program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        err += program.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("first frame")) << err.toStdString();
    const std::string maps = readMaps(std::to_string(program.processId()));
    EXPECT_NE(maps.find("libQt6Widgets"), std::string::npos);  // the maps were read
    EXPECT_EQ(mapped(maps), std::vector<std::string>{});
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
}

TEST_F(VideoModuleTest, TvHostOpensTheModuleWhenItsTabNeedsThePlayer) {
    useModuleFolder(AEROLUNE_MODULE_FOLDER);
    std::unique_ptr<TelevisionHost> host = MakeLazyTelevisionHost(m_context, "null");
    int errors = 0;
    host->SetEventHandlers([] {}, [&errors] { ++errors; });
    QWidget* panel = host->PlayerWidget();
    ASSERT_NE(panel, nullptr);
    // Stop and the status reads do not open it.
    host->Stop();
    EXPECT_EQ(host->Status(), "");
    EXPECT_EQ(host->ErrorCount(), 0);
    EXPECT_FALSE(VideoModuleLoaded());
    EXPECT_EQ(mappedHere(), std::vector<std::string>{});

    host->TelevisionInit();
    ASSERT_TRUE(VideoModuleLoaded());
    EXPECT_TRUE(m_boxes.texts.empty());
    EXPECT_GT(m_tvTree.topLevelItemCount(), 0);  // the TV catalogue was built
    const auto children = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 1);
    EXPECT_STREQ(children.front()->metaObject()->className(),
                 "aerolune::platform::MediaPlayerControl");
    EXPECT_TRUE(host->Usable());
    // The TV tab's module, without the browser engine or the trailer module.
    const std::vector<std::string> after = mappedHere();
    EXPECT_NE(std::find(after.begin(), after.end(), "libaerolune-video.so"), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), "libQt6WebEngine"), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), "libaerolune-trailers.so"), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), "libLLVM"), after.end());
    EXPECT_FALSE(TrailerModuleLoaded());

    // The player's events reach the handlers given before the module came.
    host->SetUrl("http://127.0.0.1:1/none.m3u8");
    host->Play();
    ASSERT_TRUE(WaitFor([&] { return errors > 0; })) << host->Status();
    EXPECT_GT(host->ErrorCount(), 0);
    EXPECT_FALSE(host->ErrorDescription(0).empty());
    host->Stop();
}

TEST_F(VideoModuleTest, TrailerHostOpensTheModuleWithItsCatalogue) {
    useModuleFolder(AEROLUNE_MODULE_FOLDER);
    std::unique_ptr<TrailerHost> host = MakeLazyTrailerHost(m_context);
    QWidget* panel = host->BrowserWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(host->PageExists());
    host->Stop();
    EXPECT_FALSE(TrailerModuleLoaded());

    host->MovieTrailersInit();
    ASSERT_TRUE(TrailerModuleLoaded());
    EXPECT_FALSE(VideoModuleLoaded());  // the TV tab's module is not needed for trailers
    EXPECT_TRUE(m_boxes.texts.empty());
    EXPECT_GT(m_trailerTree.topLevelItemCount(), 0);
    EXPECT_TRUE(host->PageExists());
    const auto children = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 1);
    EXPECT_STREQ(children.front()->metaObject()->className(),
                 "aerolune::platform::WebBrowserControl");
    host->Stop();  // on the idle page: nothing happens, no error
    EXPECT_TRUE(m_boxes.texts.empty());
}

TEST_F(VideoModuleTest, AMissingModuleLeavesThePlayersMissingAndSaysWhy) {
    useModuleFolder("/nonexistent/aerolune-modules");
    std::unique_ptr<TelevisionHost> tv = MakeLazyTelevisionHost(m_context, "null");
    std::unique_ptr<TrailerHost> trailers = MakeLazyTrailerHost(m_context);
    tv->TelevisionInit();
    EXPECT_FALSE(tv->Usable());
    tv->ShowOldVersionDialog();
    tv->SetUrl("http://127.0.0.1:1/tv.m3u8");
    tv->Play();
    tv->Stop();
    EXPECT_EQ(tv->Status(), "");
    trailers->MovieTrailersInit();
    trailers->MovieTrailersInit();  // said once
    EXPECT_FALSE(trailers->PageExists());
    trailers->Stop();
    EXPECT_FALSE(VideoModuleLoaded());
    EXPECT_FALSE(TrailerModuleLoaded());
    ASSERT_EQ(m_boxes.texts.size(), 2u);
    EXPECT_EQ(m_boxes.texts[0].rfind("The TV player could not be loaded.\r\n", 0), 0u);
    EXPECT_NE(m_boxes.texts[0].find("/nonexistent/aerolune-modules"), std::string::npos);
    EXPECT_EQ(m_boxes.texts[1].rfind("The trailer player could not be loaded.\r\n", 0), 0u);
    EXPECT_EQ(mappedHere(), std::vector<std::string>{});
}

}  // namespace
}  // namespace aerolune::test
