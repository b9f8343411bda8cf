// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundPlayer.h"

#include "desktop/FirstInput.h"
#include "desktop/ModuleLoader.h"
#include "sound/SoundDevice.h"

#include <QCoreApplication>

#include <cstdio>

namespace numerilo {

namespace {

WaveOutput waveOutput;

bool loadTried = false;
SoundDevice* moduleDevice = nullptr; // set once by the load
bool closed = false;

// The sound module's device, loaded and its sounds decoded at the first call; nullptr without
// the module (silence) and once the sounds are closed. The module brings no library along, so
// loading it takes about a millisecond.
SoundDevice* loadDevice() {
    if (closed)
        return nullptr;
    if (!loadTried) {
        loadTried = true;
        QString error;
        const auto entry = reinterpret_cast<SoundDeviceEntry>(
            moduleEntry(QStringLiteral("numerilo-sound"), kSoundDeviceEntryName, &error));
        SoundDevice* device = entry ? entry(kSoundDeviceInterface) : nullptr;
        if (!device) {
            std::fprintf(stderr, "numerilo: no sound: %s\n",
                         entry ? "numerilo-sound.so does not fit this program" : qPrintable(error));
            return nullptr;
        }
        device->decodeAll();
        moduleDevice = device;
    }
    return moduleDevice;
}

// The device once loaded; nullptr before, without the module and once closed.
SoundDevice* loadedDevice() {
    return closed ? nullptr : moduleDevice;
}

} // namespace

SoundPlayer::~SoundPlayer() {
    if (moduleDevice && !closed)
        moduleDevice->close();
    closed = true;
}

void SoundPlayer::prepare() {
    if (!switch_.isOn())
        return;
    if (SoundDevice* device = loadDevice())
        device->connect();
}

void SoundPlayer::prepareAtFirstInput() {
    if (auto* app = QCoreApplication::instance())
        runAtFirstInput(*app, [this] { prepare(); });
}

void SoundPlayer::playWave(std::string_view name) const {
    if (!switch_.isOn())
        return;
    SoundDevice* device = loadDevice();
    const Wave* wave = device ? device->wave(name) : nullptr;
    if (!wave)
        return;
    if (waveOutput)
        waveOutput(*wave);
    else
        device->play(*wave);
}

void SoundPlayer::play(Sound sound) const {
    playWave(soundName(sound));
}

bool wavePlaying() {
    const SoundDevice* device = loadedDevice();
    return device && device->playing();
}

bool soundServerConnected() {
    const SoundDevice* device = loadedDevice();
    return device && device->connected();
}

int soundsStarted() {
    const SoundDevice* device = loadedDevice();
    return device ? device->started() : 0;
}

void setWaveOutput(WaveOutput output) {
    waveOutput = std::move(output);
}

} // namespace numerilo
