// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mediaplayer/MpvBackend.h"

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <tuple>

#include "platform/mpv/MpvCore.h"

namespace aerolune::platform {

namespace {

// How long a failure waits for the log lines that explain it.
constexpr int kFailureLogWaitMs = 150;

// How the picture is shown: the video output and its window.
std::vector<mpv::Option> videoOutputOptions(const std::string& vo, std::int64_t wid) {
    // Options are name and value strings that the constructor extends before the handle is created
    // from them.
    std::vector<mpv::Option> options = {
        {"osd-level", "0"},
        {"hwdec", "auto-safe"},  // decodes on the GPU where that is known to work
        {"keep-open", "no"},
        // Not stretched: small pictures keep their size, large ones are fitted.
        {"video-unscaled", "downscale-big"},
        {mpv::prop::kVo, vo},
    };
    // Lets mpv's GPU outputs go on with a software renderer, which they otherwise reject.
    if (vo.find("gpu") != std::string::npos) options.emplace_back("gpu-sw", "yes");
    // Zero means that there is no window to draw into, as in render mode and without a picture.
    if (wid != 0) {
        options.emplace_back(mpv::prop::kWid, std::to_string(wid));
        // The mouse stays the window's: clicks reach the widgets under the picture.
        options.emplace_back("input-cursor", "no");
        options.emplace_back("cursor-autohide", "no");
    }
    return options;
}

}  // namespace

MpvBackend::MpvBackend(const std::string& vo, const std::string& ao, std::int64_t wid, int volume,
                       Callbacks callbacks, std::uint64_t keepBytes)
    : m_callbacks(std::move(callbacks)), m_context(std::make_unique<QObject>()) {
    // libmpv parses numbers with the C locale; Qt may have set another one.
    std::setlocale(LC_NUMERIC, "C");
    std::vector<mpv::Option> options = videoOutputOptions(vo, wid);
    if (keepBytes > 0) {
        // What was watched stays in the cache (its back buffer uses what the
        // forward one does not), seekable without a new connection.
        options.emplace_back("cache", "yes");
        options.emplace_back("demuxer-max-bytes", std::to_string(keepBytes));
        options.emplace_back("demuxer-max-back-bytes", std::to_string(keepBytes / 32));
        options.emplace_back("demuxer-donate-buffer", "yes");
        options.emplace_back("demuxer-seekable-cache", "yes");
        options.emplace_back("force-seekable", "yes");
    }
    options.emplace_back(mpv::prop::kVolume, std::to_string(volume));
    options.emplace_back(mpv::prop::kNetworkTimeout, "20");
    m_owner = mpv::Handle::Create(options, ao.empty() ? std::string("pulse,alsa,null") : ao);
    if (!m_owner) return;
    m_mpv = m_owner->get();
    m_owner->RequestWarnings();
    mpv_observe_property(m_mpv, 1, mpv::prop::kPause, MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 2, mpv::prop::kCoreIdle, MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 3, mpv::prop::kPausedForCache, MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, 4, mpv::prop::kCacheBufferingState, MPV_FORMAT_INT64);
    mpv_observe_property(m_mpv, 5, mpv::prop::kVoConfigured, MPV_FORMAT_FLAG);
    m_wakeup = std::make_unique<mpv::Wakeup>(m_mpv, [this] {
        // Coalesce: one queued drain serves every wakeup before it runs.
        if (m_wakePending.exchange(true)) return;
        QMetaObject::invokeMethod(
            m_context.get(), [this] { drain(); }, Qt::QueuedConnection);
    });
}

// The wakeup goes before the handle it was made for, so no callback is left registered on a
// destroyed handle. m_context goes later, as a member.
MpvBackend::~MpvBackend() {
    if (!m_mpv) return;
    m_wakeup.reset();
    m_owner.reset();
    m_mpv = nullptr;
}

// Counts the request until its start event arrives. Example: A plays and B is loaded, so
// m_pendingLoads is 1. The end event of A then reports no "Stopped", and hasMedia() stays true in
// between. The start event of B brings the count back to 0.
void MpvBackend::load(const std::string& url) {
    if (!m_mpv) return;
    m_url = url;
    m_failure.reset();  // a failure of the replaced address no longer counts
    ++m_pendingLoads;
    // mpv keeps its pause setting from one file to the next, so without this an address loaded
    // while paused would open paused.
    const char* pause[] = {"set", mpv::prop::kPause, "no", nullptr};
    mpv_command(m_mpv, pause);
    const char* cmd[] = {"loadfile", url.c_str(), "replace", nullptr};
    // A negative result means that the command itself was rejected and no start event will follow.
    // The count is taken back, or hasMedia() would stay true. An address that cannot be opened is
    // reported later, by its end event.
    if (mpv_command(m_mpv, cmd) < 0) {
        --m_pendingLoads;
        if (m_callbacks.error)
            m_callbacks.error(MPV_ERROR_INVALID_PARAMETER, "Invalid media address");
    }
}

// Only clears the pause setting. The new state is reported once the observed property change has
// been drained.
void MpvBackend::resume() {
    if (!m_mpv) return;
    const char* cmd[] = {"set", mpv::prop::kPause, "no", nullptr};
    mpv_command(m_mpv, cmd);
}

void MpvBackend::setPaused(bool paused) {
    if (!m_mpv) return;
    const char* cmd[] = {"set", mpv::prop::kPause, paused ? "yes" : "no", nullptr};
    mpv_command(m_mpv, cmd);
}

std::optional<KeptRange> MpvBackend::keptRange() const {
    if (!m_mpv || !m_loaded) return std::nullopt;
    KeptRange range;
    if (mpv_get_property(m_mpv, mpv::prop::kTimePos, MPV_FORMAT_DOUBLE, &range.heard) < 0)
        return std::nullopt;
    mpv::CacheState state;
    if (!mpv::ReadCacheState(m_mpv, state)) return std::nullopt;
    std::tie(range.oldest, range.live) = state.RangeOf(range.heard);
    range.ended = state.eof;
    range.paused = m_pause;
    return range;
}

bool MpvBackend::seekTo(double time) {
    const auto range = keptRange();
    if (!range) return false;
    const double target = std::clamp(time, range->oldest, std::max(range->oldest, range->live - 1));
    const std::string where = std::to_string(target);
    const char* cmd[] = {"seek", where.c_str(), "absolute", nullptr};
    return mpv_command(m_mpv, cmd) >= 0;
}

// The count is cleared first, so that the end event caused by this command is reported as
// "Stopped" and not taken for a replacement by a newer address.
void MpvBackend::stop() {
    if (!m_mpv) return;
    m_pendingLoads = 0;
    m_active = false;  // a play() after this opens the address again
    const char* cmd[] = {"stop", nullptr};
    mpv_command(m_mpv, cmd);
}

std::string MpvBackend::property(const char* name) const {
    if (!m_mpv) return {};
    // mpv allocates the text, and it must be given back with mpv_free(), hence the copy. Null
    // means that the property is unavailable.
    char* text = mpv_get_property_string(m_mpv, name);
    if (!text) return {};
    std::string result(text);
    mpv_free(text);
    return result;
}

void MpvBackend::drain() {
    // Cleared before draining: a wakeup that comes in meanwhile queues another drain. Cleared
    // afterwards, that wakeup could be swallowed and its event would wait for the next one.
    m_wakePending.store(false);
    mpv::DrainEvents(m_mpv, [this](const mpv_event& event) {
        handleEvent(event);
        return true;
    });
}

// An address normally passes through start, loaded and end. Property changes may come at any
// point; they are stored at once but reported only between loaded and end.
void MpvBackend::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
        case MPV_EVENT_LOG_MESSAGE: {
            // Lines are also kept after the end while a failure waits, because those are the ones
            // describeFailure() needs.
            if (m_active || m_failure) m_log.Add(event);
            break;
        }
        case MPV_EVENT_START_FILE: {
            reportFailure();  // a failure still waiting for its log lines goes first
            const auto* start = static_cast<const mpv_event_start_file*>(event.data);
            // An address that is a playlist starts further entries without another loadfile, so
            // the count must not drop below zero.
            if (m_pendingLoads > 0) --m_pendingLoads;
            m_currentEntry = start->playlist_entry_id;
            m_active = true;
            m_loaded = false;
            // Must come after reportFailure() above, which still reads the lines of the previous
            // entry.
            m_log.Clear();
            if (m_callbacks.state) m_callbacks.state(PlayState::Transitioning, "Connecting...");
            break;
        }
        case MPV_EVENT_FILE_LOADED:
            m_loaded = true;
            // Property changes that came before this point were stored without a report, so the
            // state is worked out from them now.
            reevaluate();
            break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(event.data);
            if (end->playlist_entry_id != m_currentEntry) break;  // a replaced address
            // Read before the flag is cleared: it decides between "The stream broke off" and
            // "Cannot open the media".
            const bool wasLoaded = m_loaded;
            m_active = false;
            m_loaded = false;
            // The pending count separates a replacement from a real end. With a newer address
            // pending, neither an error nor a stop is reported. Other reasons, such as a redirect
            // to playlist entries, change no state either.
            if (end->reason == MPV_END_FILE_REASON_ERROR && m_pendingLoads > 0) {
                // The address failed while a new one was asked for: that one counts.
            } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
                // The log lines that tell why arrive just after the end event.
                m_failure = Failure{end->error, wasLoaded};
                // If load() is called within the wait, it clears m_failure and the timer finds
                // nothing to report. Destroying m_context cancels the timer.
                QTimer::singleShot(kFailureLogWaitMs, m_context.get(), [this] { reportFailure(); });
            } else if (end->reason == MPV_END_FILE_REASON_EOF) {
                if (m_callbacks.state) m_callbacks.state(PlayState::MediaEnded, "Media ended");
            } else if (end->reason == MPV_END_FILE_REASON_STOP && m_pendingLoads == 0) {
                if (m_callbacks.state) m_callbacks.state(PlayState::Stopped, "Stopped");
            }
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* prop = static_cast<const mpv_event_property*>(event.data);
            // An unavailable property arrives with no format and no data. Neither branch reads it,
            // and the stored value stays.
            if (prop->format == MPV_FORMAT_FLAG) {
                const bool value = *static_cast<int*>(prop->data) != 0;
                if (std::strcmp(prop->name, mpv::prop::kPause) == 0)
                    m_pause = value;
                else if (std::strcmp(prop->name, mpv::prop::kCoreIdle) == 0)
                    m_coreIdle = value;
                else if (std::strcmp(prop->name, mpv::prop::kPausedForCache) == 0)
                    m_pausedForCache = value;
                else if (std::strcmp(prop->name, mpv::prop::kVoConfigured) == 0)
                    m_voConfigured = value;
            } else if (prop->format == MPV_FORMAT_INT64) {
                // No name check is needed, as the cache fill is the only property observed as an
                // integer.
                m_bufferPercent = *static_cast<std::int64_t*>(prop->data);
            }
            reevaluate();
            break;
        }
        default:
            break;
    }
}

