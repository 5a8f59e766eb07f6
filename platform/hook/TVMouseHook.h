// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The UI thread's mouse hook: a chain of hook procedures that sees every mouse
// message of the application before the widget under the cursor does, and
// can drop it.
//
// One application-wide event filter feeds the chain; the newest hook is
// called first and passes the message on with CallNextMouseHook. A non-zero
// result drops the message. When a right-button message is dropped, the
// context-menu request that the toolkit derives from that click is dropped
// with it, as the old platform never generated one for a swallowed click.
//
// Threads: install, call and remove on the UI thread only (needs a
// QApplication).
#pragma once

#include <QPoint>
#include <functional>

class QWidget;

namespace aerolune::platform {

enum class MouseMessage {
    Move,
    LeftButtonDown,
    LeftButtonUp,
    RightButtonDown,
    RightButtonUp,
    MiddleButtonDown,
    MiddleButtonUp,
    OtherButton,
};

// The hook structure: the cursor's screen point and the widget that the
// message is for (the one under the cursor, or the one holding the mouse).
struct MouseHookStruct {
    QPoint pt;
    QWidget* widget = nullptr;
};

// The hook code of a message that the procedure may act on.
inline constexpr int kHookActionCode = 0;

struct MouseHookRecord;
using MouseHookHandle = MouseHookRecord*;
using MouseHookProc =
    std::function<long(int code, MouseMessage message, const MouseHookStruct& info)>;

// Installs proc at the head of the chain; nullptr when there is no application.
MouseHookHandle SetMouseHook(MouseHookProc proc);
// Calls the hook after `hook` in the chain; 0 at the end of the chain.
long CallNextMouseHook(MouseHookHandle hook, int code, MouseMessage message,
                       const MouseHookStruct& info);
// Removes the hook; false when it is not installed.
bool UnhookMouseHook(MouseHookHandle hook);

}  // namespace aerolune::platform
