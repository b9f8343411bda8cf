// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark (bench/startup.sh): with NUMERILO_BENCH=1 in the environment, a
// window reports on standard error the moment its first paint has reached the screen, and 0.3 s
// later what the start has cost the process so far (CPU time of all its threads, user and
// system, and minor page faults). The main window and the bare window of the benchmark report
// through the same code.

class QObject;

namespace numerilo {

class FirstFrameMarker {
public:
    FirstFrameMarker(); // armed when NUMERILO_BENCH=1

    // Call from the window's paintEvent: the first call reports once the event loop turns again.
    void painted(QObject* window);

private:
    bool armed_ = false;
};

} // namespace numerilo