// Runs after each property change, so it often repeats a state; the control drops the repeats.
// Pause is tested first because the core is idle while paused too. Example: pause and core-idle
// both set give "Paused"; with pause cleared, the core still idle and 40 percent cached, the
// result is "Buffering (40%)".
void MpvBackend::reevaluate() {
    if (!m_active || !m_loaded || !m_callbacks.state) return;
    if (m_pause) {
        m_callbacks.state(PlayState::Paused, "Paused");
    } else if (m_pausedForCache || m_coreIdle) {
        m_callbacks.state(PlayState::Buffering,
                          "Buffering (" + std::to_string(m_bufferPercent) + "%)");
    } else {
        m_callbacks.state(PlayState::Playing, "Playing");
    }
}

void MpvBackend::reportFailure() {
    if (!m_failure) return;
    // The text is built while m_failure is still set, since describeFailure() reads the code from
    // it. It is cleared before the callbacks, because their handlers may start another address and
    // must not find the old failure.
    const Failure failure = *m_failure;
    const std::string description = describeFailure(failure.wasPlaying);
    m_failure.reset();
    if (m_callbacks.state) m_callbacks.state(PlayState::Stopped, "Stopped");
    if (m_callbacks.error) m_callbacks.error(failure.code, description);
}

std::string MpvBackend::describeFailure(bool wasPlaying) const {
    return FailureText(wasPlaying, m_failure ? m_failure->code : 0, m_log.Lines());
}

