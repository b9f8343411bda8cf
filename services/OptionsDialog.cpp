/*
 * Dialog for the sound switch and the desktop shortcut. execute copies the switch into the check
 * box through soundOn_ and writes it back through setSoundOn_ only on OK. The shortcut button acts
 * at once through the file-system and dialog ports, which setShortcutPorts can replace.
 */
#include "services/OptionsDialog.h"

#include "services/ProgramInfo.h"
#include "widgets/Fonts.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace numerilo {

OptionsDialog::OptionsDialog(std::function<bool()> soundOn, std::function<void(bool)> setSoundOn,
                         QWidget* parent)
    : QDialog(parent), soundOn_(std::move(soundOn)), setSoundOn_(std::move(setSoundOn)) {
    setupUi(this);
    setFontPixelSize(this, 12);
    setFontPixelSize(Label1, 16);
    setFontPixelSize(eSound, 13);
    setFontPixelSize(btShortcut, 11);
    // Fixed after the font sizes are applied, so the dialog keeps the size it has with them.
    setFixedSize(size());
    connect(btShortcut, &QPushButton::clicked, this, &OptionsDialog::btShortcutClick);
}

bool OptionsDialog::execute() {
    eSound->setChecked(soundOn_());
    if (exec() != QDialog::Accepted)
        return false;
    setSoundOn_(eSound->isChecked());
    return true;
}

void OptionsDialog::btShortcutClick() {
    offerDesktopShortcut(programInfo().productName.toStdString(),
                         QCoreApplication::applicationFilePath().toStdString(), *files_, *dialogs_);
}

void OptionsDialog::setShortcutPorts(ShortcutFileSystem& files, ShortcutDialogs& dialogs) {
    files_ = &files;
    dialogs_ = &dialogs;
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
