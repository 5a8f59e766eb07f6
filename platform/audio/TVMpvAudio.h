// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The libmpv implementation of the audio layer.
//
// One mpv handle per stream, created paused with youtube-dl hooks off. The
// backend's one event pump thread (platform/mpv) drains every stream's events
// when its wakeup fires, keeps a snapshot of what the engine asks about
// (metadata, cache state, end of file) and runs the stream's sync callbacks.
// StreamCreateURL blocks the calling thread until the stream is loaded and
// its audio format is known, or it failed. The wrapper owns every handle;
// StreamFree takes the stream off the pump before destroying the handle.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/TVAudioBackend.h"
#include "platform/net/LocalAddress.h"

namespace aerolune::platform {

struct MpvBackendOptions {
    // https streams are verified against the system's certificate authorities,
    // plus this PEM file when given.
    std::string tlsCaFile;
    // Which addresses count as local for the redirect rule of the stream
    // reader (IsLocalAddress when empty; tests stand a loopback address in
    // for a public one).
    LocalAddressCheck isLocalAddress;
};

std::shared_ptr<AudioBackend> CreateMpvAudioBackend(const AudioOutput& output,
                                                    const MpvBackendOptions& options = {});

}  // namespace aerolune::platform
