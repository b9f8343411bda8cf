// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundPlayer.h"

#include "desktop/FirstInput.h"
#include "desktop/ModuleLoader.h"
#include "sound/SoundDevice.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace numerilo {

namespace {

using Clock = std::chrono::steady_clock;

// A sound asked for while the module still loads is played by the loading thread when done,
// unless that took longer than this.
constexpr std::chrono::milliseconds kLateAfter{500};

WaveOutput waveOutput;

std::once_flag loadOnce;
SoundDevice* moduleDevice = nullptr; // set once by the load

// The sound module's device, loaded and its sounds decoded at the first call; a caller that comes
// while another thread loads it waits for that load. nullptr without the module: silence.
SoundDevice* loadDevice() {
    std::call_once(loadOnce, [] {
        QString error;
        const auto entry = reinterpret_cast<SoundDeviceEntry>(
            moduleEntry(QStringLiteral("numerilo-sound"), kSoundDeviceEntryName, &error));
        SoundDevice* device = entry ? entry(kSoundDeviceInterface) : nullptr;
        if (!device) {
            std::fprintf(stderr, "numerilo: no sound: %s\n",
                         entry ? "numerilo-sound.so does not fit this program" : qPrintable(error));
            return;
        }
        device->decodeAll();
        moduleDevice = device;
    });
    return moduleDevice;
}

// The background load and what the GUI thread asked for meanwhile. Never destroyed: the
// player's destructor ends the load; the process's clean-up must not meet a running thread.
struct Loading {
    std::mutex mutex; // guards the fields below
    std::thread thread;
    bool started = false;
    bool done = false;
    bool closed = false;
    SoundDevice* device = nullptr; // once done
    std::optional<std::string> pending;
    Clock::time_point pendingAt;
};
Loading& loading = *new Loading;

void loadInBackground() {
    SoundDevice* device = loadDevice();
    if (device)
        device->connect();
    std::optional<std::string> pending;
    {
        const std::lock_guard lock(loading.mutex);
        loading.device = device;
        loading.done = true;
        if (loading.pending && Clock::now() - loading.pendingAt < kLateAfter)
            pending = std::move(loading.pending);
        loading.pending.reset();
    }
    if (device && pending) {
        if (const Wave* wave = device->wave(*pending))
            device->play(*wave);
    }
}

// Starts the background load unless it has started or the sounds are closed. Call with
// loading.mutex held.
void startLoading() {
    if (loading.started || loading.closed)
        return;
    loading.started = true;
    loading.thread = std::thread(&loadInBackground);
}

// The loaded device, once the background load is done; nullptr before and without the module.
SoundDevice* loadedDevice() {
    const std::lock_guard lock(loading.mutex);
    return loading.done && !loading.closed ? loading.device : nullptr;
}

} // namespace

SoundPlayer::~SoundPlayer() {
    std::thread thread;
    {
        const std::lock_guard lock(loading.mutex);
        loading.closed = true;
        loading.pending.reset();
        thread = std::move(loading.thread);
    }
    if (thread.joinable())
        thread.join();
    if (moduleDevice)
        moduleDevice->close();
}

void SoundPlayer::prepare() {
    if (!switch_.isOn())
        return;
    const std::lock_guard lock(loading.mutex);
    startLoading();
}

void SoundPlayer::prepareAtFirstInput() {
    if (auto* app = QCoreApplication::instance())
        runAtFirstInput(*app, [this] { prepare(); });
}

void SoundPlayer::playWave(std::string_view name) const {
    if (!switch_.isOn())
        return;
    if (waveOutput) {
        SoundDevice* device = loadDevice();
        if (const Wave* wave = device ? device->wave(name) : nullptr)
            waveOutput(*wave);
        return;
    }
    SoundDevice* device = nullptr;
    {
        const std::lock_guard lock(loading.mutex);
        if (loading.closed)
            return;
        if (!loading.done) { // the loading thread plays it when done
            loading.pending = std::string(name);
            loading.pendingAt = Clock::now();
            startLoading();
            return;
        }
        device = loading.device;
    }
    if (!device)
        return;
    if (const Wave* wave = device->wave(name))
        device->play(*wave);
}

void SoundPlayer::play(Sound sound) const {
    playWave(soundName(sound));
}

bool wavePlaying() {
    {
        const std::lock_guard lock(loading.mutex);
        if (loading.closed)
            return false;
        if (!loading.done)
            return loading.pending && Clock::now() - loading.pendingAt < kLateAfter;
    }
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
