// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal to the media player control: the libmpv handle, its event pump and
// the OpenGL view that renders through libmpv's render API.
//
// libmpv callbacks (wakeup, render update) come from mpv's threads; they only
// post a queued call to a context object living on the UI thread. The woken
// side drains every pending event. Nothing here is called from mpv threads.
#pragma once

#include <QObject>
#include <QOpenGLWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mediaplayer/TVMediaPlayerControl.h"
#include "platform/mpv/MpvCore.h"

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;

#include "platform/audio/TVAudioBackend.h"

namespace aerolune::platform {

class MpvBackend {
  public:
    struct Callbacks {
        std::function<void(PlayState, const std::string&)> state;
        std::function<void(int, const std::string&)> error;
    };

    // vo: "libmpv" (render API), "xv,x11" with a window id, or "null".
    // ao: "" (the desktop's output), "null", "pcm:FILE" or an mpv output name.
    // keepBytes: what the cache keeps of a live stream for pause and rewind
    // (in memory; 0: the cache's defaults).
    MpvBackend(const std::string& vo, const std::string& ao, std::int64_t wid, int volume,
               Callbacks callbacks, std::uint64_t keepBytes = 0);
    ~MpvBackend();
    MpvBackend(const MpvBackend&) = delete;
    MpvBackend& operator=(const MpvBackend&) = delete;

    bool ok() const { return m_mpv != nullptr; }
    mpv_handle* handle() const { return m_mpv; }

    void load(const std::string& url);  // replaces the current address and plays
    void resume();                      // unpauses the loaded address
    void stop();                        // closes the current address
    // Pause and rewind on what the cache kept of a live stream (see
    // KeepOptions in the .cpp): pause keeping the connection, a seek into
    // the kept range (clamped; past it: live), and the range itself.
    void setPaused(bool paused);
    bool seekTo(double time);
    std::optional<KeptRange> keptRange() const;
    bool hasMedia() const { return m_active || m_pendingLoads > 0; }
    std::string property(const char* name) const;
    // The video output has a picture to draw (observed, so cheap to ask on
    // every painted frame).
    bool voConfigured() const { return m_voConfigured; }

  private:
    void drain();
    void handleEvent(const mpv_event& event);
    void reevaluate();
    std::string describeFailure(bool wasPlaying) const;
    void reportFailure();

    Callbacks m_callbacks;
    std::unique_ptr<mpv::Handle> m_owner;
    mpv_handle* m_mpv = nullptr;
    std::unique_ptr<mpv::Wakeup> m_wakeup;
    std::unique_ptr<QObject> m_context;  // UI-thread target of the queued wakeups
    std::atomic<bool> m_wakePending{false};

    std::string m_url;
    std::int64_t m_currentEntry = -1;
    int m_pendingLoads = 0;  // loadfile commands whose start has not been seen
    bool m_active = false;   // an address is open (started, not yet ended)
    bool m_loaded = false;   // the current address has been opened
    bool m_pause = false, m_coreIdle = true, m_pausedForCache = false, m_voConfigured = false;
    std::int64_t m_bufferPercent = 0;
    mpv::LogLines m_log{64};  // warnings and errors of the current address
    struct Failure {
        int code;
        bool wasPlaying;
    };
    std::optional<Failure> m_failure;  // reported once its log lines are in
};

// Render mode: draws the backend's video with the render API.
class MpvRenderView final : public QOpenGLWidget {
  public:
    MpvRenderView(MpvBackend* backend, QWidget* parent);
    ~MpvRenderView() override;
    // Frees the render context; must run before the backend is destroyed.
    void release();
    // Asked on every paint: false paints the view black instead of the last frame.
    void setShowsPicture(std::function<bool()> showsPicture) {
        m_showsPicture = std::move(showsPicture);
    }

  protected:
    void initializeGL() override;
    void paintGL() override;

  private:
    MpvBackend* m_backend;
    mpv_render_context* m_render = nullptr;
    std::unique_ptr<QObject> m_context;
    std::function<bool()> m_showsPicture;
};

}  // namespace aerolune::platform
