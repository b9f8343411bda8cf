// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <map>

namespace numerilo {

namespace {

bool soundEnabled = true;
WaveOutput waveOutput;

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
    // caller's event handler.
    sink->deleteLater();
}

QPointer<WavePlayer> sharedPlayer;

// The player lives from the first sound until the application object goes; it is destroyed
// while the application still exists, because destroying a sink needs it.
WavePlayer* player() {
    if (!sharedPlayer) {
        sharedPlayer = new WavePlayer;
        qAddPostRoutine([] { delete sharedPlayer.data(); });
    }
    return sharedPlayer;
}

// Decoded sounds by resource name: each image is decoded once.
std::map<std::string, Wave, std::less<>>& waveCache() {
    static std::map<std::string, Wave, std::less<>> cache;
    return cache;
}

} // namespace

bool soundOn() {
    return soundEnabled;
}

void setSoundOn(bool on) {
    soundEnabled = on;
}

void playWave(std::string_view name) {
    if (!soundEnabled)
        return;
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;

    // Find the resource's own name first, so that every spelling shares one decoded copy.
    const std::vector<std::string> names = waveNames();
    const auto index = findSoundName(names, name);
    if (!index)
        return;
    auto& cache = waveCache();
    auto cached = cache.find(names[*index]);
    if (cached == cache.end()) {
        auto wave = loadWave(names[*index]);
        if (!wave)
            return;
        cached = cache.emplace(names[*index], std::move(*wave)).first;
    }

    if (waveOutput)
        waveOutput(cached->second);
    else
        player()->play(cached->second);
}

void playSound(Sound sound) {
    playWave(soundName(sound));
}

bool wavePlaying() {
    return sharedPlayer && sharedPlayer->playing();
}

void setWaveOutput(WaveOutput output) {
    waveOutput = std::move(output);
}

} // namespace numerilo
