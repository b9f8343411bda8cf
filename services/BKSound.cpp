#include "services/BKSound.h"

#include "services/SoundNames.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace numerilo {

namespace {

bool soundOn = true;
TWaveOutput waveOutput;

const QString SoundFolder = QStringLiteral(":/assets/sounds");

// The resource files of the sounds, e.g. "RICHTIG.wav"; the name of a sound is the file name
// without its extension.
QStringList WaveFiles() {
    return QDir(SoundFolder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
}

// A sound file image in memory, read by libsndfile through its virtual I/O.
struct TMemoryImage {
    const char* Data = nullptr;
    sf_count_t Size = 0;
    sf_count_t Pos = 0;
};

sf_count_t ImageLength(void* user) {
    return static_cast<TMemoryImage*>(user)->Size;
}

sf_count_t ImageSeek(sf_count_t offset, int whence, void* user) {
    auto* image = static_cast<TMemoryImage*>(user);
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = image->Pos;
        break;
    case SEEK_END:
        base = image->Size;
        break;
    default:
        return -1;
    }
    // Both are within [0, Size] or a sane offset, so neither sum can overflow in practice; still
    // refuse anything that leaves the image.
    if (offset < -base || offset > image->Size - base)
        return -1;
    image->Pos = base + offset;
    return image->Pos;
}

sf_count_t ImageRead(void* ptr, sf_count_t count, void* user) {
    auto* image = static_cast<TMemoryImage*>(user);
    if (count <= 0)
        return 0;
    const sf_count_t n = std::min(count, image->Size - image->Pos);
    if (n <= 0)
        return 0;
    std::memcpy(ptr, image->Data + image->Pos, static_cast<std::size_t>(n));
    image->Pos += n;
    return n;
}

sf_count_t ImageWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t ImageTell(void* user) {
    return static_cast<TMemoryImage*>(user)->Pos;
}

// Plays one sound at a time on the default audio output. The sink pulls the samples from a
// buffer; the sound counts as over once the buffer is drained and the sound's own length (plus
// the output's latency) has passed since the start, so its tail is never cut off.
class TWavePlayer : public QObject {
public:
    TWavePlayer() {
        doneTimer_.setSingleShot(true);
        doneTimer_.callOnTimeout(this, &TWavePlayer::CheckDone);
    }
    ~TWavePlayer() override { Stop(); }

    void Play(const TWave& wave);
    bool Playing() const { return sink_ != nullptr; }

private:
    void CheckDone();
    void Stop();

    // How much audio the output holds ahead of the loudspeaker. The buffer is filled at once,
    // so it does not delay the start; it lets the sound ride out a busy GUI thread.
    static constexpr int BufferMs = 200;
    // Silence after the sound, longer than the buffer, so that the output starts even for a
    // very short sound and its last samples are pushed out of every buffer.
    static constexpr int TailMs = 250;
    // Time allowed for the output's latency before a sound counts as heard.
    static constexpr int GraceMs = 400;
    // Longest wait for a sink that does not drain, beyond the sound's own length.
    static constexpr int GiveUpMs = 5000;

