// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-soundcheck: plays the program's sounds through the sound player, as the program does,
// for the check that records the audio server (tests/system/sound.sh).
//
//   numerilo-soundcheck [--gap MS] NAME...
//
// Plays each NAME in turn, the next one MS milliseconds (default 0) after the one before, so
// that a later sound may cut an earlier one short. For every call it prints
// "call <name> <seconds since 1970> returned after <ms> ms", then it runs the event loop until the
// last sound has played out and prints "done <milliseconds>". Exit status 1 when a sound did not
// start (unknown name, no audio device) or did not end within 15 seconds.

#include "sound/SoundPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

double now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int run(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    int gapMs = 0;
    if (args.size() >= 2 && args[0] == QLatin1String("--gap")) {
        bool ok = false;
        gapMs = args[1].toInt(&ok);
        if (!ok || gapMs < 0) {
            std::fprintf(stderr, "numerilo-soundcheck: --gap needs milliseconds\n");
            return 2;
        }
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: numerilo-soundcheck [--gap MS] NAME...\n");
        return 2;
    }

    const numerilo::SoundSwitch soundSwitch;
    const numerilo::SoundPlayer player(soundSwitch);
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    for (qsizetype i = 0; i < args.size(); ++i) {
        QTimer::singleShot(int(i) * gapMs, &app, [&, name = args[i].toStdString()] {
            const double called = now();
            player.playWave(name);
            std::printf("call %s %.6f returned after %.1f ms\n", name.c_str(), called,
                        (now() - called) * 1000.0);
            std::fflush(stdout);
            if (!numerilo::wavePlaying()) {
                std::printf("not playing %s\n", name.c_str());
                status = 1;
            }
        });
    }
    // Look every 10 ms whether the last sound is over; give up after 15 s.
    const int lastCallMs = int(args.size() - 1) * gapMs;
    QTimer poll;
    poll.callOnTimeout([&] {
        const qint64 elapsed = clock.elapsed();
        if (elapsed > lastCallMs && !numerilo::wavePlaying()) {
            std::printf("done %lld\n", static_cast<long long>(elapsed));
            app.quit();
        } else if (elapsed > lastCallMs + 15000) {
            std::printf("timeout\n");
            status = 1;
            app.quit();
        }
    });
    poll.start(10);
    QApplication::exec();
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    // Ends as the program does once sound was played (see endAfterSound).
    return numerilo::endAfterSound(run(argc, argv));
}
