// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The message-box handler that shows real modal boxes (QMessageBox) with the
// application title. Installed by the main routine for interactive runs.
#pragma once

#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

class QtMessageBoxHandler final : public platform::MessageBoxHandler {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest& request) override;
};

}  // namespace aerolune
