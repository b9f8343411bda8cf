// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module, numerilo-sound.so: decodes the program's sound resources with libsndfile
// and plays them through Qt Multimedia on the default audio output. The program loads it when a
// sound is first needed (see SoundPlayer); it reaches it through SoundDevice alone.

#include "sound/SoundDevice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace numerilo {

namespace {

// Plays one sound at a time on the default audio output. The sink pulls the samples from a
// buffer; the sound counts as over once the buffer is drained and the sound's own length (plus
// the output's latency) has passed since the start, so its tail is never cut off.
class WavePlayer : public QObject {
public:
    WavePlayer() {
        doneTimer_.setSingleShot(true);
        doneTimer_.callOnTimeout(this, &WavePlayer::checkDone);
    }
    ~WavePlayer() override { stop(); }

    void play(const Wave& wave);
    bool playing() const { return sink_ != nullptr; }

private:
    void checkDone();
    void stop();

    // How much audio the output holds ahead of the loudspeaker. The buffer is filled at once,
    // so it does not delay the start; it lets the sound ride out a busy GUI thread.
    static constexpr int kBufferMs = 200;
    // Silence after the sound, longer than the buffer, so that the output starts even for a
    // very short sound and its last samples are pushed out of every buffer.
    static constexpr int kTailMs = 250;
    // Time allowed for the output's latency before a sound counts as heard.
    static constexpr int kGraceMs = 400;
    // Longest wait for a sink that does not drain, beyond the sound's own length.
    static constexpr int kGiveUpMs = 5000;

    QAudioSink* sink_ = nullptr; // child of this; owns the buffer it reads
    QElapsedTimer started_;
    qint64 lengthMs_ = 0;
    QTimer doneTimer_;
};

void WavePlayer::play(const Wave& wave) {
    stop(); // the newest sound wins

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;

    const qsizetype soundBytes = qsizetype(wave.samples.size() * sizeof(std::int16_t));
    QByteArray pcm(soundBytes + format.bytesForDuration(kTailMs * 1000), '\0');
    std::memcpy(pcm.data(), wave.samples.data(), std::size_t(soundBytes));

    auto* sink = new QAudioSink(device, format, this);
    sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    auto* buffer = new QBuffer(sink);
    buffer->setData(pcm);
    buffer->open(QIODevice::ReadOnly);
    sink->start(buffer);
    if (sink->state() == QAudio::StoppedState) { // no connection to the audio server, say
        sink->deleteLater();
        return;
    }
    sink_ = sink;
    started_.start();
    lengthMs_ = qint64(wave.seconds() * 1000.0 + 0.5);
    doneTimer_.start(int(lengthMs_) + kGraceMs);
}

void WavePlayer::checkDone() {
    if (!sink_)
        return;
    const qint64 elapsed = started_.elapsed();
    const bool drained = sink_->state() != QAudio::ActiveState;
    if (drained || elapsed > lengthMs_ + kGiveUpMs) {
        stop();
        return;
    }
    doneTimer_.start(50); // still handing samples to the output: look again shortly
}

void WavePlayer::stop() {
    doneTimer_.stop();
    if (!sink_)
        return;
    QAudioSink* sink = std::exchange(sink_, nullptr);
    sink->stop();
    // Deleted later: destroying a sink may run the event loop, which must not happen inside a
    // caller's event handler. A sink still waiting for that goes with the player at the latest.
    sink->deleteLater();
}

QPointer<WavePlayer> sharedPlayer;
bool outputClosed = false; // the program is ending: no more sounds

// Stops the sound that plays and deletes the player with every sink it made, so that no stream
// of ours is left at the audio server.
void closeOutput() {
    outputClosed = true;
    delete sharedPlayer.data();
}

// The player lives from the first sound until the application object goes. It is deleted in
// the application's clean-up, while the application still exists, which destroying a sink
// needs, and after the end of the event loop has deleted the sinks already stopped (their
// deleteLater): a sink destroyed straight after it was stopped can still be in use by the audio
// server connection's own thread. Qt Multimedia's own objects are torn down only at the
// process's end (see endAfterSound).
WavePlayer* player() {
    if (!sharedPlayer && !outputClosed) {
        sharedPlayer = new WavePlayer;
        qAddPostRoutine(&closeOutput);
    }
    return sharedPlayer;
}

// Decoded sounds by the resource's own name: each image is decoded once. The names are read
// once, too; the lock lets the program decode in the background while the GUI thread asks.
class ModuleSoundDevice final : public SoundDevice {
public:
    const Wave* wave(std::string_view name) override {
        const std::lock_guard lock(mutex_);
        return decoded(name);
    }

    void decodeAll() override {
        const std::lock_guard lock(mutex_);
        for (const std::string& name : names())
            decoded(name);
    }

    void openOutput() override {
        if (!player())
            return;
        // The first query connects to the audio server.
        QMediaDevices::defaultAudioOutput();
    }

    void play(const Wave& wave) override {
        if (WavePlayer* output = player())
            output->play(wave);
    }

    bool playing() const override { return sharedPlayer && sharedPlayer->playing(); }

private:
    const std::vector<std::string>& names() {
        if (!names_)
            names_ = waveNames();
        return *names_;
    }

    const Wave* decoded(std::string_view name) {
        const std::vector<std::string>& all = names();
        const auto index = findSoundName(all, name);
        if (!index)
            return nullptr;
        auto cached = cache_.find(all[*index]);
        if (cached == cache_.end()) {
            auto wave = loadWave(all[*index]);
            if (!wave)
                return nullptr;
            cached = cache_.emplace(all[*index], std::move(*wave)).first;
        }
        return &cached->second;
    }

    std::mutex mutex_;
    std::optional<std::vector<std::string>> names_;
    std::map<std::string, Wave, std::less<>> cache_;
};

} // namespace

} // namespace numerilo

extern "C" Q_DECL_EXPORT numerilo::SoundDevice* numeriloSoundDevice(int interfaceVersion) {
    static numerilo::ModuleSoundDevice device;
    return interfaceVersion == numerilo::kSoundDeviceInterface ? &device : nullptr;
}
