// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's plain message box.

#include <QString>

class QWidget;

namespace numerilo {

// A message box with OK and no icon, captioned with the application title; "\r" starts a new
// line.
void showPlainMessage(const QString& text, QWidget* parent = nullptr);

} // namespace numerilo
