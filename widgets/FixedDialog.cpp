// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FixedDialog.h"

#include <QKeyEvent>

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
}

void FixedDialog::showEvent(QShowEvent* event) {
    if (frame_ == Frame::Own && placement_ == Placement::Centred)
        centreOverParent(this);
    QDialog::showEvent(event);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
