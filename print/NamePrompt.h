// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name prompt of the worksheet: a modal input box with German buttons.

#include <string>

class QWidget;

namespace numerilo {

// Asks "Dein Name:" in a box titled "Bitte Namen eingeben" with the buttons "OK" and
// "Abbrechen". Returns the entry exactly as typed, or an empty text when cancelled.
std::string askWorksheetName(QWidget* parent);

} // namespace numerilo
