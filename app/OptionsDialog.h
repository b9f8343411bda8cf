// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog "Programm-Einstellungen": the sound switch, taken over only with OK, and
// the button that puts a shortcut to the program on the desktop at once.

#include "desktop/DesktopShortcutQt.h"
#include "widgets/FixedDialog.h"

#include <functional>
#include <memory>

namespace Ui {
class OptionsDialog;
}

namespace numerilo {

class OptionsDialog : public FixedDialog {
    Q_OBJECT
public:
    // soundOn reads the program's sound switch, setSoundOn sets it.
    OptionsDialog(std::function<bool()> soundOn, std::function<void(bool)> setSoundOn,
                  QWidget* parent = nullptr);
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
    std::function<bool()> soundOn_;
    std::function<void(bool)> setSoundOn_;
    DesktopFileSystem desktopFiles_;
    DesktopDialogs desktopDialogs_{this};
    ShortcutFileSystem* files_ = &desktopFiles_;
    ShortcutDialogs* dialogs_ = &desktopDialogs_;
};

} // namespace numerilo
