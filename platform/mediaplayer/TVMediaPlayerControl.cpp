#include "platform/mediaplayer/TVMediaPlayerControl.h"

#include "platform/qtwidgets/TVObjectRects.h"

#include <mpv/client.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/mediaplayer/MpvBackend.h"

namespace aerolune::platform {

namespace {

// The control's own version; the last two fields are the backend's client API.
std::string controlVersion() {
    const unsigned long api = mpv_client_api_version();
    return "12.0." + std::to_string(api >> 16) + "." + std::to_string(api & 0xffff);
}

bool openGlAvailable() {
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    const bool ok = surface.isValid() && context.makeCurrent(&surface);
    if (ok) context.doneCurrent();
    return ok;
}

VideoOutput chooseOutput(VideoOutput wanted) {
    if (wanted != VideoOutput::Auto) return wanted;
    if (const char* env = std::getenv("AEROLUNE_VIDEO_OUTPUT")) {
        const std::string value(env);
        if (value == "null") return VideoOutput::Null;
        if (value == "window") return VideoOutput::Window;
        if (value == "render") return VideoOutput::Render;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform != "xcb" && platform != "wayland") return VideoOutput::Null;
    if (openGlAvailable()) return VideoOutput::Render;
    return platform == "xcb" ? VideoOutput::Window : VideoOutput::Null;
}

// "auto" | "null" | "pcm:FILE" as mpv's ao option.
std::string audioOutput(std::string wanted) {
    if (wanted.empty())
        if (const char* env = std::getenv("AEROLUNE_AUDIO_OUTPUT")) wanted = env;
    if (wanted == "auto") return {};
    return wanted;
}

}  // namespace

MediaPlayerControl::MediaPlayerControl(QWidget* parent, MediaPlayerOptions options)
    : QWidget(parent), m_options(std::move(options)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet("background-color: black;");
    setContextMenuPolicy(Qt::NoContextMenu);  // enableContextMenu false
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_output = chooseOutput(m_options.video);
    MpvBackend::Callbacks callbacks{
        [this](PlayState state, const std::string& text) { onBackendState(state, text); },
        [this](int code, const std::string& text) { onBackendError(code, text); }};
    const std::string ao = audioOutput(m_options.audio);
    std::int64_t wid = 0;
    std::string vo = "null";
    if (m_output == VideoOutput::Render) {
        vo = "libmpv";
    } else if (m_output == VideoOutput::Window) {
        m_videoWindow = new QWidget(this);
        m_videoWindow->setAttribute(Qt::WA_NativeWindow);
        m_videoWindow->setAttribute(Qt::WA_DontCreateNativeAncestors);
        wid = static_cast<std::int64_t>(m_videoWindow->winId());
        vo = "xv,x11";
    }
    m_backend = std::make_unique<MpvBackend>(vo, ao, wid, m_options.volume, std::move(callbacks));
    if (m_output == VideoOutput::Render && m_backend->ok()) {
        m_renderView = new MpvRenderView(m_backend.get(), this);
        layout->addWidget(m_renderView, 1);
    } else if (m_videoWindow) {
        layout->addWidget(m_videoWindow, 1);
    } else {
        layout->addStretch(1);
    }

    if (m_options.fullUi) {
        auto* bar = new QWidget(this);
        bar->setStyleSheet("background-color: #202020; color: white;");
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(2, 2, 2, 2);
        auto* playButton = new QPushButton(tr("Play"), bar);
        auto* stopButton = new QPushButton(tr("Stop"), bar);
        m_uiStatus = new QLabel(bar);
        row->addWidget(playButton);
        row->addWidget(stopButton);
        row->addWidget(m_uiStatus, 1);
        layout->addWidget(bar);
        connect(playButton, &QPushButton::clicked, this, [this] { play(); });
        connect(stopButton, &QPushButton::clicked, this, [this] { stop(); });
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

MediaPlayerControl::~MediaPlayerControl() {
    // The render context goes before the mpv handle.
    if (m_renderView) m_renderView->release();
    m_backend.reset();
}

std::string MediaPlayerControl::versionInfo() const {
    return m_backend && m_backend->ok() ? controlVersion() : std::string();
}

void MediaPlayerControl::setURL(const std::string& url) {
    m_url = url;
    if (!m_backend->ok()) return;
    if (url.empty()) {
        m_backend->stop();
        return;
    }
    if (m_options.autoStart) m_backend->load(url);
}

void MediaPlayerControl::play() {
    if (!m_backend->ok() || m_url.empty()) return;
    if (m_backend->hasMedia())
        m_backend->resume();
    else
        m_backend->load(m_url);
}

void MediaPlayerControl::stop() {
    if (!m_backend->ok()) return;
    m_backend->stop();
}

std::string MediaPlayerControl::property(const char* name) const {
    return m_backend ? m_backend->property(name) : std::string();
}

void MediaPlayerControl::SetObjectRects(const QRect& position, const QRect& clip) {
    ApplyObjectRects(this, position, clip);
}

void MediaPlayerControl::onBackendState(PlayState state, const std::string& statusText) {
    setState(state, statusText);
}

void MediaPlayerControl::onBackendError(int code, const std::string& description) {
    m_errors.push({code, description});
    Q_EMIT MediaError();
}

void MediaPlayerControl::setState(PlayState state, const std::string& statusText) {
    if (state == m_state && statusText == m_status) return;
    m_state = state;
    m_status = statusText;
    updateUiLine();
    Q_EMIT PlayStateChange(static_cast<int>(state));
}

void MediaPlayerControl::updateUiLine() {
    if (m_uiStatus) m_uiStatus->setText(QString::fromStdString(m_status));
}

}  // namespace aerolune::platform
