// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-soundcheck: plays the program's sounds through the sound player, as the program does,
// for the check that records the sound server (tests/system/sound.sh).
//
//   numerilo-soundcheck [--gap MS | --on-line] NAME...
//
// Plays each NAME in turn, the next one MS milliseconds (default 0) after the one before, so
// that a later sound may cut an earlier one short; with --on-line, the first at once and each
// further one when a line arrives on standard input. For every call it prints
// "call <name> <seconds since 1970> returned after <ms> ms", then, once the last sound has played
// out, "done <milliseconds> started <n>" with the number of sounds the server started. Exit
// status 1 when the server did not start every sound (unknown name, no sound server, no sound
// module) or a sound did not end within 15 seconds.

#include "sound/SoundPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

double now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int run(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    int gapMs = 0;
    bool onLine = false;
    if (args.size() >= 2 && args[0] == QLatin1String("--gap")) {
        bool ok = false;
        gapMs = args[1].toInt(&ok);
        if (!ok || gapMs < 0) {
            std::fprintf(stderr, "numerilo-soundcheck: --gap needs milliseconds\n");
            return 2;
        }
        args = args.mid(2);
    } else if (!args.isEmpty() && args[0] == QLatin1String("--on-line")) {
        onLine = true;
        args = args.mid(1);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: numerilo-soundcheck [--gap MS | --on-line] NAME...\n");
        return 2;
    }

    const numerilo::SoundSwitch soundSwitch;
    const numerilo::SoundPlayer player(soundSwitch);
    int status = 0;
    qsizetype called = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastCallMs = 0;
    const auto playNext = [&] {
        const std::string name = args[called++].toStdString();
        const double at = now();
        player.playWave(name);
        std::printf("call %s %.6f returned after %.1f ms\n", name.c_str(), at,
                    (now() - at) * 1000.0);
        std::fflush(stdout);
        lastCallMs = clock.elapsed();
    };
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    if (onLine) {
        input.setEnabled(called < args.size());
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
            char byte = 0;
            if (::read(STDIN_FILENO, &byte, 1) <= 0) {
                input.setEnabled(false); // end of input: no more sounds
                return;
            }
            if (byte == '\n' && called < args.size())
                playNext();
        });
        QTimer::singleShot(0, &app, playNext);
    } else {
        input.setEnabled(false);
        for (qsizetype i = 0; i < args.size(); ++i)
            QTimer::singleShot(int(i) * gapMs, &app, playNext);
    }
    // Look every 10 ms whether the last sound is over; give up 15 s after the last call.
    QTimer poll;
    poll.callOnTimeout([&] {
        const qint64 elapsed = clock.elapsed();
        if (called == args.size() && !numerilo::wavePlaying()) {
            const int started = numerilo::soundsStarted();
            std::printf("done %lld started %d\n", static_cast<long long>(elapsed), started);
            if (started != args.size())
                status = 1;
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
    return run(argc, argv);
}
