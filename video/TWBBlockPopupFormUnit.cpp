// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/TWBBlockPopupFormUnit.h"

#include <QMenu>
#include <QWidget>

#include "platform/browser/TVWebBrowser.h"

namespace aerolune {

// Hooks the mouse and answers right-button messages over a browser control with the control's own
// menu. MouseHook doubles as the installed flag, so a repeated install or remove does nothing.
platform::MouseHookHandle MouseHook = nullptr;
bool PopupShowing = false;

namespace {

// The web browser control that holds the widget, if any.
platform::WebBrowserControl* browserAt(QWidget* widget) {
    // Climbs the parent chain, because the message may land on a child widget inside the control.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* browser = qobject_cast<platform::WebBrowserControl*>(w)) return browser;
    return nullptr;
}

}  // namespace

void InstallBrowserPopupBlock() {
    if (!MouseHook) MouseHook = platform::SetMouseHook(&MouseHookProc);
}

void RemoveBrowserPopupBlock() {
    if (MouseHook) platform::UnhookMouseHook(MouseHook);
    MouseHook = nullptr;
}

long MouseHookProc(int code, platform::MouseMessage message,
                   const platform::MouseHookStruct& info) {
    using platform::MouseMessage;
    const long next = platform::CallNextMouseHook(MouseHook, code, message, info);
    if (code != platform::kHookActionCode) return next;
    if (message != MouseMessage::RightButtonDown && message != MouseMessage::RightButtonUp)
        return next;
    platform::WebBrowserControl* browser = browserAt(info.widget);
    if (!browser) return next;
    QMenu* menu = browser->PopupMenu();
    // The menu opens on release. exec runs a nested event loop in which this procedure can be
    // entered again, and PopupShowing stops a second menu from opening then.
    if (message == MouseMessage::RightButtonUp && menu && !PopupShowing) {
        PopupShowing = true;
        menu->exec(info.pt);
        PopupShowing = false;
    }
    // Both press and release are swallowed, even when the control has no menu.
    return 1;
}

}  // namespace aerolune
