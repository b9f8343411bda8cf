#pragma once
// The program's two sounds, "richtig" and "falsch", and the switch that silences them.
//
// The sounds are WAVE images carried in the program's resources (":/assets/sounds/<NAME>.wav").
// playWave finds one by name in any letter case, decodes it with libsndfile and plays it through
// Qt Multimedia on the default audio output. Playback is asynchronous and the newest sound wins:
// starting one stops the one still playing; otherwise every sound plays to its end. Nothing here
// ever reports a failure: no audio device, an unknown name or the switch off are all silence.
// Call only on the GUI thread, while a QCoreApplication exists.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// The sound switch: on at every start; the options dialog changes it.
bool soundOn();
void setSoundOn(bool on);

// Plays the sound resource `name` ("richtig", "falsch") once and returns at once. Silent while
// the switch is off, for a name without a resource and without an audio device.
void playWave(std::string_view name);

// True from a playWave that reached the audio device until that sound has played out (or was
// stopped by a newer one that has played out in turn).
bool wavePlaying();

// A decoded sound: interleaved 16-bit samples.
struct Wave {
    std::string name; // the resource's own name, e.g. "RICHTIG"
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const {
        return channels > 0 ? std::int64_t(samples.size()) / channels : 0;
    }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

// The names of the sound resources the program carries, e.g. {"FALSCH", "RICHTIG"}.
std::vector<std::string> waveNames();

// Finds the resource `name` in any letter case and decodes it; nullopt when there is no such
// resource or its data is not a sound libsndfile can read.
std::optional<Wave> loadWave(std::string_view name);

// Decodes a whole sound file image held in memory; nullopt for data libsndfile cannot read, for
// more than 8 channels and for more than ten minutes of sound.
std::optional<Wave> decodeWave(const void* data, std::size_t size);

// Where playWave hands the decoded sound. Empty (the default) means the program's player on the
// audio device; a test puts a recorder here to see what would be heard.
using WaveOutput = std::function<void(const Wave&)>;
void setWaveOutput(WaveOutput output);

} // namespace numerilo
