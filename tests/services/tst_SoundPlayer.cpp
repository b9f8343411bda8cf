// The program's sounds: the resources decode to what the recipe made, playWave finds them in any
// letter case, and the switch, unknown names and a burst of calls are harmless. That a sound
// really reaches an audio server is shown by tests/system/sound.sh.

#include "services/SoundPlayer.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace numerilo;

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void switchIsOnAtStart();
    void carriesTheTwoSounds();
    void decodes_data();
    void decodes();
    void badImagesDoNotDecode();
    void playWaveHandsOverTheSound_data();
    void playWaveHandsOverTheSound();
    void switchOffIsSilent();
    void realPlayerSurvivesABurst();
    void realPlayerPlaysToTheEnd();
    void programEndsWhileASoundPlays();
    void cleanup();

private:
    std::vector<std::string> heard_;
};

void TestSoundPlayer::cleanup() {
    setWaveOutput({});
    setSoundOn(true);
    heard_.clear();
}

void TestSoundPlayer::switchIsOnAtStart() {
    QVERIFY(soundOn());
}

void TestSoundPlayer::carriesTheTwoSounds() {
    QCOMPARE(waveNames(), (std::vector<std::string>{"FALSCH", "RICHTIG"}));
}

void TestSoundPlayer::decodes_data() {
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

void TestSoundPlayer::decodes() {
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

void TestSoundPlayer::badImagesDoNotDecode() {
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

void TestSoundPlayer::playWaveHandsOverTheSound_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("heard"); // empty: silence

    QTest::newRow("lower") << "richtig"
                           << "RICHTIG";
    QTest::newRow("upper") << "FALSCH"
                           << "FALSCH";
    QTest::newRow("mixed") << "RiChTiG"
                           << "RICHTIG";
    QTest::newRow("unknown") << "applaus"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("extension") << "richtig.wav"
                               << "";
}

void TestSoundPlayer::playWaveHandsOverTheSound() {
    QFETCH(QString, name);
    QFETCH(QString, heard);
    setWaveOutput([this](const Wave& wave) {
        QVERIFY(wave.frames() > 0);
        heard_.push_back(wave.name);
    });
    playWave(name.toStdString());
    QCOMPARE(heard_.size(), heard.isEmpty() ? 0u : 1u);
    if (!heard.isEmpty())
        QCOMPARE(QString::fromStdString(heard_.front()), heard);
}

void TestSoundPlayer::switchOffIsSilent() {
    setWaveOutput([this](const Wave& wave) { heard_.push_back(wave.name); });
    setSoundOn(false);
    playWave("richtig");
    playWave("falsch");
    QVERIFY(heard_.empty());
    setSoundOn(true);
    playWave("falsch");
    QCOMPARE(heard_, (std::vector<std::string>{"FALSCH"}));

    // The same on the real player: nothing starts while the switch is off.
    setWaveOutput({});
    setSoundOn(false);
    playWave("richtig");
    QVERIFY(!wavePlaying());
}

// Whether or not this machine has an audio device: many calls in a row, with and without the
// event loop in between, neither crash nor leave a sound playing for ever.
void TestSoundPlayer::realPlayerSurvivesABurst() {
    for (int i = 0; i < 40; ++i) {
        playWave(i % 2 ? "richtig" : "falsch");
        playWave("unbekannt");
        if (i % 4 == 0)
            QTest::qWait(5);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!wavePlaying(), 10000);
}

// With an audio device (tests/system/sound.sh runs this test against a PulseAudio server), a
// sound counts as playing from the call until at least its own length has passed, and the
// newest sound takes over the time.
void TestSoundPlayer::realPlayerPlaysToTheEnd() {
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("no audio device");
    QElapsedTimer clock;
    clock.start();
    playWave("richtig");
    QVERIFY(wavePlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!wavePlaying(), 10000);
    QVERIFY2(clock.elapsed() >= 490, qPrintable(QString::number(clock.elapsed())));

    clock.start();
    playWave("richtig");
    QTest::qWait(100);
    playWave("falsch");
    QVERIFY(wavePlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!wavePlaying(), 10000);
    QVERIFY2(clock.elapsed() >= 100 + 840, qPrintable(QString::number(clock.elapsed())));
}

// The last test: the application object goes while "falsch" still plays. The player is torn
// down with it, without a crash or a hang (the test program's exit status shows it).
void TestSoundPlayer::programEndsWhileASoundPlays() {
    playWave("falsch");
    if (!QMediaDevices::defaultAudioOutput().isNull())
        QVERIFY(wavePlaying());
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_SoundPlayer.moc"
