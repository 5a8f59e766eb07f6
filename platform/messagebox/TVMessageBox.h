// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one seam every message box of the program goes through.
//
// The application installs a handler that shows real modal boxes; without one
// (tools, tests, --non-interactive) the text goes to stderr and the default
// answer is taken. Tests install a recording handler to read the boxes.
// Main thread only.
#pragma once

#include <string>

namespace aerolune::platform {

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgResult { Ok, Cancel, Yes, No };
enum class MsgIcon { None, Information, Warning, Error };

struct MessageBoxRequest {
    std::string title;  // the application title unless a caller gives its own
    std::string text;   // 8-bit program text (UTF-8 or CP1251)
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgResult defaultAnswer = MsgResult::Ok;
};

class MessageBoxHandler {
  public:
    virtual ~MessageBoxHandler() = default;
    virtual MsgResult show(const MessageBoxRequest& request) = 0;
};

// Installs the handler (nullptr restores the stderr handler). Not owned.
void SetMessageBoxHandler(MessageBoxHandler* handler);
MessageBoxHandler* CurrentMessageBoxHandler();

void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

// Shows a box with the application title.
MsgResult ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None, MsgResult defaultAnswer = MsgResult::Ok);

// The stderr handler: prints "title: text", control characters replaced
// (TerminalSafe, line breaks kept), and returns the default answer.
class StderrMessageBoxHandler final : public MessageBoxHandler {
  public:
    MsgResult show(const MessageBoxRequest& request) override;
};

}  // namespace aerolune::platform
