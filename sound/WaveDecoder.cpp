// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WaveDecoder.h"

#include <QDir>
#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace numerilo {

namespace {

const QString kSoundFolder = QStringLiteral(":/assets/sounds");

// The resource files of the sounds, e.g. "RICHTIG.wav"; the name of a sound is the file name
// without its extension.
QStringList waveFiles() {
    return QDir(kSoundFolder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
}

char foldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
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

} // namespace

bool sameSoundName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return foldCase(x) == foldCase(y); });
}

std::optional<std::size_t> findSoundName(std::span<const std::string> names,
                                         std::string_view name) {
    if (name.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (sameSoundName(names[i], name))
            return i;
    }
    return std::nullopt;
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

} // namespace numerilo
