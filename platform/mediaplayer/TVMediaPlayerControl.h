// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The media player control of the TV tab: a widget that plays a stream
// address with libmpv and shows its video.
//
// Threads and event flow: every member is called on the UI thread. libmpv runs
// its own threads; its wakeup and render-update callbacks only post a queued
// call to this object, which then drains all pending mpv events on the UI
// thread and emits PlayStateChange / MediaError from there. Handlers may call
// back into the control (stop, play) from inside those signals.
//
// Ownership: the control owns its mpv handle and its render context. The
// render context is freed before the handle is destroyed.
//
// Video output, chosen once at construction:
//  - Render: libmpv's render API in a QOpenGLWidget (Wayland, and X11 with a
//    hardware OpenGL);
//  - Window: mpv draws with its own X11 output into a plain X11 window kept
//    over the panel (X11 with a software OpenGL such as Mesa's under Xvfb, or
//    none); no Qt widget becomes native for it;
//  - Null: no picture (offscreen platform, headless tests); audio and the
//    play states work as usual.
// AEROLUNE_VIDEO_OUTPUT=render|window|null forces one.
//
// The panel is black whenever there is no picture to show: stopped, failed,
// connecting, or an address without video.
//
// Errors: the queue holds the errors of the address being played; a new
// address (or a new start of it) empties it. A watchdog turns a player that
// makes no progress for a while (no data, no playing time) while connecting
// or playing into an error.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/TVAudioBackend.h"
#include "platform/glprobe/OpenGlProbe.h"

class QLabel;
class QPushButton;
class QTimer;

namespace aerolune::platform {

// Play states, numbered as the old control numbered them.
enum class PlayState : int {
    Undefined = 0,
    Stopped = 1,
    Paused = 2,
    Playing = 3,
    Buffering = 6,
    Waiting = 7,
    MediaEnded = 8,
    Transitioning = 9,
    Ready = 10,
};

struct MediaErrorItem {
    int errorCode = 0;             // negative mpv error code
    std::string errorDescription;  // one line for the user
};

// The errors the control has queued for the current address, oldest first.
// Starting an address empties it; so does clearErrorQueue().
class MediaErrorQueue {
  public:
    int errorCount() const { return static_cast<int>(m_items.size()); }
    // Throws std::out_of_range for an index outside 0..errorCount()-1.
    const MediaErrorItem& Item(int index) const {
        return m_items.at(static_cast<std::size_t>(index));
    }
    void clearErrorQueue() { m_items.clear(); }
    void push(MediaErrorItem item) { m_items.push_back(std::move(item)); }

  private:
    std::vector<MediaErrorItem> m_items;
};

// What the player host (TVMediaPlayer) needs of a control. The widget below
// is the real one; tests pass fakes.
class MediaPlayerApi {
  public:
    virtual ~MediaPlayerApi() = default;
    // The control's version, "major.minor.build.revision"; empty when its video
    // backend could not be initialised.
    virtual std::string versionInfo() const = 0;
    virtual std::string URL() const = 0;
    // Setting the address opens it when autoStart is on; an empty address
    // closes the current one.
    virtual void setURL(const std::string& url) = 0;
    virtual void play() = 0;  // controls.play: starts or resumes the address
    virtual void stop() = 0;  // controls.stop
    virtual std::string status() const = 0;
    virtual const MediaErrorQueue& Error() const = 0;
};

enum class VideoOutput { Auto, Render, Window, Null };

struct MediaPlayerOptions {
    VideoOutput video = VideoOutput::Auto;
    // "" or "auto": the default device; "null"; "pcm:FILE". The environment
    // variable AEROLUNE_AUDIO_OUTPUT is read when this is empty.
    std::string audio;
    bool fullUi = false;  // uiMode "full": play/stop buttons and a status line
    bool autoStart = true;
    int volume = 50;
    // No progress for this long while connecting or playing is an error.
    int stallTimeoutMs = 15000;
    // Kept of a live stream for pause and rewind, in memory (0: none).
    std::uint64_t keepBytes = 64ull * 1024 * 1024;
};

// The output Auto resolves to on a platform ("xcb", "wayland", ...), given
// whether OpenGL works there and how it renders.
VideoOutput ResolveVideoOutput(const std::string& platform, OpenGl openGl);

// The error line for the user when an address fails: the old control's first
// words ("Cannot open the media" / "The stream broke off"), then a plain
// reason read from libmpv's error code (MPV_ERROR_*) and the address's log
// lines.
std::string FailureText(bool wasPlaying, int mpvError, const std::vector<std::string>& log);

class MpvBackend;
class MpvRenderView;
class X11VideoWindow;

class MediaPlayerControl final : public QWidget, public MediaPlayerApi {
    Q_OBJECT
  public:
    explicit MediaPlayerControl(QWidget* parent = nullptr, MediaPlayerOptions options = {});
    ~MediaPlayerControl() override;

    std::string versionInfo() const override;
    std::string URL() const override { return m_url; }
    void setURL(const std::string& url) override;
    void play() override;
    void stop() override;
    // Pause and rewind on what was kept (nothing without a stream).
    void setPaused(bool paused);
    bool seekTo(double time);
    std::optional<KeptRange> keptRange() const;
    std::string status() const override { return m_status; }
    const MediaErrorQueue& Error() const override { return m_errors; }
    MediaErrorQueue& errorQueue() { return m_errors; }

    PlayState playState() const { return m_state; }
    VideoOutput videoOutput() const { return m_output; }
    // A numeric or text property of the running player (for diagnostics and
    // tests: "time-pos", "video-params/w", ...); empty when unavailable.
    std::string property(const char* name) const;

    // In-place repositioning by the host window: the control takes the given
    // bounds within its parent; the clip rectangle limits the visible part.
    void SetObjectRects(const QRect& position, const QRect& clip);

  Q_SIGNALS:
    // OnPlayStateChange: the state changed; status() already holds its text.
    void PlayStateChange(int newState);
    // OnError: an error has been queued (see Error()).
    void MediaError();

  private:
    void onBackendState(PlayState state, const std::string& statusText);
    void onBackendError(int code, const std::string& description);
    void setState(PlayState state, const std::string& statusText);
    void updateUiLine();
    void startMedia();  // a new address or a new start: its own errors only
    bool showsPicture() const;
    void updatePicture();
    void watchdogTick();

    QTimer* m_watchdog = nullptr;
    QElapsedTimer m_sinceProgress;
    std::string m_progressMark;  // playing time and cache end at the last progress
    bool m_opened = false;       // the current address got past connecting

    MediaPlayerOptions m_options;
    VideoOutput m_output = VideoOutput::Null;
    std::unique_ptr<MpvBackend> m_backend;
    MpvRenderView* m_renderView = nullptr;  // child widget in Render mode
    QWidget* m_videoArea = nullptr;         // what the video window covers in Window mode
    std::unique_ptr<X11VideoWindow> m_videoWindow;
    QLabel* m_uiStatus = nullptr;  // full UI only
    std::string m_url;
    std::string m_status;
    PlayState m_state = PlayState::Undefined;
    MediaErrorQueue m_errors;
};

}  // namespace aerolune::platform
