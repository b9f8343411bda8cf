// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sounds on the player: playWave finds them in any letter case, play plays the
// sound of a right and of a wrong answer, and the switch, unknown names and a burst of calls are
// harmless. The cases that need a sound server skip without one; tests/system/sound.sh runs
// them against a server of its own and shows that the sounds reach it. The player is the
// program's own: it loads the sound module from the build tree.

#include "desktop/ModuleLoader.h"
#include "sound/SoundPlayer.h"

#include <QElapsedTimer>
#include <QTest>

#include <optional>
#include <vector>

using namespace numerilo;

Q_DECLARE_METATYPE(numerilo::Sound)

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void switchIsOnAtStart();
    void preparedSoundPlays();
    void playWaveHandsOverTheSound_data();
    void playWaveHandsOverTheSound();
    void playSoundNamesTheSound_data();
    void playSoundNamesTheSound();
    void switchOffIsSilent();
    void realPlayerSurvivesABurst();
    void realPlayerPlaysToTheEnd();
    void programEndsWhileASoundPlays();
    void cleanup();

private:
    // Waits, once, for the connection to a sound server; false without one.
    bool serverReachable();

    std::optional<bool> reachable_;
    std::vector<std::string> heard_;
    SoundSwitch switch_;
    SoundPlayer player_{switch_};
};

void TestSoundPlayer::initTestCase() {
    setModuleFolder(QStringLiteral(NUMERILO_MODULE_FOLDER));
}

bool TestSoundPlayer::serverReachable() {
    if (!reachable_) {
        player_.prepare();
        reachable_ = QTest::qWaitFor([] { return soundServerConnected(); }, 3000);
    }
    return *reachable_;
}

void TestSoundPlayer::cleanup() {
    setWaveOutput({});
    switch_.setOn(true);
    heard_.clear();
}

void TestSoundPlayer::switchIsOnAtStart() {
    QVERIFY(switch_.isOn());
}

// The module loads in the background; a sound asked for meanwhile waits for it and is heard.
void TestSoundPlayer::preparedSoundPlays() {
    player_.prepare();
    player_.prepare();
    setWaveOutput([this](const Wave& wave) { heard_.push_back(wave.name); });
    player_.playWave("richtig");
    QCOMPARE(heard_, std::vector<std::string>{"RICHTIG"});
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
    player_.playWave(name.toStdString());
    QCOMPARE(heard_.size(), heard.isEmpty() ? 0u : 1u);
    if (!heard.isEmpty())
        QCOMPARE(QString::fromStdString(heard_.front()), heard);
}

void TestSoundPlayer::playSoundNamesTheSound_data() {
    QTest::addColumn<Sound>("sound");
    QTest::addColumn<QString>("heard");
    QTest::newRow("right") << Sound::Right << "RICHTIG";
    QTest::newRow("wrong") << Sound::Wrong << "FALSCH";
}

void TestSoundPlayer::playSoundNamesTheSound() {
    QFETCH(Sound, sound);
    QFETCH(QString, heard);
    setWaveOutput([this](const Wave& wave) { heard_.push_back(wave.name); });
    player_.play(sound);
    QCOMPARE(heard_, std::vector<std::string>{heard.toStdString()});
}

void TestSoundPlayer::switchOffIsSilent() {
    setWaveOutput([this](const Wave& wave) { heard_.push_back(wave.name); });
    switch_.setOn(false);
    player_.playWave("richtig");
    player_.playWave("falsch");
    QVERIFY(heard_.empty());
    switch_.setOn(true);
    player_.playWave("falsch");
    QCOMPARE(heard_, (std::vector<std::string>{"FALSCH"}));

    // The same on the real player: nothing starts while the switch is off.
    setWaveOutput({});
    switch_.setOn(false);
    player_.playWave("richtig");
    QVERIFY(!wavePlaying());
}

// Whether or not this machine has a sound server: many calls in a row, with and without the
// event loop in between, neither crash nor leave a sound playing for ever.
void TestSoundPlayer::realPlayerSurvivesABurst() {
    for (int i = 0; i < 40; ++i) {
        player_.playWave(i % 2 ? "richtig" : "falsch");
        player_.playWave("unbekannt");
        if (i % 4 == 0)
            QTest::qWait(5);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!wavePlaying(), 10000);
}

// With a sound server (tests/system/sound.sh runs this test against a PulseAudio server of its
// own), the server starts every sound, a sound counts as playing from the call until at least
// its own length has passed, and the newest sound takes over the time.
void TestSoundPlayer::realPlayerPlaysToTheEnd() {
    if (!serverReachable())
        QSKIP("no sound server to connect to; tests/system/sound.sh runs this case against one");
    QTRY_VERIFY_WITH_TIMEOUT(!wavePlaying(), 10000); // the burst before
    const int startedBefore = soundsStarted();
    QElapsedTimer clock;
    clock.start();
    player_.playWave("richtig");
    QVERIFY(wavePlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!wavePlaying(), 10000);
    QVERIFY2(clock.elapsed() >= 490, qPrintable(QString::number(clock.elapsed())));

    clock.start();
    player_.playWave("richtig");
    QTest::qWait(100);
    player_.playWave("falsch");
    QVERIFY(wavePlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!wavePlaying(), 10000);
    QVERIFY2(clock.elapsed() >= 100 + 840, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(soundsStarted(), startedBefore + 3);
}

// The last test: the program ends while "falsch" still plays. The player closes its connection
// as it goes, without a crash or a hang (the test program's exit status shows it).
void TestSoundPlayer::programEndsWhileASoundPlays() {
    if (!serverReachable())
        QSKIP("no sound server to connect to; tests/system/sound.sh runs this case against one");
    const int startedBefore = soundsStarted();
    player_.playWave("falsch");
    QVERIFY(wavePlaying());
    QTRY_VERIFY_WITH_TIMEOUT(soundsStarted() > startedBefore, 2000);
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_SoundPlayer.moc"
