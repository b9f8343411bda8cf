// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning record's switch, kept for the next start in the user's settings file
// ($XDG_CONFIG_HOME/numerilo/einstellungen.conf, [Lernstand] Aufzeichnen=true|false). On when
// the file or the key is missing.

namespace numerilo {

bool loadRecordingSwitch();
// False when the file could not be written.
bool saveRecordingSwitch(bool on);

} // namespace numerilo
