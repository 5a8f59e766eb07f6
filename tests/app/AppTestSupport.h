// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "app/Backends.h"
#include "app/LogFormUnit.h"
#include "app/Unit1.h"
#include "catalogue/BuiltinResources.h"
#include "core/SettingsKeys.h"
#include "core/iniUnit.h"
#include "core/initUnit.h"
#include "platform/messagebox/TVMessageBox.h"
#include "platform/qtwidgets/TVQtTree.h"
#include "radio/RadioUnit.h"
#include "tests/support/ScriptedKeptAudio.h"

namespace aerolune::test {

// Records what the window asks of the radio engine; tests raise events
// through its listeners (Emit).
class FakeRadioEngine final : public RadioEngine {
  public:
    void Initialize(QWidget* window) override { initializedWith = window; }
    RadioListenerId AddListener(RadioListener l) override { return listeners.Add(std::move(l)); }
    void RemoveListener(RadioListenerId id) override { listeners.Remove(id); }
    NowPlaying Now() const override { return listeners.Now(); }
    void SetTitleCodePage(TitleCodePage page) override { codePage = page; }
    void SetReconnect(bool on) override { reconnect = on; }
    bool Reconnecting() const override { return reconnecting; }
    // Delivers an engine event to the listeners, as the engine's dispatcher does.
    void Emit(TVAudioEvent code, TVArr* record = nullptr) { listeners.Notify(code, record); }
    void PlayUrl(const std::string& url) override {
        release();
        calls.push_back("PlayUrl " + url);
    }
    void PlayPlaylistUrl(const std::string& url) override {
        release();
        calls.push_back("PlayPlaylistUrl " + url);
    }
    void Stop() override {
        release();
        calls.push_back("Stop");
    }
    void SetVolume(int v) override { volume = v; }
    KeptAudio* Songs() override { return &kept; }
    void SetBeforeRelease(std::function<void()> run) override { beforeRelease = std::move(run); }
    // Lets go of what was kept, as the engine does at Stop and another station.
    void release() {
        if (beforeRelease && kept.oldest) beforeRelease();
        kept = ScriptedKeptAudio();
    }
    ScriptedKeptAudio kept;
    std::function<void()> beforeRelease;
    void SetSound(const platform::SoundSettings& s) override {
        sound = s;
        ++soundChanges;
    }

    QWidget* initializedWith = nullptr;
    platform::SoundSettings sound;
    int soundChanges = 0;
    RadioListeners listeners;
    TitleCodePage codePage = TitleCodePage::Auto;
    bool reconnect = false;
    bool reconnecting = false;  // what the engine would have decided at a drop
    std::vector<std::string> calls;
    // Stays -1 until the first SetVolume.
    int volume = -1;
};

// The alarm's tone, recording what it was told.
class FakeAlarmSound final : public AlarmSound {
  public:
    bool Play(int v) override {
        playing = true;
        volume = v;
        ++plays;
        return true;
    }
    void SetVolume(int v) override { volume = v; }
    void Stop() override { playing = false; }
    bool Playing() const override { return playing; }
    bool playing = false;
    int volume = -1;
    int plays = 0;
};

// The TV tab's player as the window drives it, recording the calls.
class FakeTelevision final : public TelevisionHost {
  public:
    void TelevisionInit() override { ++inits; }
    void TelevisionTreeViewChange(QTreeWidgetItem*) override {}
    // The widget is a member, so the pointer handed out is good only while the fake lives.
    QWidget* PlayerWidget() override { return &widget; }
    bool Usable() override { return usable; }
    void ShowOldVersionDialog() override { ++warnings; }
    void SetUrl(const std::string& url) override { calls.push_back("SetUrl " + url); }
    void Play() override { calls.push_back("Play"); }
    void Stop() override { calls.push_back("Stop"); }
    void UpdatePosition() override { ++positionUpdates; }
    // The fake stores the two handlers and does not call them; a test sets status or errors and
    // then calls onState or onError itself.
    void SetEventHandlers(std::function<void()> state, std::function<void()> error) override {
        onState = std::move(state);
        onError = std::move(error);
    }
    std::string Status() override { return status; }
    int ErrorCount() override { return static_cast<int>(errors.size()); }
    // An index outside the list throws std::out_of_range; a negative one becomes a huge size_t and
    // throws as well.
    std::string ErrorDescription(int i) override { return errors.at(static_cast<size_t>(i)); }

    QWidget widget;
    bool usable = true;
    int inits = 0, warnings = 0, positionUpdates = 0;
    std::vector<std::string> calls, errors;
    std::string status;
    std::function<void()> onState, onError;
};

// The trailers page for the window, with the calls recorded. PageExists is false until
// MovieTrailersInit has run, and a test may set the flag directly to play the other case.
class FakeTrailers final : public TrailerHost {
  public:
    void MovieTrailersInit() override {
        ++inits;
        pageExists = true;
    }
    void MovieTrailersTreeViewChange(QTreeWidgetItem*) override {}
    QWidget* BrowserWidget() override { return &widget; }
    bool PageExists() override { return pageExists; }
    void SetUrl(const std::string& url) override { calls.push_back("SetUrl " + url); }
    void Play() override { calls.push_back("Play"); }
    void Stop() override { calls.push_back("Stop"); }

