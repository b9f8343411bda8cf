// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two sounds, "richtig" and "falsch", silenced by the sound switch.
//
// SoundPlayer::playWave finds a sound by name in any letter case (see WaveDecoder) and has the
// desktop's sound server play it. Playback is asynchronous and the newest sound wins: starting
// one stops the one still playing; otherwise every sound plays to its end. No call waits for the
// server: the sound module is loaded and the sounds decoded at once (the module brings no
// library along), the server is connected in the background, and a sound asked for meanwhile
// plays once that is done (or is dropped if that takes too long).
// Nothing here ever reports a failure: no sound server, an unknown name, the switch off or a
// missing sound module are all silence. Call only on the GUI thread.
//
// The sound module (see SoundDevice) is loaded once per process, at the first sound or, earlier,
// by SoundPlayer::prepare.

#include "common/Sound.h"
#include "sound/SoundSwitch.h"
#include "sound/WaveDecoder.h"

#include <functional>
#include <string_view>

namespace numerilo {

class SoundPlayer {
public:
    // Plays while soundSwitch is on; soundSwitch must outlive the player.
    explicit SoundPlayer(const SoundSwitch& soundSwitch) : switch_(soundSwitch) {}
    // Closes the connection to the sound server: the end of the program's sounds, before main
    // returns. A sound already playing plays out in the server.
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads the sound module, decodes the sounds and starts connecting to the sound server, so
    // that the first sound starts at once. Does nothing while the switch is off or once done.
    void prepare();
    // Calls prepare at the first key or mouse button pressed anywhere in the application: a
    // sound follows only what a user does, so until then nothing of it is loaded. Needs a
    // QCoreApplication.
    void prepareAtFirstInput();

    // Plays the sound resource `name` ("richtig", "falsch") once and returns at once. Silent
    // while the switch is off, for a name without a resource and without a sound server.
    void playWave(std::string_view name) const;
    // Plays one of the program's two sounds, as playWave(soundName(sound)) does.
    void play(Sound sound) const;

private:
    const SoundSwitch& switch_;
};

// True from a playWave until the sound server has played that sound out (or stopped it for a
// newer one that has played out in turn), and while a sound waits for the connection; false
// once a sound is given up.
bool wavePlaying();

// True while the sound module is connected to a sound server.
bool soundServerConnected();

// How many sounds the sound server has started for this process.
int soundsStarted();

// Where playWave hands the decoded sound. Empty (the default) means the sound server; a test puts
// a recorder here to see what would be heard.
using WaveOutput = std::function<void(const Wave&)>;
void setWaveOutput(WaveOutput output);

} // namespace numerilo
