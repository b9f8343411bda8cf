// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The switch that silences the program's sounds: on at every start, turned off and on in the
// options window. The program makes one and hands it to the sound player and the options window.

namespace numerilo {

class SoundSwitch {
public:
    bool isOn() const { return on_; }
    void setOn(bool on) { on_ = on; }

private:
    bool on_ = true;
};

} // namespace numerilo
