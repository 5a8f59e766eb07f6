// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mediaplayer/TVMediaPlayerControl.h"

#include "platform/qtwidgets/TVObjectRects.h"

#include <mpv/client.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "platform/mediaplayer/MpvBackend.h"
#include "platform/mediaplayer/X11VideoWindow.h"
#include "platform/mpv/MpvCore.h"

namespace aerolune::platform {

namespace {

// The control's own version; the last two fields are the backend's client API.
std::string controlVersion() {
    const unsigned long api = mpv_client_api_version();
    return "12.0." + std::to_string(api >> 16) + "." + std::to_string(api & 0xffff);
}

// An explicit option beats the environment, which is read only for Auto. An unknown value there
// falls through to detection.
VideoOutput chooseOutput(VideoOutput wanted) {
    if (wanted != VideoOutput::Auto) return wanted;
    if (const char* env = std::getenv("AEROLUNE_VIDEO_OUTPUT")) {
        const std::string value(env);
        if (value == "null") return VideoOutput::Null;
        if (value == "window") return VideoOutput::Window;
        if (value == "render") return VideoOutput::Render;
    }
    const std::string platform = QGuiApplication::platformName().toStdString();
    // Decided before the OpenGL probe, so an offscreen run never probes.
    if (platform != "xcb" && platform != "wayland") return VideoOutput::Null;
    return ResolveVideoOutput(platform, ProbeOpenGl());
}

// How often the watchdog looks for progress.
int watchdogTickMs(int stallTimeoutMs) {
    // Four looks per timeout, within 50 to 1000 ms: 15000 gives 3750, cut to 1000; 1000 gives 250;
    // 100 gives 25, raised to 50.
    return std::clamp(stallTimeoutMs / 4, 50, 1000);
}

// "auto" | "null" | "pcm:FILE" as mpv's ao option.
std::string audioOutput(std::string wanted) {
    if (wanted.empty())
        if (const char* env = std::getenv("AEROLUNE_AUDIO_OUTPUT")) wanted = env;
    // Empty makes MpvBackend use its default list of outputs. This also covers "auto" from the
    // environment.
    if (wanted == "auto") return {};
    return wanted;
}

}  // namespace

VideoOutput ResolveVideoOutput(const std::string& platform, OpenGl openGl) {
    // A native window cannot be embedded on Wayland: render there or show nothing.
    if (platform == "wayland")
        return openGl != OpenGl::None ? VideoOutput::Render : VideoOutput::Null;
    if (platform != "xcb") return VideoOutput::Null;
    // On a software GL, compositing the rendered frames into the window costs
    // far more than mpv's own X11 output into a window of its own.
    return openGl == OpenGl::Hardware ? VideoOutput::Render : VideoOutput::Window;
}

MediaPlayerControl::MediaPlayerControl(QWidget* parent, MediaPlayerOptions options)
    : QWidget(parent), m_options(std::move(options)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet("background-color: black;");
    setContextMenuPolicy(Qt::NoContextMenu);  // enableContextMenu false
    // Grows with its panel (the window can be enlarged); the picture is fitted inside.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
        m_videoArea = new QWidget(this);
        m_videoWindow = std::make_unique<X11VideoWindow>(m_videoArea);
        if (m_videoWindow->ok()) {
            wid = static_cast<std::int64_t>(m_videoWindow->videoWindow());
            vo = "xv,x11";
        } else {  // no X11 display connection: no picture
            m_videoWindow.reset();
            m_output = VideoOutput::Null;
        }
    }
    m_backend = std::make_unique<MpvBackend>(vo, ao, wid, m_options.volume, std::move(callbacks),
                                             m_options.keepBytes);
    if (m_output == VideoOutput::Render && m_backend->ok()) {
        m_renderView = new MpvRenderView(m_backend.get(), this);
        m_renderView->setShowsPicture([this] { return showsPicture(); });
        layout->addWidget(m_renderView, 1);
    } else if (m_videoWindow) {
        // The X11 window covers this area; black wherever it does not yet.
        QPalette black = m_videoArea->palette();
        black.setColor(QPalette::Window, Qt::black);
        m_videoArea->setPalette(black);
        m_videoArea->setAutoFillBackground(true);
        layout->addWidget(m_videoArea, 1);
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

    m_watchdog = new QTimer(this);
    m_watchdog->setInterval(watchdogTickMs(m_options.stallTimeoutMs));
    connect(m_watchdog, &QTimer::timeout, this, [this] { watchdogTick(); });
}

// The view is a Qt child and would be deleted only by the QWidget destructor, after the backend.
// Hence the explicit release; the view's own destructor then finds nothing left to free.
MediaPlayerControl::~MediaPlayerControl() {
    // The render context goes before the mpv handle; the video window after it.
    if (m_renderView) m_renderView->release();
    m_backend.reset();
    m_videoWindow.reset();
}

std::string MediaPlayerControl::versionInfo() const {
    return m_backend && m_backend->ok() ? controlVersion() : std::string();
}

void MediaPlayerControl::setURL(const std::string& url) {
    // Stored even when the backend could not start, so URL() still returns it.
    m_url = url;
    if (!m_backend->ok()) return;
    if (url.empty()) {
        m_errors.clearErrorQueue();
        m_backend->stop();
        return;
    }
    if (m_options.autoStart) {
        // Must precede load(), which can report a rejected command at once; clearing the queue
        // afterwards would lose that error.
        startMedia();
        m_backend->load(url);
    }
}

// While an address is open or still being requested, this only unpauses. After a stop, an end or a
// failure the backend has no media, and the stored address is opened afresh.
void MediaPlayerControl::play() {
    if (!m_backend->ok() || m_url.empty()) return;
    if (m_backend->hasMedia()) {
        m_backend->resume();
    } else {
        startMedia();
        m_backend->load(m_url);
    }
}

void MediaPlayerControl::startMedia() {
    m_errors.clearErrorQueue();
    m_opened = false;
    // An empty mark differs from what the first tick builds, which is at least "//", so that tick
    // counts as progress and restarts the clock.
    m_progressMark.clear();
    m_sinceProgress.start();
    m_watchdog->start();
}

void MediaPlayerControl::setPaused(bool paused) {
    if (m_backend && m_backend->hasMedia()) m_backend->setPaused(paused);
}

bool MediaPlayerControl::seekTo(double time) {
    return m_backend && m_backend->hasMedia() && m_backend->seekTo(time);
}

std::optional<KeptRange> MediaPlayerControl::keptRange() const {
    if (!m_backend || !m_backend->hasMedia()) return std::nullopt;
    return m_backend->keptRange();
}

void MediaPlayerControl::stop() {
    if (!m_backend->ok()) return;
    // The state does not change here; "Stopped" follows when the end event has been drained.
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
    // Queued before the signal, so that a handler already finds the error in Error().
    m_errors.push({code, description});
    Q_EMIT MediaError();
}

// Central point for state changes, both from the backend and from the watchdog.
void MediaPlayerControl::setState(PlayState state, const std::string& statusText) {
    if (state == PlayState::Transitioning) {
        m_opened = false;
        m_sinceProgress.start();
    } else if (state == PlayState::Buffering || state == PlayState::Playing ||
               state == PlayState::Paused) {
        m_opened = true;
    }
    // The watchdog stops itself when there is nothing to watch, so a state that needs it starts it
    // again.
    if ((state == PlayState::Transitioning || state == PlayState::Buffering ||
         state == PlayState::Playing) &&
        !m_watchdog->isActive())
        m_watchdog->start();
    // Done even for a repeated state, because the video output may have appeared without any
    // change of text. update() only schedules a paint, so showsPicture() is asked after m_state
    // has been set below.
    updatePicture();
    // Both must match to be dropped: going from "Buffering (40%)" to "Buffering (41%)" is still
    // signalled.
    if (state == m_state && statusText == m_status) return;
    m_state = state;
    m_status = statusText;
    updateUiLine();
    // Emitted last, since a handler may call play() or stop() and must find the members up to
    // date.
    Q_EMIT PlayStateChange(static_cast<int>(state));
}

bool MediaPlayerControl::showsPicture() const {
    const bool open = m_state == PlayState::Playing || m_state == PlayState::Buffering ||
                      m_state == PlayState::Paused;
    // The state alone is not enough: an address with sound only is Playing without a configured
    // video output.
    return open && m_backend && m_backend->voConfigured();
}

void MediaPlayerControl::updatePicture() {
    if (m_renderView) m_renderView->update();  // paints black without a picture
    if (m_videoArea) m_videoArea->update();
}

void MediaPlayerControl::watchdogTick() {
    const bool watched = m_state == PlayState::Transitioning || m_state == PlayState::Buffering ||
                         m_state == PlayState::Playing;
    // A pause keeps resetting the clock with the timer running, so paused time never counts as a
    // stall. The other unwatched cases stop the timer.
    if (!watched || !m_backend->hasMedia()) {
        m_sinceProgress.start();
        if (m_state != PlayState::Paused) m_watchdog->stop();  // started again by a new start
        return;
    }
    // Progress: the playing time moves, or more of the stream arrives.
    const std::string mark = property(mpv::prop::kTimePos) + "/" +
                             property(mpv::prop::kDemuxerCacheTime) + "/" +
                             property(mpv::prop::kFileSize);
    // Example: "12.0/20.0/" followed by "12.5/20.0/" is progress, because the playing time moved.
    // A property that is unavailable adds an empty part.
    if (mark != m_progressMark) {
        m_progressMark = mark;
        m_sinceProgress.start();
        return;
    }
    // Checked only on ticks: with a timeout of 15000 and a tick of 1000, the error can come up to
    // about a second late.
    if (m_sinceProgress.elapsed() < m_options.stallTimeoutMs) return;
    m_watchdog->stop();
    // Built before a handler can run: one that starts an address from PlayStateChange resets
    // m_opened.
    const std::string description =
        std::string(m_opened ? "The stream broke off" : "Cannot open the media") +
        ": the server stopped sending";
    m_backend->stop();
    // Set at once instead of waiting for the end event, so the state precedes the error. The
    // "Stopped" that the backend sends later is then dropped as a repeat.
    setState(PlayState::Stopped, "Stopped");
    onBackendError(MPV_ERROR_LOADING_FAILED, description);
}

void MediaPlayerControl::updateUiLine() {
    // The label exists only with the full UI.
    if (m_uiStatus) m_uiStatus->setText(QString::fromStdString(m_status));
}

}  // namespace aerolune::platform
