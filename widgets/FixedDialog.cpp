// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FixedDialog.h"

#include "widgets/OwnPalette.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace numerilo {

namespace {

// Places a window in the middle of its parent's window. Qt's own placement allows for a title
// bar that frameless windows do not have; this centres them exactly. Without a parent the window
// stays where Qt puts it.
void centreOverParent(QWidget* window) {
    QWidget* parent = window->parentWidget();
    if (!parent)
        return;
    const QRect area = parent->window()->frameGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

} // namespace

FixedDialog::FixedDialog(QWidget* parent, Frame frame, Placement placement)
    : QDialog(parent), frame_(frame), placement_(placement) {
    if (frame_ == Frame::Own)
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void FixedDialog::fixSize() {
    setFixedSize(size());
    useOwnPalette(*this);
}

void FixedDialog::showEvent(QShowEvent* event) {
    if (frame_ == Frame::Own && placement_ == Placement::Centred)
        centreOverParent(this);
    useOwnPalette(*this);
    // Installing twice keeps one filter.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            button->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// GNOME's and Xfce's settings make Enter toggle a check box as Space does, and the dialog
// never hears it. In these dialogs Enter is the default button's key on every desktop.
bool FixedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace numerilo
