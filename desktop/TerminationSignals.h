// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM and SIGHUP (also the session's end at logout) as an event of the event loop.

class QCoreApplication;

namespace numerilo {

// From now on SIGTERM and SIGHUP end every event loop of app at once with status 0, whatever
// dialog or aid is open, without asking any of their questions; the caller then takes the
// program down in order. Nothing changes when the signals cannot be passed on.
void quitOnTerminate(QCoreApplication& app);

} // namespace numerilo
