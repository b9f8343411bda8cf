// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace numerilo {

namespace {

// A signal handler may do next to nothing: it writes a byte into this socket pair, and the event
// loop reads it from the other end.
int terminateSockets[2] = {-1, -1};

void passTerminationToEventLoop(int) {
    const char byte = 1;
    if (::write(terminateSockets[1], &byte, 1) < 0) {
        // Nothing to be done inside a signal handler.
    }
}

} // namespace

// SIGTERM and SIGHUP (the session ending) end the program whatever is open: every event loop
// ends at once, the open dialogs' and aids' included, without asking any of their questions,
// and the main window and the guard are taken down in order, so the shared block is released.
void quitOnTerminate(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminateSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminateSockets[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        // Not quit(): that closes the windows first, and a window may refuse to close (an aid
        // asks whether its result is meant), which would keep the program running.
        if (::read(terminateSockets[0], &byte, 1) >= 0)
            QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = passTerminationToEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

} // namespace numerilo
