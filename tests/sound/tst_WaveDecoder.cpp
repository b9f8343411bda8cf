// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound images: the rule that finds a sound by name in any letter case, the resources,
// which decode to what the recipe made, the encodings the reader knows against samples another
// decoder (sox) made of the same images, and damaged images, which never read beyond their end.

#include "sound/WaveDecoder.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace numerilo;

Q_DECLARE_METATYPE(std::vector<std::int16_t>)

class TestWaveDecoder : public QObject {
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void onlyLettersFold_data();
    void onlyLettersFold();
    void carriesTheTwoSounds();
    void decodes_data();
    void decodes();
    void encodings_data();
    void encodings();
    void badImagesDoNotDecode_data();
    void badImagesDoNotDecode();
    void cutImagesYieldWholeFrames();
};

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// A RIFF WAVE image of the given "fmt " body and data, with an optional "fact" frame count and a
// chunk the reader must step over (odd-sized, so padded) before the data.
QByteArray waveImage(const QByteArray& format, const QByteArray& data, int factFrames = -1) {
    const auto chunk = [](const char* id, const QByteArray& body) {
        QByteArray out(id, 4);
        const quint32 size = quint32(body.size());
        for (int i = 0; i < 4; ++i)
            out.append(char((size >> (8 * i)) & 0xFF));
        out.append(body);
        if (body.size() % 2)
            out.append('\0');
        return out;
    };
    QByteArray body = "WAVE" + chunk("fmt ", format) + chunk("LIST", "odd");
    if (factFrames >= 0) {
        QByteArray count(4, '\0');
        for (int i = 0; i < 4; ++i)
            count[i] = char((quint32(factFrames) >> (8 * i)) & 0xFF);
        body += chunk("fact", count);
    }
    body += chunk("data", data);
    return chunk("RIFF", body);
}

// "fmt " bodies: PCM mono 8000 Hz of 8 and 16 bits; Microsoft ADPCM stereo 8000 Hz, blocks of
// 20 bytes (8 frames) with the seven standard coefficient pairs.
const QByteArray kPcm8 = hex("01000100401f0000401f000001000800");
const QByteArray kPcm16 = hex("01000100401f0000803e000002001000");
const QByteArray kAdpcmStereo = hex("02000200401f0000204e0000140004002000080007000001000000020"
                                    "0ff00000000c0004000f0000000cc0130ff880118ff");
// Two ADPCM blocks: predictors 1 and 3, then 6 and 0; the second drives both channels into
// clipping. The expected samples are sox's decoding of the same image.
const QByteArray kAdpcmData = hex("010328002c01e8030cfe840370fe178f42e9703c"
                                  "06001400d0070083007de8860c7b7777778819f0");
const std::vector<std::int16_t> kAdpcmSamples{
    900,   -400,  1000,  -500,  1140,  1625,   1000,  374,    1280,  1976,   1310,
    -2478, 2124,  -1365, 3742,  -6632, -31000, 31500, -32000, 32000, -20767, 32767,
    -2471, 32767, 15820, 32767, 24319, -32768, 23705, -32768, 13537, -32768};

} // namespace

void TestWaveDecoder::find_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // -1: not found

    QTest::newRow("lower") << "richtig" << 1;
    QTest::newRow("upper") << "RICHTIG" << 1;
    QTest::newRow("mixed") << "fAlScH" << 0;
    QTest::newRow("duplicate-in-other-case-first-wins") << "hupe" << 2;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("prefix") << "richti" << -1;
    QTest::newRow("longer") << "richtiger" << -1;
    QTest::newRow("with-extension") << "richtig.wav" << -1;
    QTest::newRow("blank") << " richtig" << -1;
    QTest::newRow("unknown") << "applaus" << -1;
}

void TestWaveDecoder::find() {
    QFETCH(QString, name);
    QFETCH(int, index);
    const std::vector<std::string> names{"FALSCH", "RICHTIG", "HUPE", "Hupe"};
    const auto found = findSoundName(names, name.toStdString());
    QCOMPARE(found ? int(*found) : -1, index);
}

