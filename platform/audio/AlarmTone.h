// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm's built-in tone and its player. The tone is made by the
// program's own build (AlarmToneMaker.cpp) and kept in the program: it plays
// with no network and no file from outside. The player is a libmpv handle of
// its own on the radio's output (a file output gets a file of its own beside
// the radio's, FILE.tone.wav), looping the tone at a volume of its own, so
// it can rise while the radio's engine stays silent. UI thread (any one
// thread).
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/TVAudioBackend.h"

namespace aerolune::platform {

// The tone as a WAV file.
std::string_view AlarmToneWav();

class AlarmTonePlayer {
  public:
    explicit AlarmTonePlayer(AudioOutput output);
    ~AlarmTonePlayer();
    AlarmTonePlayer(const AlarmTonePlayer&) = delete;
    AlarmTonePlayer& operator=(const AlarmTonePlayer&) = delete;

    // Starts looping the tone at the volume (0..100); false when libmpv
    // cannot play it.
    bool Start(int volume);
    void SetVolume(int volume);
    void Stop();
    bool Playing() const;

  private:
    struct State;
    AudioOutput m_output;
    std::unique_ptr<State> m_state;
};

}  // namespace aerolune::platform
