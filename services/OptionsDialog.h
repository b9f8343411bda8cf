#pragma once
// The options dialog "Programm-Einstellungen": the sound switch, taken over only with OK, and
// the button that puts a shortcut to the program on the desktop at once.

#include "services/DesktopShortcutQt.h"
#include "ui_OptionsDialog.h"

#include <QDialog>

#include <functional>

namespace numerilo {

class OptionsDialog : public QDialog, public ::Ui::OptionsDialog {
    Q_OBJECT
public:
    // soundOn reads the program's sound switch, setSoundOn sets it.
    OptionsDialog(std::function<bool()> soundOn, std::function<void(bool)> setSoundOn,
                QWidget* parent = nullptr);

    // Shows the dialog with the current switch; on OK takes over the check box and returns
    // true; closed otherwise, leaves the switch and returns false.
    bool execute();

    void btShortcutClick();

    // Replaces the file system and message boxes of the shortcut button (for checks).
    void setShortcutPorts(ShortcutFileSystem& files, ShortcutDialogs& dialogs);

protected:
    // Esc does not close the dialog; OK and the close box do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool()> soundOn_;
    std::function<void(bool)> setSoundOn_;
    DesktopFileSystem desktopFiles_;
    DesktopDialogs desktopDialogs_{this};
    ShortcutFileSystem* files_ = &desktopFiles_;
    ShortcutDialogs* dialogs_ = &desktopDialogs_;
};

} // namespace numerilo
