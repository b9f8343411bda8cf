// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing this program's window forward for a later start of it, with that start's
// identifiers: the window manager lets a window come forward when the request carries the time
// of the user's action, and the desktop's launch cursor stops once the start is reported done.

#include <QByteArray>

class QWidget;

namespace numerilo {

struct LaunchTokens;

// Activates window (shown and raised already). On X11 the request carries the time from the
// start-up identifier ("..._TIME<n>"), and the start-up notification of that identifier is
// ended ("remove: ID=..."); a desktop that is being shown is left first. On Wayland the
// activation token is handed to Qt for the request.
void activateWindow(QWidget& window, const LaunchTokens& launch);

// The token for the Wayland activation request: the launch's own, else its start-up identifier
// without the X11 time.
QByteArray waylandActivationToken(const LaunchTokens& launch);

} // namespace numerilo
