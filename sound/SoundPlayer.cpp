// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundPlayer.h"

#include "desktop/ModuleLoader.h"
#include "sound/SoundDevice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace numerilo {

namespace {

WaveOutput waveOutput;

std::once_flag loadOnce;
std::atomic<SoundDevice*> loadedDevice{nullptr};
QThread* preparation =
    nullptr;             // the background load of SoundPlayer::prepare, until the program ends
bool outputUsed = false; // the module's audio output was opened (GUI thread)

// The sound module's device, loaded and its sounds decoded at the first call; a caller that comes
// while another thread loads it waits for that load. nullptr without the module: silence.
SoundDevice* device() {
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
        loadedDevice = device;
    });
    return loadedDevice;
}

bool onGuiThread() {
    const auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Watches the application's events until the first key or mouse button is pressed.
class FirstInputWatcher : public QObject {
public:
    FirstInputWatcher(QCoreApplication& app, SoundPlayer& player) : QObject(&app), player_(player) {
        app.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
            type == QEvent::ShortcutOverride) {
            player_.prepare();
            deleteLater();
        }
        return false;
    }

private:
    SoundPlayer& player_;
};

} // namespace

void SoundPlayer::prepare() {
    if (!switch_.isOn() || preparation || loadedDevice || !onGuiThread())
        return;
    preparation = QThread::create([] { device(); });
    preparation->setObjectName(QStringLiteral("numerilo sound preparation"));
    // Back on the GUI thread, the audio output is opened, so that the first sound starts at once.
    QObject::connect(preparation, &QThread::finished, QCoreApplication::instance(), [] {
        if (SoundDevice* loaded = loadedDevice) {
            outputUsed = true;
            loaded->openOutput();
        }
    });
    // The thread may still be loading when the program ends: wait for it.
    qAddPostRoutine([] {
        preparation->wait();
        delete preparation;
        preparation = nullptr;
    });
    preparation->start(QThread::LowPriority);
}

void SoundPlayer::prepareAtFirstInput() {
    if (auto* app = QCoreApplication::instance(); app && onGuiThread())
        new FirstInputWatcher(*app, *this);
}

void SoundPlayer::playWave(std::string_view name) const {
    if (!switch_.isOn() || !onGuiThread())
        return;
    SoundDevice* sound = device();
    if (!sound)
        return;
    const Wave* wave = sound->wave(name);
    if (!wave)
        return;
    if (waveOutput) {
        waveOutput(*wave);
    } else {
        outputUsed = true;
        sound->play(*wave);
    }
}

void SoundPlayer::play(Sound sound) const {
    playWave(soundName(sound));
}

bool wavePlaying() {
    const SoundDevice* sound = loadedDevice;
    return sound && sound->playing();
}

int endAfterSound(int status) {
    if (!outputUsed)
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

void setWaveOutput(WaveOutput output) {
    waveOutput = std::move(output);
}

} // namespace numerilo