    QWidget widget;
    bool pageExists = false;
    int inits = 0;
    std::vector<std::string> calls;
};

// Records every message box and answers from a queue (default answer when empty).
class RecordingBoxes final : public platform::MessageBoxHandler {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest& request) override {
        // Recorded before the answer is chosen, so a box answered by default is in the list too.
        // Answers are used first in, first out: a test queues them in the order the boxes will
        // come.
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
    // The timer has no parent, so each of the two ways out below has to delete it. Call this
    // before the code that opens the dialog, since a modal dialog does not return until it is
    // closed.
    auto* timer = new QTimer;
    // Shared, because the lambda outlives this function and the stored copy must read the clock
    // started here.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, started] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before act runs: act may enter an event loop of its own, where a running
            // timer would fire again and act twice on the dialog. deleteLater is used because the
            // timer is still emitting its signal.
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
    // The iterator visits children as well as top-level items, and the first match wins. The whole
    // text must be equal, so "Favorites" does not find a node shown as "(3) Favorites".
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

inline std::vector<std::string> ColumnTexts(QTreeWidget* list, int column = 0) {
    std::vector<std::string> out;
    // Top-level rows in their current order; child items are not included.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out.push_back(list->topLevelItem(i)->text(column).toStdString());
    return out;
}

// Puts one row carrying the record into a list and selects it.
inline void OfferRow(QTreeWidget* list, TVArr* record, const char* caption) {
    auto* row = new QTreeWidgetItem(list);
    row->setText(0, QString::fromUtf8(caption));
    // The record is attached before the row becomes current, because setCurrentItem signals the
    // change at once and a handler may read the record.
    platform::SetRowRecord(row, record);
    list->setCurrentItem(row);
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
        // The window is destroyed before the radio unit and the configuration it was started with
        // are reset.
        form.reset();
        ResetRadioUnitForTests();
        ResetConfigForTests();
        // Last, so that a box raised while the window goes is still recorded; the handler is a raw
        // pointer to a member and must not outlast the fixture.
        platform::SetMessageBoxHandler(nullptr);
    }

    // Ends with a slash, so file names are appended directly.
    std::string folder() const { return m_dir.path().toStdString() + "/"; }
    std::string dataFile(const char* name) const { return folder() + "data/" + name; }

    // Unit initialisations, windows, Init and the first activation.
    void startProgram(bool development = true, bool withVideo = false) {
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
        auto fakeTone = std::make_unique<FakeAlarmSound>();
        tone = fakeTone.get();
        backends.alarmTone = std::move(fakeTone);
        television = nullptr;
        trailers = nullptr;
        if (withVideo) {
            backends.television = [this](const VideoContext&) -> std::unique_ptr<TelevisionHost> {
                auto tv = std::make_unique<FakeTelevision>();
                television = tv.get();
                return tv;
            };
            backends.trailers = [this](const VideoContext&) -> std::unique_ptr<TrailerHost> {
                auto t = std::make_unique<FakeTrailers>();
                trailers = t.get();
                return t;
            };
        }
        form->SetBackends(std::move(backends));
        form->SetLogForm(&log);
        form->Init();
        form->FormActivate();
    }

    // Starts the program with the real stream engine on `output` and shows
    // the window; `beforeShow` runs after Init, before the first activation.
    void startWithRealEngine(const std::string& output,
                             const std::function<void()>& beforeShow = {}) {
        form.reset();
        ResetRadioUnitForTests();
        ResetConfigForTests();
        ConfigOverrides overrides;
        overrides.development = true;
        overrides.exeFolder = folder();
        InitConfig(overrides);
        LoadSettings();
        form = std::make_unique<TForm1>();
        Backends backends;
        backends.radio = MakeRadioEngine(output);
        backends.alarmTone = MakeAlarmSound(output);
        form->SetBackends(std::move(backends));
        form->SetLogForm(&log);
        form->Init();
        if (beforeShow) beforeShow();
        form->show();
        form->FormActivate();
    }

    // The normal close (settings and user files saved).
    void closeProgram() {
        form->close();
        form.reset();
    }

    void selectNode(const QString& text) {
        QTreeWidgetItem* node = FindNode(form->RadioTreeView1, text);
        // A failed ASSERT leaves this helper only; the calling test goes on with the old
        // selection.
        ASSERT_NE(node, nullptr) << text.toStdString();
        form->RadioTreeView1->setCurrentItem(node);
    }
    void selectNodeAt(int topLevel) {
        // topLevelItem gives nullptr for an index out of range, which would leave no current item
        // instead of failing.
        form->RadioTreeView1->setCurrentItem(form->RadioTreeView1->topLevelItem(topLevel));
    }
    void selectRow(QTreeWidget* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }

    QString nodeText(int topLevel) const {
        return form->RadioTreeView1->topLevelItem(topLevel)->text(0);
    }

    RecordingBoxes boxes;
    TLogForm log;
    std::unique_ptr<TForm1> form;
    FakeRadioEngine* engine = nullptr;
    FakeAlarmSound* tone = nullptr;
    FakeTelevision* television = nullptr;
    FakeTrailers* trailers = nullptr;

  private:
    QTemporaryDir m_dir;
};

}  // namespace aerolune::test
