// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog "Programm-Einstellungen": the sound switch and the switch of the learning
// record, taken over only with OK, the button that puts a shortcut to the program on the
// desktop at once, and the button that deletes the learning record after asking once.

#include "app/LearningRecord.h"
#include "desktop/DesktopShortcutQt.h"
#include "sound/SoundSwitch.h"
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
    // Shows and sets the program's sound switch and, when given, the learning record's switch;
    // both must outlive the dialog. Without a record its controls are disabled.
    explicit OptionsDialog(SoundSwitch& soundSwitch, LearningRecord* record = nullptr,
                           QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Shows the dialog with the current switches; on OK takes over the check boxes (the
    // record's switch is kept for the next start) and returns true; closed otherwise, leaves
    // the switches and returns false. Escape does not close it.
    bool run();

    // Replaces the file system and message boxes of the shortcut button (for checks).
    void setShortcutPorts(ShortcutFileSystem& files, ShortcutDialogs& dialogs);

    // The answer to "delete the record?" (for checks: no message box is shown then).
    void setDeleteAnswer(std::function<bool()> confirm) { confirmDelete_ = std::move(confirm); }

private:
    // The shortcut button: asks, then puts the program's shortcut on the desktop.
    void offerShortcut();
    // The delete button: asks once, then deletes the record; a failure is reported.
    void offerDeleteRecord();

    std::unique_ptr<Ui::OptionsDialog> ui_;
    SoundSwitch& soundSwitch_;
    LearningRecord* record_;
    std::function<bool()> confirmDelete_;
    DesktopFileSystem desktopFiles_;
    DesktopDialogs desktopDialogs_{this};
    ShortcutFileSystem* files_ = &desktopFiles_;
    ShortcutDialogs* dialogs_ = &desktopDialogs_;
};

} // namespace numerilo
