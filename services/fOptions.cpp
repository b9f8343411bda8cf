/*
 * Sets up the options dialog from its form with fixed font sizes and a fixed size. Each Execute
 * reads the sound switch through one callback and writes it back through the other only on
 * acceptance. The shortcut button goes through file-system and dialog ports, which
 * SetShortcutPorts may swap.
 */
#include "services/fOptions.h"

#include "services/BKProg.h"
#include "services/UiFonts.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace numerilo {

TfrmOptions::TfrmOptions(std::function<bool()> soundOn, std::function<void(bool)> setSoundOn,
                         QWidget* parent)
    : QDialog(parent), SoundOn(std::move(soundOn)), SetSoundOn(std::move(setSoundOn)) {
    setupUi(this);
    SetFontPixelSize(this, 12);
    SetFontPixelSize(Label1, 16);
    SetFontPixelSize(eSound, 13);
    SetFontPixelSize(btShortcut, 11);
    setFixedSize(size());
    connect(btShortcut, &QPushButton::clicked, this, &TfrmOptions::btShortcutClick);
}

bool TfrmOptions::Execute() {
    // The check box is refreshed from the switch on every call, so a tick left over from a
    // cancelled run is discarded.
    eSound->setChecked(SoundOn());
    if (exec() != QDialog::Accepted)
        return false;
    SetSoundOn(eSound->isChecked());
    return true;
}

void TfrmOptions::btShortcutClick() {
    // Files and Dialogs point at the dialog's own desktop members unless SetShortcutPorts replaced
    // them; replaced ports are not owned and must outlive any click.
    OfferDesktopShortcut(BKProg().ProductName.toStdString(),
                         QCoreApplication::applicationFilePath().toStdString(), *Files, *Dialogs);
}

void TfrmOptions::SetShortcutPorts(IShortcutFileSystem& files, IShortcutDialogs& dialogs) {
    Files = &files;
    Dialogs = &dialogs;
}

void TfrmOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
