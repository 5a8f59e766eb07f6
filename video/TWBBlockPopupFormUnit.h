// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the browser engine's own context menu off the trailer page: a mouse
// hook swallows right-button messages aimed at any web browser control of the
// program and shows the control's own pop-up menu instead, when it has one.
//
// Install once after the QApplication exists, before the main window;
// remove at the end of the program. UI thread only.
#pragma once

#include "platform/hook/TVMouseHook.h"

namespace aerolune {

// Unit start-up and shut-down.
void InstallBrowserPopupBlock();
void RemoveBrowserPopupBlock();

// The hook procedure.
long MouseHookProc(int code, platform::MouseMessage message, const platform::MouseHookStruct& info);

extern platform::MouseHookHandle MouseHook;
extern bool PopupShowing;

}  // namespace aerolune
