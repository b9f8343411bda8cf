// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sound images: WAVE files carried in the resources
// (":/assets/sounds/<NAME>.wav"), found by name in any letter case and decoded into 16-bit
// samples by a reader of the few WAVE encodings our sounds use: PCM of 8 or 16 bits and
// Microsoft's 4-bit ADPCM.
//
// "richtig", "Richtig" and "RICHTIG" all name the resource RICHTIG. Only the letters A-Z fold;
// every other byte must match exactly, so a name with a file extension or blanks finds nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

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

// True when a and b are the same name apart from the letter case of A-Z.
bool sameSoundName(std::string_view a, std::string_view b);

// The index of the first of names that is the same sound name as name; nullopt when none is, and
// always for an empty name.
std::optional<std::size_t> findSoundName(std::span<const std::string> names, std::string_view name);

// The names of the sound resources the program carries, e.g. {"FALSCH", "RICHTIG"}.
std::vector<std::string> waveNames();

// Finds the resource `name` in any letter case and decodes it; nullopt when there is no such
// resource or its data is not a sound decodeWave can read.
std::optional<Wave> loadWave(std::string_view name);

// Decodes a whole WAVE image held in memory (PCM, 8 bit unsigned or 16 bit signed; Microsoft
// ADPCM, 4 bit); nullopt for any other data or encoding, for more than 8 channels and for more
// than ten minutes of sound. A cut-off image yields the whole frames it holds; nothing is read
// beyond size.
std::optional<Wave> decodeWave(const void* data, std::size_t size);

} // namespace numerilo
