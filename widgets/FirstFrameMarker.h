// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark (bench/startup.sh): with NUMERILO_BENCH=1 in the environment, a
// window reports on standard error the moment its first paint has reached the screen, and 0.3 s
// later what the start has cost the process so far (CPU time of all its threads, user and
// system, and minor page faults). The program installs it on its main window from outside, and
// the bare window of the benchmark on its own; the windows themselves know nothing of it.

#include <QObject>

class QWidget;

namespace numerilo {

class FirstFrameMarker : public QObject {
public:
    // Watches the first paint of window when NUMERILO_BENCH=1; otherwise does nothing.
    static void watchWhenBenchmarked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFrameMarker(QWidget& window);
    // Called right after the window's first paint: reports once the event loop turns again.
    static void painted(QObject* window);
};

} // namespace numerilo
