// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog "Programm-Einstellungen": the sound switch, taken over only with OK, and
// the button that puts a shortcut to the program on the desktop at once.

#include "desktop/DesktopShortcutQt.h"
#include "sound/SoundSwitch.h"
#include "widgets/FixedDialog.h"

#include <memory>

namespace Ui {
class OptionsDialog;
}

namespace numerilo {

class OptionsDialog : public FixedDialog {
    Q_OBJECT
public:
    // Shows and sets the program's sound switch, which must outlive the dialog.
    explicit OptionsDialog(SoundSwitch& soundSwitch, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Shows the dialog with the current switch; on OK takes over the check box and returns
    // true; closed otherwise, leaves the switch and returns false. Escape does not close it.
    bool run();

    // Replaces the file system and message boxes of the shortcut button (for checks).
    void setShortcutPorts(ShortcutFileSystem& files, ShortcutDialogs& dialogs);

private:
    // The shortcut button: asks, then puts the program's shortcut on the desktop.
    void offerShortcut();

    std::unique_ptr<Ui::OptionsDialog> ui_;
    SoundSwitch& soundSwitch_;
    DesktopFileSystem desktopFiles_;
    DesktopDialogs desktopDialogs_{this};
    ShortcutFileSystem* files_ = &desktopFiles_;
    ShortcutDialogs* dialogs_ = &desktopDialogs_;
};

} // namespace numerilo
