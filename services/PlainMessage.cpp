// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/PlainMessage.h"

#include "services/ProgramInfo.h"

#include <QMessageBox>

namespace numerilo {

// "\r\n" is replaced first so it gives one line break rather than two; any remaining lone "\r"
// becomes a newline.
void showPlainMessage(const QString& text, QWidget* parent) {
    QString shown = text;
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace numerilo