void TestWaveDecoder::onlyLettersFold_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("letters") << QByteArray("Abc_1") << QByteArray("aBC_1") << true;
    // These pairs differ only in bit 5, like 'A' and 'a', but are not letters.
    QTest::newRow("bracket-brace") << QByteArray("[") << QByteArray("{") << false;
    QTest::newRow("at-backtick") << QByteArray("@") << QByteArray("`") << false;
    QTest::newRow("caret-tilde") << QByteArray("^") << QByteArray("~") << false;
    // Bytes of other scripts compare exactly: "Ä" and "ä" in UTF-8.
    QTest::newRow("umlaut") << QByteArray("\xc3\x84") << QByteArray("\xc3\xa4") << false;
    QTest::newRow("umlaut-same") << QByteArray("\xc3\xa4X") << QByteArray("\xc3\xa4x") << true;
    QTest::newRow("length") << QByteArray("ab") << QByteArray("abc") << false;
}

void TestWaveDecoder::onlyLettersFold() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    QCOMPARE(sameSoundName(a.toStdString(), b.toStdString()), same);
    QCOMPARE(sameSoundName(b.toStdString(), a.toStdString()), same);
}

void TestWaveDecoder::carriesTheTwoSounds() {
    QCOMPARE(waveNames(), (std::vector<std::string>{"FALSCH", "RICHTIG"}));
}

void TestWaveDecoder::decodes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");

    QTest::newRow("richtig") << "richtig"
                             << "RICHTIG" << 11025 << 0.49;
    QTest::newRow("FALSCH") << "FALSCH"
                            << "FALSCH" << 22050 << 0.84;
    QTest::newRow("Falsch") << "Falsch"
                            << "FALSCH" << 22050 << 0.84;
}

void TestWaveDecoder::decodes() {
    QFETCH(QString, name);
    QFETCH(QString, resource);
    QFETCH(int, rate);
    QFETCH(double, seconds);

    const auto wave = loadWave(name.toStdString());
    QVERIFY(wave);
    QCOMPARE(QString::fromStdString(wave->name), resource);
    QCOMPARE(wave->sampleRate, rate);
    QCOMPARE(wave->channels, 1);
    QVERIFY2(std::abs(wave->seconds() - seconds) < 0.02,
             qPrintable(QString::number(wave->seconds())));

    // Audible but not clipped: the peak lies well inside full scale, and so does the level.
    int peak = 0;
    double energy = 0;
    for (std::int16_t s : wave->samples) {
        peak = std::max(peak, std::abs(int(s)));
        energy += double(s) * s;
    }
    const double rms = std::sqrt(energy / double(wave->samples.size()));
    QVERIFY2(peak > 8000 && peak < 30000, qPrintable(QString::number(peak)));
    QVERIFY2(rms > 1000, qPrintable(QString::number(rms)));
}

void TestWaveDecoder::encodings_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("channels");
    QTest::addColumn<std::vector<std::int16_t>>("samples");

    QTest::newRow("pcm-8-unsigned") << waveImage(kPcm8, hex("0080ff017f")) << 1
                                    << std::vector<std::int16_t>{-32768, 0, 32512, -32512, -256};
    QTest::newRow("pcm-16") << waveImage(kPcm16, hex("0080ff7f0100ffff")) << 1
                            << std::vector<std::int16_t>{-32768, 32767, 1, -1};
    QTest::newRow("pcm-16-odd-byte-dropped")
        << waveImage(kPcm16, hex("0100020003")) << 1 << std::vector<std::int16_t>{1, 2};
    QTest::newRow("adpcm-stereo") << waveImage(kAdpcmStereo, kAdpcmData) << 2 << kAdpcmSamples;
    // The fact chunk counts the frames; the rest of the last block is padding.
    QTest::newRow("adpcm-fact") << waveImage(kAdpcmStereo, kAdpcmData, 11) << 2
                                << std::vector<std::int16_t>(kAdpcmSamples.begin(),
                                                             kAdpcmSamples.begin() + 22);
    // A second block cut after its header and one byte of codes: its two header frames and one
    // frame of codes.
    QTest::newRow("adpcm-cut-block")
        << waveImage(kAdpcmStereo, kAdpcmData.left(20 + 15)) << 2
        << std::vector<std::int16_t>(kAdpcmSamples.begin(), kAdpcmSamples.begin() + 16 + 6);
}

