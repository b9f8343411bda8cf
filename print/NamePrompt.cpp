// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/NamePrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace numerilo {

std::string askWorksheetName(QWidget* parent) {
    QInputDialog box(parent);
    box.setObjectName("NamePrompt");
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QCoreApplication::translate("NamePrompt", "Bitte Namen eingeben"));
    box.setLabelText(QCoreApplication::translate("NamePrompt", "Dein Name:"));
    box.setOkButtonText(QCoreApplication::translate("NamePrompt", "OK"));
    box.setCancelButtonText(QCoreApplication::translate("NamePrompt", "Abbrechen"));
    box.setTextValue(QString());
    if (auto* edit = box.findChild<QLineEdit*>()) {
        // The box takes the size its layout asks for, so the width goes on the field: room for
        // a long name, and a box of at least 320 pixels.
        edit->setMinimumWidth(300);
        edit->setAccessibleName(QCoreApplication::translate("NamePrompt", "Dein Name"));
        edit->setAccessibleDescription(
            QCoreApplication::translate("NamePrompt", "Der Name steht oben auf dem Aufgabenblatt"));
    }
    // The page is laid out under the busy cursor; the child types with the normal one.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool accepted = box.exec() == QDialog::Accepted;
    if (busy)
        QApplication::restoreOverrideCursor();
    return accepted ? box.textValue().toStdString() : std::string();
}

} // namespace numerilo
