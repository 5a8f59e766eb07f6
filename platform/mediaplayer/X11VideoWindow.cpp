// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mediaplayer/X11VideoWindow.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QRectF>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace aerolune::platform {

namespace {

// Null without an application object, and also when Qt runs on a platform other than X11, such as
// Wayland. Callers have to check for it.
xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// X11 sizes are at least 1x1.
std::uint32_t side(int value) {
    return static_cast<std::uint32_t>(std::max(value, 1));
}

}  // namespace

X11VideoWindow::X11VideoWindow(QWidget* area) : m_area(area) {
    auto* c = qtConnection();
    // Every early return leaves m_connection null and m_video 0, so ok() is false, no event filter
    // is installed, and update() and the destructor return at once.
    if (!c || xcb_connection_has_error(c)) return;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen) return;
    m_connection = c;
    m_root = screen->root;
    // Until the area is in a shown window, the windows wait unmapped at the root.
    const std::uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT;
    // xcb reads the values in the order of the mask bits: background, border, override-redirect.
    // The 1 keeps the window manager from managing the outer window while it is a child of the
    // root.
    const std::uint32_t values[] = {screen->black_pixel, screen->black_pixel, 1};
    m_outer = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_outer, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, mask, values);
    m_video = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_video, m_outer, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, mask, values);
    xcb_map_window(c, m_video);  // shown whenever the outer window is
    m_parent = m_root;
    // xcb only buffers requests. Flushing sends the creation to the server before videoWindow()
    // gives the id to anyone else.
    flush();
    // This order matters: watchAncestors() clears m_topWindow, and update() then finds the
    // top-level's window handle and puts the filter on it again.
    watchAncestors();
    update();
}

X11VideoWindow::~X11VideoWindow() {
    if (!m_connection) return;
    auto* c = static_cast<xcb_connection_t*>(m_connection);
    // Compares the pointers without using the stored one: once the application object is gone, Qt
    // has closed the connection and m_connection points at nothing.
    if (qtConnection() == c) {           // the display connection is still there
        xcb_destroy_window(c, m_outer);  // and the video window in it
        flush();
    }
}

// Rebuilds the filters from nothing, since after a reparent the old chain may share no widget with
// the new one. The entries are QPointers, so widgets deleted meanwhile read as null and are
// skipped.
void X11VideoWindow::watchAncestors() {
    for (const auto& w : m_watched)
        if (w) w->removeEventFilter(this);
    m_watched.clear();
    if (m_topWindow) m_topWindow->removeEventFilter(this);
    m_topWindow = nullptr;
    for (QWidget* w = m_area; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched.append(w);
        // Stops at the first window, the same widget that window() gives update(). A dialog's
        // parentWidget() leads on to its owner, whose moves don't change the place inside the
        // dialog.
        if (w->isWindow()) break;
    }
}

bool X11VideoWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::PlatformSurface:
            // Qt destroys the top-level's X window (and with it every child
            // window) when it re-creates it, e.g. for the first OpenGL widget
            // in it: move out first, come back once the new one exists.
            if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
                setParentWindow(m_root);
            break;
        case QEvent::ParentAboutToChange:
            // The old top-level's X window may be destroyed with its children:
            // wait at the root until the new parent is known.
            setParentWindow(m_root);
            break;
        case QEvent::ParentChange:
            watchAncestors();
            update();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        // A new X window id for the top-level arrives here, and update() moves the outer window
        // from the root into it.
        case QEvent::WinIdChange:
            update();
            break;
        default:
            break;
    }
    // The event is only observed: the base class returns false, so it still reaches its widget.
    return QObject::eventFilter(watched, event);
}

void X11VideoWindow::setParentWindow(std::uint32_t parent) {
    if (!m_connection || parent == m_parent) return;
    auto* c = static_cast<xcb_connection_t*>(m_connection);
    // X11 maps a window again after reparenting it if it was mapped before. Unmapping first keeps
    // it from showing under the new parent before update() has placed it.
    if (m_mapped) xcb_unmap_window(c, m_outer);
    m_mapped = false;
    xcb_reparent_window(c, m_outer, parent, 0, 0);
    m_parent = parent;
    // The reparent put the window at 0,0, so the cached rectangle no longer holds and the next
    // update() must send it again. m_videoRect stays valid, as the video window keeps its place
    // inside the outer one.
    m_outerRect = {};
    flush();
}

