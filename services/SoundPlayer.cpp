#include "services/SoundPlayer.h"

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

bool soundEnabled = true;
WaveOutput waveOutput;

const QString kSoundFolder = QStringLiteral(":/assets/sounds");

// The resource files of the sounds, e.g. "RICHTIG.wav"; the name of a sound is the file name
// without its extension.
QStringList waveFiles() {
    return QDir(kSoundFolder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
}

// A sound file image in memory, read by libsndfile through its virtual I/O.
struct MemoryImage {
    const char* data = nullptr;
    sf_count_t size = 0;
    sf_count_t pos = 0;
};

sf_count_t imageLength(void* user) {
    return static_cast<MemoryImage*>(user)->size;
}

sf_count_t imageSeek(sf_count_t offset, int whence, void* user) {
    auto* image = static_cast<MemoryImage*>(user);
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = image->pos;
        break;
    case SEEK_END:
        base = image->size;
        break;
    default:
        return -1;
    }
    // Both are within [0, Size] or a sane offset, so neither sum can overflow in practice; still
    // refuse anything that leaves the image.
    if (offset < -base || offset > image->size - base)
        return -1;
    image->pos = base + offset;
    return image->pos;
}

sf_count_t imageRead(void* ptr, sf_count_t count, void* user) {
    auto* image = static_cast<MemoryImage*>(user);
    if (count <= 0)
        return 0;
    const sf_count_t n = std::min(count, image->size - image->pos);
    if (n <= 0)
        return 0;
    std::memcpy(ptr, image->data + image->pos, static_cast<std::size_t>(n));
    image->pos += n;
    return n;
}

sf_count_t imageWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t imageTell(void* user) {
    return static_cast<MemoryImage*>(user)->pos;
}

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

std::vector<std::string> waveNames() {
    std::vector<std::string> names;
    for (const QString& file : waveFiles())
        names.push_back(file.chopped(4).toStdString());
    return names;
}

std::optional<Wave> decodeWave(const void* data, std::size_t size) {
    MemoryImage image{static_cast<const char*>(data), static_cast<sf_count_t>(size)};
    SF_VIRTUAL_IO io{imageLength, imageSeek, imageRead, imageWrite, imageTell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open_virtual(&io, SFM_READ, &info, &image), &sf_close);
    if (!file)
        return std::nullopt;
    constexpr sf_count_t kMaxSeconds = 600;
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1 || info.samplerate > 384000 ||
        info.frames < 0 || info.frames > kMaxSeconds * info.samplerate)
        return std::nullopt;

    Wave wave;
    wave.sampleRate = info.samplerate;
    wave.channels = info.channels;
    wave.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t frames = sf_readf_short(file.get(), wave.samples.data(), info.frames);
    if (frames < 0 || (frames == 0 && info.frames > 0))
        return std::nullopt;
    wave.samples.resize(std::size_t(frames) * std::size_t(info.channels));
    return wave;
}

std::optional<Wave> loadWave(std::string_view name) {
    const QStringList files = waveFiles();
    const std::vector<std::string> names = waveNames();
    const auto index = findSoundName(names, name);
    if (!index)
        return std::nullopt;
    QFile file(kSoundFolder + u'/' + files[qsizetype(*index)]);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray image = file.readAll();
    auto wave = decodeWave(image.constData(), std::size_t(image.size()));
    if (wave)
        wave->name = names[*index];
    return wave;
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

bool wavePlaying() {
    return sharedPlayer && sharedPlayer->playing();
}

void setWaveOutput(WaveOutput output) {
    waveOutput = std::move(output);
}

} // namespace numerilo
