// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound images: the rule that finds a sound by name in any letter case, and the resources,
// which decode to what the recipe made, while damaged images do not decode.

#include "sound/WaveDecoder.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace numerilo;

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
    void badImagesDoNotDecode();
};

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

void TestWaveDecoder::badImagesDoNotDecode() {
    QVERIFY(!decodeWave(nullptr, 0));
    const QByteArray garbage(4096, 'x');
    QVERIFY(!decodeWave(garbage.constData(), std::size_t(garbage.size())));

    // A cut-off image either fails or yields no more than it holds; it never reads beyond it.
    QFile file(":/assets/sounds/RICHTIG.wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray image = file.readAll();
    const auto whole = decodeWave(image.constData(), std::size_t(image.size()));
    QVERIFY(whole);
    for (qsizetype size : {qsizetype(12), qsizetype(44), qsizetype(64), image.size() / 2}) {
        const QByteArray part = image.left(size);
        const auto wave = decodeWave(part.constData(), std::size_t(part.size()));
        if (wave)
            QVERIFY(wave->samples.size() < whole->samples.size());
    }
}

QTEST_GUILESS_MAIN(TestWaveDecoder)
#include "tst_WaveDecoder.moc"
