// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FirstFrameMarker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

namespace numerilo {

// Only the exact value "1" enables it. The marker is a child of the window, so it goes with the
// window if it never paints.
void FirstFrameMarker::watchWhenBenchmarked(QWidget& window) {
    if (qEnvironmentVariable("NUMERILO_BENCH") == QLatin1String("1"))
        new FirstFrameMarker(window);
}

FirstFrameMarker::FirstFrameMarker(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
}

// Every event but a paint passes through untouched.
bool FirstFrameMarker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    // The window paints first, within this very paint, and the mark follows it; the filter then
    // has done its work.
    watched->removeEventFilter(this);
    // The window paints now; returning true below stops the original delivery, so it does not
    // paint twice.
    QCoreApplication::sendEvent(watched, event);
    painted(watched);
    // deleteLater, not delete, because this filter is still running.
    deleteLater();
    return true;
}

void FirstFrameMarker::painted(QObject* window) {
    // Delay 0 runs on the next turn of the event loop, after the painted frame is passed on; the
    // window as context drops the report if it is destroyed first.
    QTimer::singleShot(0, window, [] {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        std::fprintf(stderr, "numerilo-bench: first task on screen %lld\n",
                     static_cast<long long>(ns));
    });
    // 300 ms later; if getrusage fails nothing is printed. Times are microseconds: 1 s and 250000
    // µs give 1250000.
    QTimer::singleShot(300, window, [] {
        rusage usage{};
        if (getrusage(RUSAGE_SELF, &usage) != 0)
            return;
        const long long user = usage.ru_utime.tv_sec * 1000000LL + usage.ru_utime.tv_usec;
        const long long system = usage.ru_stime.tv_sec * 1000000LL + usage.ru_stime.tv_usec;
        std::fprintf(stderr,
                     "numerilo-bench: start cost cpu_us=%lld user_us=%lld system_us=%lld "
                     "minor_faults=%ld\n",
                     user + system, user, system, usage.ru_minflt);
    });
}

} // namespace numerilo