void X11VideoWindow::update() {
    if (!m_connection || !m_area) return;
    auto* c = static_cast<xcb_connection_t*>(m_connection);
    QWidget* top = m_area->window();
    // The handle may be null before the top-level has a window, and differs after a move to
    // another top-level. The filter follows it, because PlatformSurface events go to the QWindow.
    if (QWindow* handle = top->windowHandle(); handle != m_topWindow) {
        if (m_topWindow) m_topWindow->removeEventFilter(this);
        m_topWindow = handle;
        if (handle) handle->installEventFilter(this);
    }
    // internalWinId() only reads the id, where winId() would create a native window as a side
    // effect.
    const bool shown = m_area->isVisible() && top->testAttribute(Qt::WA_WState_Created) &&
                       top->internalWinId() != 0;
    if (shown) setParentWindow(static_cast<std::uint32_t>(top->internalWinId()));

    // The area in the top-level's coordinates, and the part of it its
    // ancestors (and their masks) leave visible.
    QRect area(m_area->mapTo(top, QPoint(0, 0)), m_area->size());
    QRect visible = area;
    for (QWidget* w = m_area; w; w = w->parentWidget()) {
        const QPoint at = w->mapTo(top, QPoint(0, 0));
        QRect bounds(at, w->size());
        // An empty mask means no mask. Masks are in the widget's own coordinates, hence the shift,
        // and only their bounding rectangle counts: a round mask clips like a square.
        if (!w->mask().isEmpty()) bounds &= w->mask().boundingRect().translated(at);
        visible &= bounds;
        if (w == top) break;
    }
    // X11 counts device pixels.
    const qreal ratio = top->devicePixelRatioF();
    const auto pixels = [ratio](const QRect& r) {
        return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toRect();
    };
    area = pixels(area);
    visible = pixels(visible);
    // The outer window is never mapped at the root, where it would lie loose on the desktop.
    const bool map = shown && !visible.isEmpty() && m_parent != m_root;
    if (map) {
        if (visible != m_outerRect) {
            const std::uint32_t geometry[] = {static_cast<std::uint32_t>(visible.x()),
                                              static_cast<std::uint32_t>(visible.y()),
                                              side(visible.width()), side(visible.height())};
            xcb_configure_window(c, m_outer,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                     XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                 geometry);
            m_outerRect = visible;
        }
        // The video window keeps the full size and is shifted by what is cut off. An area at
        // 10,-20 of 300x200 with its top 20 rows hidden gives visible 10,0 300x180 and inner 0,-20
        // 300x200.
        const QRect inner(area.topLeft() - visible.topLeft(), area.size());
        if (inner != m_videoRect) {
            // Negative offsets survive the cast: the server reads the low 16 bits as a signed
            // number, so -20 arrives as -20.
            const std::uint32_t geometry[] = {static_cast<std::uint32_t>(inner.x()),
                                              static_cast<std::uint32_t>(inner.y()),
                                              side(inner.width()), side(inner.height())};
            xcb_configure_window(c, m_video,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                     XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                 geometry);
            m_videoRect = inner;
        }
        // Raised only when it is about to appear, which puts it above the sibling X windows that
        // exist by then.
        if (!m_mapped) {
            const std::uint32_t above[] = {XCB_STACK_MODE_ABOVE};
            xcb_configure_window(c, m_outer, XCB_CONFIG_WINDOW_STACK_MODE, above);
            xcb_map_window(c, m_outer);
            m_mapped = true;
        }
    } else if (m_mapped) {
        xcb_unmap_window(c, m_outer);
        m_mapped = false;
    }
    flush();
}

void X11VideoWindow::flush() {
    if (m_connection) xcb_flush(static_cast<xcb_connection_t*>(m_connection));
}

}  // namespace aerolune::platform