// The first matching test wins, so the order decides the wording. The 401 and 403 tests must
// precede the general "HTTP error " test, which would match those lines as well.
std::string FailureText(bool wasPlaying, int mpvError, const std::vector<std::string>& log) {
    using mpv::FailureKind;
    const mpv::Failure failure = mpv::ClassifyFailure(mpvError, log);
    // True when one of the log lines contains the text, with case respected.
    const auto said = [&](const char* text) {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    // Each branch below sets it, the last one included, so the translation never receives null.
    const char* reason = nullptr;
    if (failure.kind == FailureKind::TimedOut) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the server did not answer in time");
    } else if (failure.kind == FailureKind::NotFound) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the stream was not found on the server");
    } else if (said("HTTP error 401") || said("HTTP error 403")) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the server refused access to the stream");
    } else if (said("HTTP error ")) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the server reported an error");
    } else if (failure.kind == FailureKind::Refused || said("No route to host") ||
               said("Name or service not known") || said("Failed to resolve hostname") ||
               said("Network is unreachable") || said("Failed to open")) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the server could not be reached");
    } else if (said("No such file or directory")) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the file was not found");
    } else if (said("Permission denied")) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the file could not be read");
    } else if (failure.kind == FailureKind::UnknownFormat || said("Invalid data found")) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl",
                                   "the stream is in a format the player cannot play");
    } else if (failure.kind == FailureKind::NoAudioOutput) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "no sound output could be opened");
    } else if (failure.kind == FailureKind::NothingToPlay) {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the address holds nothing to play");
    } else if (wasPlaying) {
        // Reached only when neither the code nor the log named a cause.
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the connection was lost");
    } else {
        reason = QT_TRANSLATE_NOOP("MediaPlayerControl", "the media could not be opened");
    }
    // QT_TRANSLATE_NOOP only marks the texts; the lookup happens here and needs the same context
    // name. Example: a line with "HTTP error 403", not playing yet and classified as neither
    // TimedOut nor NotFound, gives "Cannot open the media: the server refused access to the
    // stream" when no translation is installed.
    return std::string(wasPlaying ? "The stream broke off" : "Cannot open the media") + ": " +
           QCoreApplication::translate("MediaPlayerControl", reason).toStdString();
}

