// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FirstFrameMarker.h"

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <cstdio>

namespace numerilo {

FirstFrameMarker::FirstFrameMarker()
    : armed_(qEnvironmentVariable("NUMERILO_BENCH") == QLatin1String("1")) {}

void FirstFrameMarker::painted(QObject* window) {
    if (!armed_)
        return;
    armed_ = false;
    QTimer::singleShot(0, window, [] {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        std::fprintf(stderr, "numerilo-bench: first task on screen %lld\n",
                     static_cast<long long>(ns));
    });
}

} // namespace numerilo
