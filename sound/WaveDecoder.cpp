// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WaveDecoder.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>

namespace numerilo {

namespace {

const QString kSoundFolder = QStringLiteral(":/assets/sounds");

// The resource files of the sounds, e.g. "RICHTIG.wav"; the name of a sound is the file name
// without its extension.
// The folder's WAVE files by name. Picked by their ending here: a name filter would be compiled
// into a regular expression, which maps in the pattern library and its compiler (half a megabyte
// for the rest of the process) to match two names.
QStringList waveFiles() {
    QStringList files = QDir(kSoundFolder).entryList(QDir::Files, QDir::Name);
    files.removeIf([](const QString& file) {
        return !file.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
    });
    return files;
}

char foldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Little-endian reads from a byte span; the caller has checked the bounds.
std::uint16_t u16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::int16_t s16(const unsigned char* p) {
    return std::int16_t(u16(p));
}
std::uint32_t u32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatAdpcm = 2;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// What the "fmt " chunk says, and the ADPCM coefficient pairs it carries.
struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    int framesPerBlock = 0; // ADPCM
    std::vector<std::array<int, 2>> coefficients;
};

std::optional<Format> readFormat(const unsigned char* p, std::size_t size) {
    if (size < 16)
        return std::nullopt;
    Format format;
    format.tag = u16(p);
    format.channels = u16(p + 2);
    format.sampleRate = int(std::min<std::uint32_t>(u32(p + 4), 1u << 30));
    format.blockAlign = u16(p + 12);
    format.bitsPerSample = u16(p + 14);
    const std::size_t extra = size >= 18 ? std::min<std::size_t>(u16(p + 16), size - 18) : 0;
    const unsigned char* ext = p + 18;
    if (format.tag == kFormatExtensible) {
        // The first two bytes of the sub-format GUID are the format tag proper.
        if (extra < 22 + 2)
            return std::nullopt;
        format.tag = u16(ext + 6);
    }
    if (format.tag == kFormatAdpcm) {
        if (extra < 4)
            return std::nullopt;
        format.framesPerBlock = u16(ext);
        const std::size_t count = u16(ext + 2);
        if (count == 0 || extra < 4 + 4 * count)
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i)
            format.coefficients.push_back({s16(ext + 4 + 4 * i), s16(ext + 6 + 4 * i)});
    }
    return format;
}

// Plain PCM, 8 bit unsigned or 16 bit signed.
bool decodePcm(const Format& format, const unsigned char* data, std::size_t size, Wave& wave) {
    if (format.bitsPerSample == 8) {
        wave.samples.resize(size);
        for (std::size_t i = 0; i < size; ++i)
            wave.samples[i] = std::int16_t((int(data[i]) - 128) * 256);
        return true;
    }
    if (format.bitsPerSample == 16) {
        wave.samples.resize(size / 2);
        for (std::size_t i = 0; i < wave.samples.size(); ++i)
            wave.samples[i] = s16(data + 2 * i);
        return true;
    }
    return false;
}

