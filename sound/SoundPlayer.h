// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two sounds, "richtig" and "falsch", silenced by the sound switch.
//
// SoundPlayer::playWave finds a sound by name in any letter case (see WaveDecoder), decodes it once
// and plays it through Qt Multimedia on the default audio output. Playback is asynchronous and the
// newest sound wins: starting one stops the one still playing; otherwise every sound plays to its
// end. Nothing here ever reports a failure: no audio device, an unknown name, the switch off or a
// missing sound module are all silence. Call only on the GUI thread, while a QCoreApplication
// exists.
//
// Decoder and audio output live in the sound module (see SoundDevice), loaded once per process at
// the first sound or, earlier and in the background, by SoundPlayer::prepare.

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

    // Loads the sound module and decodes the sounds in the background, then opens the audio
    // output, so that the first sound starts at once. Does nothing while the switch is off or
    // once done.
    void prepare();
    // Calls prepare at the first key or mouse button pressed anywhere in the application: a
    // sound follows only what a user does, so until then nothing of it is loaded. The player
    // must outlive the application object.
    void prepareAtFirstInput();

    // Plays the sound resource `name` ("richtig", "falsch") once and returns at once. Silent
    // while the switch is off, for a name without a resource and without an audio device.
    void playWave(std::string_view name) const;
    // Plays one of the program's two sounds, as playWave(soundName(sound)) does.
    void play(Sound sound) const;

private:
    const SoundSwitch& switch_;
};

// True from a playWave that reached the audio device until that sound has played out (or was
// stopped by a newer one that has played out in turn).
bool wavePlaying();

// The end of a program that may have played sounds: call from main with its exit status once
// the application object is gone and everything of the program is done. While the audio output
// has never been opened it returns the status, for main to return. Once it was opened, the
// process ends here with that status (the standard streams flushed) and without the static
// clean-up of the libraries: Qt Multimedia 6.4 closes its connections to the PulseAudio server
// in that clean-up without holding the lock of their main loops, while those loops' threads
// still run, and PulseAudio's main loop then aborts the process now and then (an assertion on
// its I/O events). The sound's own objects are gone long before, when the event loop ended.
int endAfterSound(int status);

// Where playWave hands the decoded sound. Empty (the default) means the program's player on the
// audio device; a test puts a recorder here to see what would be heard.
using WaveOutput = std::function<void(const Wave&)>;
void setWaveOutput(WaveOutput output);

} // namespace numerilo
