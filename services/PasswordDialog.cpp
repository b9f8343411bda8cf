/*
 * Start-up password prompt: fixed size, focus in the password field, and Esc swallowed so only OK
 * or the close box end it.
 */
#include "services/PasswordDialog.h"

#include "widgets/Fonts.h"

#include <QKeyEvent>

namespace numerilo {

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setFontPixelSize(this, 12);
    setFixedSize(size());
    ePW->setFocus();
}

void PasswordDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