// ---- render view ----------------------------------------------------------

MpvRenderView::MpvRenderView(MpvBackend* backend, QWidget* parent)
    : QOpenGLWidget(parent), m_backend(backend), m_context(std::make_unique<QObject>()) {}

MpvRenderView::~MpvRenderView() {
    // Has to happen here, while the widget can still make its GL context current; the base class
    // destructor takes that context down.
    release();
}

// May run several times: from the control, from the destructor and when the GL context goes away.
// The null test makes later calls do nothing.
void MpvRenderView::release() {
    if (!m_render) return;
    // mpv frees its GL objects in this call, so the context they were made in must be current.
    makeCurrent();
    mpv_render_context_set_update_callback(m_render, nullptr, nullptr);
    mpv_render_context_free(m_render);
    m_render = nullptr;
    doneCurrent();
}

// Qt calls this again for a new GL context. By then release() has cleared m_render for the old
// one, so a fresh render context is made.
void MpvRenderView::initializeGL() {
    if (m_render || !m_backend->ok()) return;
    mpv_opengl_init_params gl{};
    gl.get_proc_address = [](void*, const char* name) -> void* {
        QOpenGLContext* ctx = QOpenGLContext::currentContext();
        return ctx ? reinterpret_cast<void*>(ctx->getProcAddress(name)) : nullptr;
    };
    // With advanced control off, mpv does not require mpv_render_context_update() after each
    // update callback; repainting is enough.
    int advanced = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
        {MPV_RENDER_PARAM_INVALID, nullptr}};
    // With m_render null, paintGL() paints black.
    if (mpv_render_context_create(&m_render, m_backend->handle(), params) < 0) {
        m_render = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(
        m_render,
        [](void* self) {
            auto* view = static_cast<MpvRenderView*>(self);
            QMetaObject::invokeMethod(
                view->m_context.get(), [view] { view->update(); }, Qt::QueuedConnection);
        },
        this);
    // The GL context may go away before the widget (reparenting, shutdown).
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, m_context.get(), [this] { release(); });
}

void MpvRenderView::paintGL() {
    if (!m_render || (m_showsPicture && !m_showsPicture())) {
        // No picture (stopped, connecting, sound only): black, not the last frame.
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.f, 0.f, 0.f, 1.f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Qt sizes are logical while mpv needs device pixels: a width of 640 at a ratio of 1.5 gives
    // 960.
    const qreal ratio = devicePixelRatioF();
    // QOpenGLWidget draws into a framebuffer of its own, so its id is passed instead of 0. The
    // last 0 leaves the internal format unspecified.
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()),
                       static_cast<int>(width() * ratio), static_cast<int>(height() * ratio), 0};
    // OpenGL counts rows from the bottom, so the picture would be upside down without the flip.
    int flip = 1;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                                 {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(m_render, params);
}

}  // namespace aerolune::platform
