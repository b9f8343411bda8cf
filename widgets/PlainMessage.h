// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's plain message box, and the application title it is captioned with.

#include <QString>

class QWidget;

namespace numerilo {

// The title of the application: caption of plain message boxes and name of the single-instance
// block. Set at start-up before the main window is made; until then Qt's application name.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// A message box with OK and no icon, captioned with the application title; "\r" starts a new
// line.
void showPlainMessage(const QString& text, QWidget* parent = nullptr);

} // namespace numerilo
