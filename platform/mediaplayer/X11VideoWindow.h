// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window mpv's own X11 output draws into, without making any Qt widget
// native: a plain X11 child window of the top-level window, created on Qt's
// display connection and kept over a widget (placed, sized, clipped to what
// of the widget is visible, mapped only while the widget is visible).
//
// Two windows: an outer one covering the visible part of the widget, and the
// video window inside it at the widget's full size, so a partly visible
// widget clips the picture instead of squeezing it. Both have a black
// background: with no picture in them (mpv's own window gone) they are black.
//
// Qt never sees these windows, so widgets that create native windows of their
// own (the browser engine's view) are unaffected. All calls on the UI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>

class QWidget;
class QWindow;

namespace aerolune::platform {

class X11VideoWindow final : public QObject {
  public:
    // area: the widget the picture covers. Fails (ok() false) without an X11
    // display connection.
    explicit X11VideoWindow(QWidget* area);
    // Destroys the windows: whoever draws into them must be done by then.
    ~X11VideoWindow() override;
    X11VideoWindow(const X11VideoWindow&) = delete;
    X11VideoWindow& operator=(const X11VideoWindow&) = delete;

    bool ok() const { return m_video != 0; }
    std::uint32_t videoWindow() const { return m_video; }  // the id to draw into
    // Places the windows over the area now (also done on every move, resize,
    // show and hide of the area and its ancestors).
    void update();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watchAncestors();
    void setParentWindow(std::uint32_t parent);
    void flush();

    void* m_connection = nullptr;  // xcb_connection_t, owned by Qt
    std::uint32_t m_root = 0;
    std::uint32_t m_outer = 0;
    std::uint32_t m_video = 0;
    std::uint32_t m_parent = 0;  // the X window the outer one is a child of
    QPointer<QWidget> m_area;
    QList<QPointer<QWidget>> m_watched;
    QPointer<QWindow> m_topWindow;  // the top-level's window, watched for its end
    bool m_mapped = false;
    QRect m_outerRect, m_videoRect;  // as last sent to the server
};

}  // namespace aerolune::platform
