// The libmpv implementation of the audio layer.
//
// One mpv handle per stream, created paused with youtube-dl hooks off; the
// stream's own event thread drains mpv's events (the handle's wakeup is only
// used to end that thread), keeps a snapshot of what the engine asks about
// (metadata, cache state, end of file) and runs the stream's sync callbacks.
// StreamCreateURL blocks the calling thread until the stream is loaded and
// its audio format is known, or it failed. The wrapper owns every handle;
// StreamFree stops the event thread before destroying the handle.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/TVAudioBackend.h"

namespace aerolune::platform {

struct MpvBackendOptions {
    // https streams are verified against the system's certificate authorities,
    // plus this PEM file when given.
    std::string tlsCaFile;
};

std::shared_ptr<AudioBackend> CreateMpvAudioBackend(const AudioOutput& output,
                                                    const MpvBackendOptions& options = {});

}  // namespace aerolune::platform
