// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TVMediaPlayer: drives the TV tab's media player control. It reads the
// control's version once (Attach) and plays or stops one stream address.
// Not owning the control. UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/mediaplayer/TVMediaPlayerControl.h"

namespace aerolune {

// The oldest control version that can play the TV channels.
inline constexpr std::int32_t kMinimumPlayerMajorVersion = 9;

class TVMediaPlayer {
  public:
    platform::MediaPlayerApi* Player = nullptr;
    std::string Url;
    std::int32_t MajorVersion = 0;
    bool Usable = false;

    // Remembers the control and settles MajorVersion and Usable from its
    // versionInfo (the digits before the first ".").
    void Attach(platform::MediaPlayerApi* control);
    // Loads Url into the control and plays it; nothing while not Usable.
    void Play();
    // Stops the control; nothing while not Usable.
    void Stop();
};

// The major version of a dotted version text; 0 when there is none.
std::int32_t MajorVersionOf(const std::string& versionText);

}  // namespace aerolune
