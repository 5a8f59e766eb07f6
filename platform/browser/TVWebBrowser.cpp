// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/browser/TVWebBrowser.h"

#include "platform/glprobe/OpenGlProbe.h"
#include "platform/qtwidgets/TVObjectRects.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

// QtWebEngine's own start-up step (it normally runs before the application
// object when the engine is linked into the program): the shared OpenGL
// context. Exported by libQt6WebEngineCore.
namespace QtWebEngineCore {
void initialize();
}

// Qt's shared OpenGL context, as the engine reads it (exported by libQt6Gui).
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace aerolune::platform {

namespace {

// How long an operation waits for a load before the queue moves on anyway.
constexpr int kLoadWatchdogMs = 10000;

// The old plug-in object, emulated: every OBJECT element gets the plug-in's
// scripting methods and, once its "src" param is known, a <video> child that
// plays it with the object's autoplay and loop params. Status texts follow
// the plug-in's: Waiting, Loading, Playable, Complete, Error: -N.
const char* const kPluginScript = R"JS((function () {
  'use strict';
  if (window.__aerolunePlugin || !window.HTMLObjectElement) return;
  window.__aerolunePlugin = true;
  var errorCodes = {1: -128, 2: -2041, 3: -2048, 4: -2048};
  function param(obj, name) {
    var list = obj.getElementsByTagName('param');
    for (var i = 0; i < list.length; i++)
      if (String(list[i].getAttribute('name') || '').toLowerCase() === name)
        return list[i].getAttribute('value');
    return null;
  }
  function flag(obj, name) {
    var v = param(obj, name);
    return v !== null && String(v).toLowerCase() === 'true';
  }
  function start(video) {
    var p = video.play();
    if (p && p.catch) p.catch(function () {});
  }
  function attach(obj) {
    if (obj.__aeroluneVideo) return obj.__aeroluneVideo;
    var src = param(obj, 'src');
    if (src === null) return null;
    var embeds = obj.getElementsByTagName('embed');
    for (var i = 0; i < embeds.length; i++) embeds[i].style.display = 'none';
    var video = document.createElement('video');
    video.style.cssText = 'display:block;width:100%;height:100%;object-fit:contain;background:' +
        (param(obj, 'bgcolor') || 'black');
    video.controls = false;
    video.loop = flag(obj, 'loop');
    video.playsInline = true;
    video.autoplay = flag(obj, 'autoplay') && !obj.__aeroluneStopped;
    obj.__aeroluneVideo = video;
    obj.appendChild(video);
    if (src) video.src = src;
    if (video.autoplay && src) start(video);
    return video;
  }
  var proto = HTMLObjectElement.prototype;
  proto.GetPluginStatus = function () {
    var video = attach(this);
    if (!video || !video.getAttribute('src')) return 'Waiting';
    if (video.error) return 'Error: ' + (errorCodes[video.error.code] || -2048);
    if (video.readyState < 3) return 'Loading';
    var d = video.duration, b = video.buffered;
    if (isFinite(d) && b.length && b.start(0) <= 0.1 && b.end(b.length - 1) >= d - 0.1)
      return 'Complete';
    return 'Playable';
  };
  proto.Stop = function () {
    this.__aeroluneStopped = true;
    var video = this.__aeroluneVideo;
    if (video) { video.autoplay = false; video.pause(); }
  };
  proto.setUrl = function (url) {
    this.__aeroluneStopped = false;
    var video = attach(this);
    if (!video) return;
    video.src = String(url);
    if (flag(this, 'autoplay')) { video.autoplay = true; start(video); }
  };
  function scan() {
    var list = document.getElementsByTagName('object');
    for (var i = 0; i < list.length; i++) attach(list[i]);
  }
  window.__aeroluneAttachPlugins = scan;
  new MutationObserver(scan).observe(document, {childList: true, subtree: true});
})();)JS";

// A text as a JavaScript string literal.
QString jsString(const std::string& text) {
    const QByteArray json =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

}  // namespace

std::string BrowserEngineFlags(bool softwareOpenGl, bool sandboxed) {
    // One renderer for the one page (Chromium otherwise keeps a spare one
    // started ahead of the next page), and the sound service in this process
    // rather than in one of its own. Not --single-process: its renderer cannot
    // be started again once the engine's page has been shut down.
    std::string flags =
        "--renderer-process-limit=1 "
        "--disable-features=SpareRendererForSitePerProcess,AudioServiceOutOfProcess";
    if (softwareOpenGl) flags += " --disable-gpu --disable-gpu-compositing";
    // The zygote processes exist to start sandboxed renderers.
    if (!sandboxed) flags += " --no-zygote";
    return flags;
}

void PrepareBrowserEngine() {
    // Chromium will not start as root with its sandbox on.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    static bool done = false;
    if (done || !QCoreApplication::instance()) return;
    done = true;
    bool software = ProbeOpenGl() != OpenGl::Hardware;
    if (!software) {
        // The shared OpenGL context the engine's compositor renders with: its
        // own start-up step makes it only before the application object, so
        // it is made here when that did not happen. Without it, software.
        QtWebEngineCore::initialize();
        if (!qt_gl_global_share_context()) {
            auto* context = new QOpenGLContext;  // lives as long as the program
            if (context->create())
                qt_gl_set_global_share_context(context);
            else
                delete context;
        }
        software = qt_gl_global_share_context() == nullptr;
    }
    // Flags the user gave come last, so they win.
    const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const bool sandboxed = qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") == 0 &&
                           !given.contains("--no-sandbox");
    QByteArray flags = QByteArray::fromStdString(BrowserEngineFlags(software, sandboxed));
    if (!given.isEmpty()) flags += ' ' + given;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    if (!software) return;
    // Qt Quick paints the page's frames in software. The engine still asks
    // for a shared context's format at its start: it gets one that is never
    // created, so no OpenGL driver is loaded.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (!qt_gl_global_share_context()) qt_gl_set_global_share_context(new QOpenGLContext);
    // The engine also makes an offscreen surface at its start; on X11 that
    // alone would load the driver through GLX, unless Qt's GLX support (not
    // yet started: nothing in this process draws with OpenGL) stays off.
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

const std::string& PluginEmulationScript() {
    static const std::string script(kPluginScript);
    return script;
}

WebBrowserControl::WebBrowserControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background-color: black;");
    // Grows with its panel; the page fits its clip into whatever size it gets.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_loadWatchdog = new QTimer(this);
    m_loadWatchdog->setSingleShot(true);
    m_loadWatchdog->setInterval(kLoadWatchdogMs);
    connect(m_loadWatchdog, &QTimer::timeout, this, [this] { onLoadFinished(false); });
}

