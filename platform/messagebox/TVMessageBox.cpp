// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messagebox/TVMessageBox.h"

#include <cstdio>

#include "core/TVTerminalText.h"

namespace aerolune::platform {

namespace {
StderrMessageBoxHandler g_stderrHandler;
MessageBoxHandler* g_handler = nullptr;
std::string g_title = "Aerolune";
}  // namespace

MsgResult StderrMessageBoxHandler::show(const MessageBoxRequest& request) {
    // Texts from outside must not drive the terminal. A pipe or a file is no
    // exception: logs are read on terminals later (tail, cat, less -R).
    std::fprintf(stderr, "%s: %s\n", TerminalSafe(request.title).c_str(),
                 TerminalSafe(request.text, true).c_str());
    std::fflush(stderr);
    return request.defaultAnswer;
}

void SetMessageBoxHandler(MessageBoxHandler* handler) {
    g_handler = handler;
}

MessageBoxHandler* CurrentMessageBoxHandler() {
    return g_handler ? g_handler : &g_stderrHandler;
}

void SetApplicationTitle(const std::string& title) {
    g_title = title;
}

const std::string& ApplicationTitle() {
    return g_title;
}

MsgResult ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon,
                      MsgResult defaultAnswer) {
    return CurrentMessageBoxHandler()->show({g_title, text, buttons, icon, defaultAnswer});
}

}  // namespace aerolune::platform
