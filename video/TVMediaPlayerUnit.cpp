// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video/TVMediaPlayerUnit.h"

#include "core/TVCommonUnit.h"

namespace aerolune {

// Wraps a media player control behind a version check: Attach reads the version, and Play and Stop
// do nothing unless it was high enough. The position of the dot counts from one, so "12.0" gives 3
// and the first two characters become 12; a missing or leading dot gives 0.
std::int32_t MajorVersionOf(const std::string& versionText) {
    const std::size_t dot = TextPos(versionText, ".");
    if (dot <= 1) return 0;
    return DigitsToInt(SubText(versionText, 0, static_cast<long long>(dot) - 1));
}

void TVMediaPlayer::Attach(platform::MediaPlayerApi* control) {
    Player = control;
    // Reset first, so attaching null also clears what an earlier control left behind.
    MajorVersion = 0;
    Usable = false;
    if (!Player) return;
    MajorVersion = MajorVersionOf(Player->versionInfo());
    Usable = MajorVersion >= kMinimumPlayerMajorVersion;
}

void TVMediaPlayer::Play() {
    // Attach sets Usable only for a non-null control, so this test also guards the pointer.
    if (!Usable) return;
    Player->setURL(Url);
    Player->play();
}

void TVMediaPlayer::Stop() {
    if (!Usable) return;
    Player->stop();
}

}  // namespace aerolune