void TestWaveDecoder::encodings() {
    QFETCH(QByteArray, image);
    QFETCH(int, channels);
    QFETCH(std::vector<std::int16_t>, samples);
    const auto wave = decodeWave(image.constData(), std::size_t(image.size()));
    QVERIFY(wave);
    QCOMPARE(wave->sampleRate, 8000);
    QCOMPARE(wave->channels, channels);
    QCOMPARE(wave->samples, samples);
}

void TestWaveDecoder::badImagesDoNotDecode_data() {
    QTest::addColumn<QByteArray>("image");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray(4096, 'x');
    QTest::newRow("not-wave") << QByteArray("RIFF\x04\0\0\0AVI ", 12);
    QTest::newRow("no-format") << waveImage(QByteArray(), hex("0000")).replace("fmt ", "fmx ");
    QTest::newRow("data-before-format")
        << QByteArray("RIFF\x1c\0\0\0WAVEdata\x02\0\0\0\0\0fmt \x02\0\0\0\0\0", 32);
    QTest::newRow("float") << waveImage(hex("03000100401f000000fa000004002000"), QByteArray(8, 0));
    QTest::newRow("pcm-24") << waveImage(hex("01000100401f0000"
                                             "00770100"
                                             "03001800"),
                                         QByteArray(9, 0));
    QTest::newRow("no-channels") << waveImage(hex("01000000401f0000401f000001000800"),
                                              QByteArray(4, 0));
    QTest::newRow("nine-channels")
        << waveImage(hex("01000900401f0000401f000009000800"), QByteArray(9, 0));
    QTest::newRow("no-rate") << waveImage(hex("01000100000000000000000001000800"),
                                          QByteArray(4, 0));
    // An ADPCM block that names a coefficient pair the format does not have.
    QByteArray badPredictor = kAdpcmData;
    badPredictor[0] = 7;
    QTest::newRow("adpcm-predictor") << waveImage(kAdpcmStereo, badPredictor);
    QByteArray noCoefficients = kAdpcmStereo.left(20 + 2);
    noCoefficients[16] = 4; // the extension holds the count (7), but not the pairs
    QTest::newRow("adpcm-no-coefficients") << waveImage(noCoefficients, kAdpcmData);
}

void TestWaveDecoder::badImagesDoNotDecode() {
    QFETCH(QByteArray, image);
    QVERIFY(!decodeWave(image.isEmpty() ? nullptr : image.constData(), std::size_t(image.size())));
}

// A cut-off image of a resource either fails or yields no more than it holds, in whole frames;
// it never reads beyond its end (the sanitizer build shows that).
void TestWaveDecoder::cutImagesYieldWholeFrames() {
    for (const char* name : {":/assets/sounds/RICHTIG.wav", ":/assets/sounds/FALSCH.wav"}) {
        QFile file(QString::fromLatin1(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray image = file.readAll();
        const auto whole = decodeWave(image.constData(), std::size_t(image.size()));
        QVERIFY(whole);
        for (qsizetype size = 0; size < image.size(); size += 7) {
            // A copy of exactly the cut size, so that reading past it is caught.
            const std::vector<char> part(image.begin(), image.begin() + size);
            const auto wave = decodeWave(part.data(), part.size());
            if (!wave)
                continue;
            QVERIFY(wave->samples.size() <= whole->samples.size());
            QVERIFY(std::equal(wave->samples.begin(), wave->samples.end(), whole->samples.begin()));
        }
    }
}

QTEST_GUILESS_MAIN(TestWaveDecoder)
#include "tst_WaveDecoder.moc"
