// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound module (numerilo-sound.so: the client of the desktop's sound server) offers the
// program. The program reaches it through SoundPlayer, which loads the module when a sound is
// first needed.
//
// The module keeps one connection to the sound server, served by a thread of its own, and hands
// the decoded sounds to the server once per connection; a sound is then only a short request
// naming it, played by the server. No call waits for the server.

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
    // Starts connecting to the sound server, unless connected or connecting,
    // or an attempt failed a short while ago; once connected, the decoded sounds are handed to
    // the server. Returns at once; safe from any thread.
    virtual void connect() = 0;
    // Plays one of the sounds wave() returned; the newest sound wins. Returns at once: without
    // a connection it connects first and plays when connected, unless that takes so long that
    // the sound would no longer fit what it answers. Safe from any thread.
    virtual void play(const Wave& wave) = 0;
    // True from a play until the server has played that sound out (or the sound was given up).
    virtual bool playing() const = 0;
    // True while connected to the sound server.
    virtual bool connected() const = 0;
    // How many sounds the server has started since the module was loaded.
    virtual int started() const = 0;
    // Stops the sound, closes the connection and ends the module's thread; no sound after this.
    // Called once at the program's end, before main returns.
    virtual void close() = 0;

protected:
    ~SoundDevice() = default;
};

// The module's entry point: the module's device, or nullptr when the module was built for
// another interface version than the caller's.
constexpr int kSoundDeviceInterface = 2;
using SoundDeviceEntry = SoundDevice* (*)(int interfaceVersion);
constexpr char kSoundDeviceEntryName[] = "numeriloSoundDevice";

} // namespace numerilo
