// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web browser control of the trailer tab: a placeholder widget that
// creates its QWebEngineView (a whole browser engine, ~250 MB) on first use.
//
// The program writes its pages itself and talks to them only through script:
// Navigate, Refresh, DocumentWrite (document.open/write/close), execScript and
// property reads of the page window. All of it is asynchronous underneath, so
// the control runs these operations strictly in call order: an operation
// after a Navigate or Refresh waits until that load has finished (or a
// watchdog gives up on it), so a page is never written into a document that a
// pending reload then throws away. Property reads answer through a callback
// that runs later on the UI thread; callers must not block in it.
//
// A script of ours is injected at document creation (main world) that stands
// in for the old video plug-in: OBJECT elements get Stop(), GetPluginStatus()
// and setUrl() and an HTML5 <video> child that plays their "src" param.
//
// Threads: UI thread only.
#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QMenu>
class QTimer;
class QWebEngineView;
class QWebEngineProfile;

namespace aerolune::platform {

// Sets what the browser engine needs before it starts: the Chromium sandbox
// off when running as root (it refuses to start otherwise), and the engine's
// command line (BrowserEngineFlags). Runs before the first page; it sets no
// application attribute (shared OpenGL contexts would start OpenGL in every
// run of the program, for a tab that may never be shown).
void PrepareBrowserEngine();

// The browser engine's extra command line: one renderer process, no spare
// one, the sound service in this process; no zygote processes when the
// sandbox is off; and, where OpenGL is a software renderer or missing, no GPU
// use at all (the page's frames are composed in software and painted by Qt
// Quick's software renderer, so no OpenGL driver is loaded).
std::string BrowserEngineFlags(bool softwareOpenGl, bool sandboxed);

// The emulation script injected into every page (also usable on its own).
const std::string& PluginEmulationScript();

class WebBrowserControl final : public QWidget {
    Q_OBJECT
  public:
    // Answer of a property read: the text, or nothing when reading failed.
    using PropertyCallback = std::function<void(std::optional<std::string>)>;

    explicit WebBrowserControl(QWidget* parent = nullptr);
    ~WebBrowserControl() override;

    // True once the engine view exists.
    bool created() const { return m_view != nullptr; }
    // Ends the page and its renderer process (view, page and profile go);
    // pending operations are dropped and late answers ignored. The next
    // operation starts a new view on a blank page.
    void Shutdown();
    // The engine view, created on demand.
    QWebEngineView* view();
    QWebEngineView* existingView() const { return m_view; }

    void Navigate(const std::string& url);
    void Refresh();
    // Replaces the document's content with text in one write.
    void DocumentWrite(const std::string& text);
    // Runs a script in the page window; only "javascript" is understood.
    // Errors inside the script are the page's business.
    void execScript(const std::string& script, const std::string& language);
    // Reads window[name] as text: "" for undefined or null; nothing when the
    // read itself fails.
    void ReadProperty(const std::string& name, PropertyCallback callback);
    // Evaluates an expression and hands its value to the callback as text
    // (for diagnostics and tests).
    void Evaluate(const std::string& expression, PropertyCallback callback);

    // The program's pop-up menu for this control (none by default; not owned).
    QMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu* menu) { m_popupMenu = menu; }

    // In-place repositioning by the host window.
    void SetObjectRects(const QRect& position, const QRect& clip);

    // Operations still waiting for a load to finish.
    int pendingOperations() const { return static_cast<int>(m_queue.size()); }

    // Evaluate for callers that know this control only through its
    // meta-object (diagnostic tools): the answer comes as evaluated().
    Q_INVOKABLE void evaluateTagged(int tag, const QString& expression);

  Q_SIGNALS:
    void loadFinished(bool ok);
    // Answer of evaluateTagged: ok false when the evaluation failed.
    void evaluated(int tag, const QString& value, bool ok);

  private:
    struct Operation {
        enum Kind { Load, Reload, Script } kind;
        std::string text;
        PropertyCallback callback;  // Script: called with the result, may be empty
    };
    void enqueue(Operation op);
    void runQueue();
    void onLoadFinished(bool ok);
    void runScript(const std::string& source, PropertyCallback callback);

    QWebEngineView* m_view = nullptr;
    QWebEngineProfile* m_profile = nullptr;
    QPointer<QMenu> m_popupMenu;
    std::deque<Operation> m_queue;
    bool m_loading = false;
    QTimer* m_loadWatchdog = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // guards late callbacks
};

}  // namespace aerolune::platform
