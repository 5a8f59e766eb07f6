// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/hook/TVMouseHook.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace aerolune::platform {

// Offers a chain of mouse hooks on top of a single Qt event filter installed on the application. A
// mouse event aimed at a widget goes to the newest hook, which decides whether older ones see it
// by calling CallNextMouseHook with its own handle; a nonzero result drops the event. The filter
// is created with the first hook and retired with the last, and a handle is the address of the
// hook's record in the chain.
struct MouseHookRecord {
    MouseHookProc proc;
};

namespace {

MouseMessage messageOf(const QMouseEvent& event) {
    // A double click counts as a press, so the second click of a quick pair reaches the hooks as
    // another button-down message.
    const bool down = event.type() != QEvent::MouseButtonRelease;
    switch (event.button()) {
        case Qt::LeftButton:
            return down ? MouseMessage::LeftButtonDown : MouseMessage::LeftButtonUp;
        case Qt::RightButton:
            return down ? MouseMessage::RightButtonDown : MouseMessage::RightButtonUp;
        case Qt::MiddleButton:
            return down ? MouseMessage::MiddleButtonDown : MouseMessage::MiddleButtonUp;
        default:
            return MouseMessage::OtherButton;
    }
}

class HookFilter final : public QObject {
  public:
    // Newest first.
    std::vector<std::unique_ptr<MouseHookRecord>> chain;

    // Sees the objects of the browser engine too, which are built without RTTI:
    // the sanitizer's vptr check cannot tell their type and is off here.
#if defined(__clang__) || defined(__GNUC__)
    __attribute__((no_sanitize("vptr")))
#endif
    bool
    eventFilter(QObject* watched, QEvent* event) override {
        // Passing over non-widgets keeps hooks from running twice for one click and makes the cast
        // to QWidget below valid.
        if (!watched->isWidgetType()) return false;  // the window's copy of the event
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const MouseMessage message =
                    event->type() == QEvent::MouseMove ? MouseMessage::Move : messageOf(*mouse);
                const bool dropped = dispatch(message, mouse->globalPosition().toPoint(),
                                              static_cast<QWidget*>(watched));
                // Qt sends the context menu as a separate event, so the verdict on the latest
                // right-button event is remembered for it. Moves leave the verdict alone, since
                // they can fall between the click and the menu; another button clears it.
                const bool right = message == MouseMessage::RightButtonDown ||
                                   message == MouseMessage::RightButtonUp;
                if (right)
                    m_dropContextMenu = dropped;
                else if (message != MouseMessage::Move)
                    m_dropContextMenu = false;
                return dropped;
            }
            case QEvent::ContextMenu: {
                auto* menu = static_cast<QContextMenuEvent*>(event);
                // A menu opened from the keyboard passes through. The verdict is used up by one
                // menu, so it cannot swallow a later one.
                if (menu->reason() != QContextMenuEvent::Mouse || !m_dropContextMenu) return false;
                m_dropContextMenu = false;
                return true;
            }
            default:
                return false;
        }
    }

  private:
    bool dispatch(MouseMessage message, QPoint point, QWidget* widget) {
        if (chain.empty()) return false;
        const MouseHookStruct info{point, widget};
        // Copy: the procedure may remove its own hook while it runs.
        MouseHookProc head = chain.front()->proc;
        // Just the newest hook is called here. The info struct lives on this stack frame, so a
        // hook must not keep a reference to it after returning.
        return head(kHookActionCode, message, info) != 0;
    }

    bool m_dropContextMenu = false;
};

// The filter is a child of the application object and dies with it. QPointer then turns null, so
// later calls see no filter instead of a dangling pointer.
QPointer<HookFilter>& filterInstance() {
    static QPointer<HookFilter> filter;
    return filter;
}

}  // namespace

MouseHookHandle SetMouseHook(MouseHookProc proc) {
    if (!qApp || !proc) return nullptr;
    QPointer<HookFilter>& filter = filterInstance();
    if (!filter) {
        filter = new HookFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
    // Records are held by unique_ptr so that their addresses, which serve as handles, survive when
    // the vector shifts or grows.
    filter->chain.insert(filter->chain.begin(),
                         std::make_unique<MouseHookRecord>(MouseHookRecord{std::move(proc)}));
    return filter->chain.front().get();
}

long CallNextMouseHook(MouseHookHandle hook, int code, MouseMessage message,
                       const MouseHookStruct& info) {
    HookFilter* filter = filterInstance();
    if (!filter) return 0;
    auto& chain = filter->chain;
    auto it = std::find_if(chain.begin(), chain.end(),
                           [hook](const auto& record) { return record.get() == hook; });
    // Steps to the next older hook: with C, B, A installed in the order A, B, C, the handle of C
    // leads to B, and the handle of A gives 0. An unknown handle also gives 0, as when a hook
    // removes itself before passing the message on.
    if (it == chain.end() || ++it == chain.end()) return 0;
    // Copy: the next procedure may remove itself while it runs.
    MouseHookProc next = (*it)->proc;
    return next(code, message, info);
}

bool UnhookMouseHook(MouseHookHandle hook) {
    HookFilter* filter = filterInstance();
    if (!filter || !hook) return false;
    auto& chain = filter->chain;
    // The handle is compared as an address and not dereferenced, so one whose record is already
    // gone simply fails to match.
    auto it = std::find_if(chain.begin(), chain.end(),
                           [hook](const auto& record) { return record.get() == hook; });
    if (it == chain.end()) return false;
    chain.erase(it);
    if (chain.empty()) {
        qApp->removeEventFilter(filter);
        // This may run from a hook called inside eventFilter, which still writes a member after
        // the hook returns, so deletion waits for the event loop. The shared pointer is cleared at
        // once so that a new SetMouseHook builds a fresh filter rather than joining the dying one.
        filter->deleteLater();
        filterInstance() = nullptr;
    }
    return true;
}

}  // namespace aerolune::platform