WebBrowserControl::~WebBrowserControl() {
    Shutdown();
}

void WebBrowserControl::Shutdown() {
    m_queue.clear();
    m_loading = false;
    m_loadWatchdog->stop();
    m_alive = std::make_shared<int>(0);  // answers still on their way are dropped
    // The page must go before its profile.
    delete m_view;
    m_view = nullptr;
    delete m_profile;
    m_profile = nullptr;
}

QWebEngineView* WebBrowserControl::view() {
    if (m_view) return m_view;
    PrepareBrowserEngine();
    m_profile = new QWebEngineProfile();  // off the record: nothing on disk
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    QWebEngineScript plugin;
    plugin.setName("aerolune-plugin");
    plugin.setSourceCode(QString::fromUtf8(kPluginScript));
    plugin.setInjectionPoint(QWebEngineScript::DocumentCreation);
    plugin.setWorldId(QWebEngineScript::MainWorld);
    plugin.setRunsOnSubFrames(false);
    m_profile->scripts()->insert(plugin);

    m_view = new QWebEngineView(this);
    auto* page = new QWebEnginePage(m_profile, m_view);
    page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    page->setBackgroundColor(Qt::black);
    m_view->setPage(page);
    connect(m_view, &QWebEngineView::loadFinished, this, &WebBrowserControl::onLoadFinished);
    layout()->addWidget(m_view);
    m_view->show();
    return m_view;
}

void WebBrowserControl::Navigate(const std::string& url) {
    enqueue({Operation::Load, url, {}});
}

void WebBrowserControl::Refresh() {
    enqueue({Operation::Reload, {}, {}});
}

void WebBrowserControl::DocumentWrite(const std::string& text) {
    const QString source = "(function(t){" + QString::fromUtf8(kPluginScript) +
                           "document.open();document.write(t);document.close();"
                           "if(window.__aeroluneAttachPlugins)window.__aeroluneAttachPlugins();"
                           "return [''];})(" +
                           jsString(text) + ")";
    enqueue({Operation::Script, source.toStdString(), {}});
}

void WebBrowserControl::execScript(const std::string& script, const std::string& language) {
    if (QString::fromStdString(language).compare("javascript", Qt::CaseInsensitive) != 0) return;
    enqueue({Operation::Script, script, {}});
}

void WebBrowserControl::ReadProperty(const std::string& name, PropertyCallback callback) {
    const std::string source =
        "(function(){try{var v=window[" + jsString(name).toStdString() +
        "];return [(v===undefined||v===null)?'':String(v)];}catch(e){return [];}})()";
    enqueue({Operation::Script, source, std::move(callback)});
}

void WebBrowserControl::Evaluate(const std::string& expression, PropertyCallback callback) {
    const std::string source = "(function(){try{return [String(eval(" +
                               jsString(expression).toStdString() + "))];}catch(e){return [];}})()";
    enqueue({Operation::Script, source, std::move(callback)});
}

void WebBrowserControl::evaluateTagged(int tag, const QString& expression) {
    QPointer<WebBrowserControl> self(this);
    Evaluate(expression.toStdString(), [self, tag](std::optional<std::string> value) {
        if (self)
            Q_EMIT self->evaluated(tag, QString::fromStdString(value.value_or("")),
                                   value.has_value());
    });
}

void WebBrowserControl::SetObjectRects(const QRect& position, const QRect& clip) {
    ApplyObjectRects(this, position, clip);
}

void WebBrowserControl::enqueue(Operation op) {
    view();
    m_queue.push_back(std::move(op));
    runQueue();
}

void WebBrowserControl::runQueue() {
    while (!m_loading && !m_queue.empty()) {
        Operation op = std::move(m_queue.front());
        m_queue.pop_front();
        if (op.kind == Operation::Script) {
            runScript(op.text, std::move(op.callback));
            continue;
        }
        m_loading = true;
        m_loadWatchdog->start();
        if (op.kind == Operation::Load)
            m_view->load(QUrl(QString::fromStdString(op.text)));
        else
            m_view->reload();
    }
}

void WebBrowserControl::onLoadFinished(bool ok) {
    if (!m_loading) return;  // a load we did not ask for (or one already given up on)
    m_loading = false;
    m_loadWatchdog->stop();
    Q_EMIT loadFinished(ok);
    runQueue();
}

void WebBrowserControl::runScript(const std::string& source, PropertyCallback callback) {
    const QString code = QString::fromStdString(source);
    if (!callback) {
        m_view->page()->runJavaScript(code);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    m_view->page()->runJavaScript(code, [alive, callback](const QVariant& result) {
        if (alive.expired()) return;
        const QVariantList list = result.toList();
        if (list.isEmpty())
            callback(std::nullopt);
        else
            callback(list.front().toString().toStdString());
    });
}

}  // namespace aerolune::platform