// Microsoft's 4-bit ADPCM: blocks of a header per channel (predictor index, step, the two
// newest samples) followed by 4-bit codes, high nibble first, alternating the channels. The
// last block may be cut short; it yields the samples it holds.
bool decodeAdpcm(const Format& format, const unsigned char* data, std::size_t size, Wave& wave) {
    static constexpr std::array<int, 16> kAdaptation{230, 230, 230, 230, 307, 409, 512, 614,
                                                     768, 614, 512, 409, 307, 230, 230, 230};
    const int channels = format.channels;
    const std::size_t header = 7 * std::size_t(channels);
    const auto blockAlign = std::size_t(format.blockAlign);
    if (format.bitsPerSample != 4 || blockAlign <= header)
        return false;
    const std::size_t framesInFullBlock = 2 + (blockAlign - header) * 2 / std::size_t(channels);
    if (format.framesPerBlock < 2 || std::size_t(format.framesPerBlock) > framesInFullBlock)
        return false;

    struct Channel {
        std::array<int, 2> coefficient{};
        int step = 0;
        int newer = 0; // the newest sample
        int older = 0;
    };
    std::vector<Channel> state(static_cast<std::size_t>(channels));
    const auto put = [&wave](int sample) { wave.samples.push_back(std::int16_t(sample)); };
    for (std::size_t offset = 0; offset + header <= size; offset += blockAlign) {
        const unsigned char* block = data + offset;
        const std::size_t blockSize = std::min(blockAlign, size - offset);
        for (int c = 0; c < channels; ++c) {
            const std::size_t predictor = block[c];
            if (predictor >= format.coefficients.size())
                return false;
            Channel& ch = state[std::size_t(c)];
            ch.coefficient = format.coefficients[predictor];
            ch.step = s16(block + channels + 2 * c);
            ch.newer = s16(block + 3 * channels + 2 * c);
            ch.older = s16(block + 5 * channels + 2 * c);
        }
        for (const Channel& ch : state)
            put(ch.older);
        for (const Channel& ch : state)
            put(ch.newer);
        const std::size_t codes = (blockSize - header) * 2;
        const std::size_t wanted = (std::size_t(format.framesPerBlock) - 2) * std::size_t(channels);
        for (std::size_t i = 0; i < std::min(codes, wanted); ++i) {
            const unsigned char byte = block[header + i / 2];
            const int code = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
            Channel& ch = state[i % std::size_t(channels)];
            const int predicted =
                (ch.newer * ch.coefficient[0] + ch.older * ch.coefficient[1]) >> 8;
            const int signedCode = code >= 8 ? code - 16 : code;
            const int sample = std::clamp(predicted + signedCode * ch.step, -32768, 32767);
            ch.older = ch.newer;
            ch.newer = sample;
            ch.step = std::max(16, kAdaptation[std::size_t(code)] * ch.step / 256);
            put(sample);
        }
    }
    // A cut-off code stream may end inside a frame: keep whole frames only.
    wave.samples.resize(wave.samples.size() / std::size_t(channels) * std::size_t(channels));
    return true;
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

std::optional<Wave> decodeWave(const void* image, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(image);
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // The chunks: "fmt " before "data"; a "fact" chunk gives the frame count of a compressed
    // sound. Chunks are padded to an even length; a chunk that runs past the image is cut there.
    std::optional<Format> format;
    std::optional<std::uint32_t> factFrames;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= size && !data;) {
        const unsigned char* chunk = bytes + at;
        const std::size_t body = std::min<std::size_t>(u32(chunk + 4), size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0)
            format = readFormat(chunk + 8, body);
        else if (std::memcmp(chunk, "fact", 4) == 0 && body >= 4)
            factFrames = u32(chunk + 8);
        else if (std::memcmp(chunk, "data", 4) == 0 && format) {
            data = chunk + 8;
            dataSize = body;
        }
        at += 8 + body + (body % 2);
    }
    if (!format || !data)
        return std::nullopt;
    constexpr int kMaxSeconds = 600;
    if (format->channels < 1 || format->channels > 8 || format->sampleRate < 1 ||
        format->sampleRate > 384000 ||
        dataSize > std::size_t(kMaxSeconds) * std::size_t(format->sampleRate) *
                       std::size_t(format->channels) * 2)
        return std::nullopt;

    Wave wave;
    wave.sampleRate = format->sampleRate;
    wave.channels = format->channels;
    bool decoded = false;
    if (format->tag == kFormatPcm)
        decoded = decodePcm(*format, data, dataSize, wave);
    else if (format->tag == kFormatAdpcm)
        decoded = decodeAdpcm(*format, data, dataSize, wave);
    if (!decoded)
        return std::nullopt;
    // Whole frames only, and no more than the fact chunk counts (the last block's padding).
    std::size_t frames = wave.samples.size() / std::size_t(wave.channels);
    if (factFrames)
        frames = std::min<std::size_t>(frames, *factFrames);
    wave.samples.resize(frames * std::size_t(wave.channels));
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
