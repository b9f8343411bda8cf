#pragma once
// The options dialog "Programm-Einstellungen": the sound switch, taken over only with OK, and
// the button that puts a shortcut to the program on the desktop at once.

#include "services/ShortcutAdapter.h"
#include "ui_fOptions.h"

#include <QDialog>

#include <functional>

namespace numerilo {

class TfrmOptions : public QDialog, public ::Ui::TfrmOptions {
    Q_OBJECT
public:
    // soundOn reads the program's sound switch, setSoundOn sets it.
    TfrmOptions(std::function<bool()> soundOn, std::function<void(bool)> setSoundOn,
                QWidget* parent = nullptr);

    // Shows the dialog with the current switch; on OK takes over the check box and returns
    // true; closed otherwise, leaves the switch and returns false.
    bool Execute();

    void btShortcutClick();

    // Replaces the file system and message boxes of the shortcut button (for checks).
    void SetShortcutPorts(IShortcutFileSystem& files, IShortcutDialogs& dialogs);

protected:
    // Esc does not close the dialog; OK and the close box do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool()> SoundOn;
    std::function<void(bool)> SetSoundOn;
    TDesktopFileSystem DesktopFiles;
    TDesktopDialogs DesktopDialogs{this};
    IShortcutFileSystem* Files = &DesktopFiles;
    IShortcutDialogs* Dialogs = &DesktopDialogs;
};

} // namespace numerilo
