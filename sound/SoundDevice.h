// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound module (numerilo-sound.so: the WAVE decoder on libsndfile and the player on Qt
// Multimedia) offers the program. The program reaches it through SoundPlayer, which loads the
// module when a sound is first needed.

#include "sound/WaveDecoder.h"

#include <string_view>

namespace numerilo {

class SoundDevice {
public:
    // The sound resource `name` in any letter case, decoded once and kept; nullptr for a name
    // without a resource or a resource that does not decode. Safe from any thread.
    virtual const Wave* wave(std::string_view name) = 0;
    // Decodes every sound resource ahead of its first use. Safe from any thread.
    virtual void decodeAll() = 0;
    // Opens the default audio output ahead of the first sound (GUI thread).
    virtual void openOutput() = 0;
    // Plays the sound on the default audio output; the newest sound wins (GUI thread).
    virtual void play(const Wave& wave) = 0;
    // True from a play that reached the audio device until that sound has played out.
    virtual bool playing() const = 0;

protected:
    ~SoundDevice() = default;
};

// The module's entry point: the module's device, or nullptr when the module was built for
// another interface version than the caller's.
constexpr int kSoundDeviceInterface = 1;
using SoundDeviceEntry = SoundDevice* (*)(int interfaceVersion);
constexpr char kSoundDeviceEntryName[] = "numeriloSoundDevice";

} // namespace numerilo
