/*
 * Sets up the password prompt from its form with a 12-pixel font, freezes it at that size with
 * focus in the password field, and swallows Esc.
 */
#include "services/fBKGetKennwort.h"

#include "services/UiFonts.h"

#include <QKeyEvent>

namespace numerilo {

TfrmBKGetKennwort::TfrmBKGetKennwort(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    SetFontPixelSize(this, 12);
    setFixedSize(size());
    ePW->setFocus();
}

void TfrmBKGetKennwort::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