    QAudioSink* sink_ = nullptr; // child of this; owns the buffer it reads
    QElapsedTimer started_;
    qint64 lengthMs_ = 0;
    QTimer doneTimer_;
};

void TWavePlayer::Play(const TWave& wave) {
    Stop(); // the newest sound wins

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(wave.SampleRate);
    format.setChannelCount(wave.Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;

    const qsizetype soundBytes = qsizetype(wave.Samples.size() * sizeof(std::int16_t));
    QByteArray pcm(soundBytes + format.bytesForDuration(TailMs * 1000), '\0');
    std::memcpy(pcm.data(), wave.Samples.data(), std::size_t(soundBytes));

    auto* sink = new QAudioSink(device, format, this);
    sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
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
    lengthMs_ = qint64(wave.Seconds() * 1000.0 + 0.5);
    doneTimer_.start(int(lengthMs_) + GraceMs);
}

void TWavePlayer::CheckDone() {
    if (!sink_)
        return;
    const qint64 elapsed = started_.elapsed();
    const bool drained = sink_->state() != QAudio::ActiveState;
    if (drained || elapsed > lengthMs_ + GiveUpMs) {
        Stop();
        return;
    }
    doneTimer_.start(50); // still handing samples to the output: look again shortly
}

void TWavePlayer::Stop() {
    doneTimer_.stop();
    if (!sink_)
        return;
    QAudioSink* sink = std::exchange(sink_, nullptr);
    sink->stop();
    // Deleted later: destroying a sink may run the event loop, which must not happen inside a
    // caller's event handler.
    sink->deleteLater();
}

QPointer<TWavePlayer> player;

// The player lives from the first sound until the application object goes; it is destroyed
// while the application still exists, because destroying a sink needs it.
TWavePlayer* Player() {
    if (!player) {
        player = new TWavePlayer;
        qAddPostRoutine([] { delete player.data(); });
    }
    return player;
}

// Decoded sounds by resource name: each image is decoded once.
std::map<std::string, TWave, std::less<>>& WaveCache() {
    static std::map<std::string, TWave, std::less<>> cache;
    return cache;
}

} // namespace

bool SoundOn() {
    return soundOn;
}

void SetSoundOn(bool on) {
    soundOn = on;
}

std::vector<std::string> WaveNames() {
    std::vector<std::string> names;
    for (const QString& file : WaveFiles())
        names.push_back(file.chopped(4).toStdString());
    return names;
}

std::optional<TWave> DecodeWave(const void* data, std::size_t size) {
    TMemoryImage image{static_cast<const char*>(data), static_cast<sf_count_t>(size)};
    SF_VIRTUAL_IO io{ImageLength, ImageSeek, ImageRead, ImageWrite, ImageTell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open_virtual(&io, SFM_READ, &info, &image), &sf_close);
    if (!file)
        return std::nullopt;
    constexpr sf_count_t MaxSeconds = 600;
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1 || info.samplerate > 384000 ||
        info.frames < 0 || info.frames > MaxSeconds * info.samplerate)
        return std::nullopt;

    TWave wave;
    wave.SampleRate = info.samplerate;
    wave.Channels = info.channels;
    wave.Samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t frames = sf_readf_short(file.get(), wave.Samples.data(), info.frames);
    if (frames < 0 || (frames == 0 && info.frames > 0))
        return std::nullopt;
    wave.Samples.resize(std::size_t(frames) * std::size_t(info.channels));
    return wave;
}

std::optional<TWave> LoadWave(std::string_view name) {
    const QStringList files = WaveFiles();
    const std::vector<std::string> names = WaveNames();
    const auto index = FindSoundName(names, name);
    if (!index)
        return std::nullopt;
    QFile file(SoundFolder + u'/' + files[qsizetype(*index)]);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray image = file.readAll();
    auto wave = DecodeWave(image.constData(), std::size_t(image.size()));
    if (wave)
        wave->Name = names[*index];
    return wave;
}

void PlayWave(std::string_view name) {
    if (!soundOn)
        return;
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;

    // Find the resource's own name first, so that every spelling shares one decoded copy.
    const std::vector<std::string> names = WaveNames();
    const auto index = FindSoundName(names, name);
    if (!index)
        return;
    auto& cache = WaveCache();
    auto cached = cache.find(names[*index]);
    if (cached == cache.end()) {
        auto wave = LoadWave(names[*index]);
        if (!wave)
            return;
        cached = cache.emplace(names[*index], std::move(*wave)).first;
    }

    if (waveOutput)
        waveOutput(cached->second);
    else
        Player()->Play(cached->second);
}

bool WavePlaying() {
    return player && player->Playing();
}

void SetWaveOutput(TWaveOutput output) {
    waveOutput = std::move(output);
}

} // namespace numerilo
