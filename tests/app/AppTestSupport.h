// Shared fixture of the window tests: a program folder in a temporary
// directory, the real catalogue, a fake radio engine and a recording
// message-box handler. Each test starts "the program" (store, settings,
// main window) and may close and start it again in the same folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "app/LogFormUnit.h"
#include "app/Unit1.h"
#include "catalogue/BuiltinResources.h"
#include "core/SettingsKeys.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"

namespace aerolune::test {

// Records what the window asks of the radio engine; tests raise events
// through the installed handlers.
class FakeRadioEngine final : public RadioEngine {
public:
    void Initialize(QWidget* window) override { initializedWith = window; }
    void InstallHandlers(const RadioHandlers& h) override { handlers = h; }
    void PlayUrl(const std::string& url) override { calls.push_back("PlayUrl " + url); }
    void PlayPlaylistUrl(const std::string& url) override { calls.push_back("PlayPlaylistUrl " + url); }
    void Stop() override { calls.push_back("Stop"); }
    void SetVolume(int v) override { volume = v; }

    QWidget* initializedWith = nullptr;
    RadioHandlers handlers;
    std::vector<std::string> calls;
    int volume = -1;
};

// Records every message box and answers from a queue (default answer when empty).
class RecordingBoxes final : public platform::MessageBoxHandler {
public:
    platform::MsgResult show(const platform::MessageBoxRequest& request) override {
        shown.push_back(request);
        if (answers.empty()) return request.defaultAnswer;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& r : shown) out.push_back(r.text);
        return out;
    }
    std::vector<platform::MessageBoxRequest> shown;
    std::deque<platform::MsgResult> answers;
};

// Runs `act` on the next modal dialog once it is open (polling, bounded).
inline void WhenModalOpens(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, started] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (started->elapsed() > 10000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog opened";
        }
    });
    timer->start();
}

inline QTreeWidgetItem* FindNode(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

inline std::vector<std::string> ColumnTexts(QTreeWidget* list, int column = 0) {
    std::vector<std::string> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out.push_back(list->topLevelItem(i)->text(column).toStdString());
    return out;
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        platform::SetApplicationTitle("Aerolune");
        platform::SetMessageBoxHandler(&boxes);
        InstallBuiltinResources();
    }
    void TearDown() override {
        if (form) form->hide();
        form.reset();
        ResetRadioUnitForTests();
        ResetConfigForTests();
        platform::SetMessageBoxHandler(nullptr);
    }

    std::string folder() const { return m_dir.path().toStdString() + "/"; }
    std::string dataFile(const char* name) const { return folder() + "data/" + name; }

    // Unit initialisations, windows, Init and the first activation.
    void startProgram(bool development = true) {
        form.reset();
        ResetRadioUnitForTests();
        ResetConfigForTests();
        ConfigOverrides overrides;
        overrides.development = development;
        overrides.exeFolder = folder();
        overrides.service = std::string("http://127.0.0.1:9/aerolune/e/");
        InitConfig(overrides);
        LoadSettings();
        form = std::make_unique<TForm1>();
        auto fake = std::make_unique<FakeRadioEngine>();
        engine = fake.get();
        Backends backends;
        backends.radio = std::move(fake);
        form->SetBackends(std::move(backends));
        form->SetLogForm(&log);
        form->Init();
        form->FormActivate();
    }

    // The normal close (settings and user files saved).
    void closeProgram() {
        form->close();
        form.reset();
    }

    void selectNode(const QString& text) {
        QTreeWidgetItem* node = FindNode(form->RadioTreeView1, text);
        ASSERT_NE(node, nullptr) << text.toStdString();
        form->RadioTreeView1->setCurrentItem(node);
    }
    void selectNodeAt(int topLevel) {
        form->RadioTreeView1->setCurrentItem(form->RadioTreeView1->topLevelItem(topLevel));
    }
    void selectRow(QTreeWidget* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }

    QString nodeText(int topLevel) const { return form->RadioTreeView1->topLevelItem(topLevel)->text(0); }

    RecordingBoxes boxes;
    TLogForm log;
    std::unique_ptr<TForm1> form;
    FakeRadioEngine* engine = nullptr;

private:
    QTemporaryDir m_dir;
};

}  // namespace aerolune::test
