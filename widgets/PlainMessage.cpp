// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PlainMessage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace numerilo {

namespace {

// The title lives in a function-local static, made on first use and shared by every caller; an
// empty one means no title was set.
QString& titleStore() {
    static QString title;
    return title;
}

} // namespace

QString applicationTitle() {
    return titleStore().isEmpty() ? QCoreApplication::applicationName() : titleStore();
}

void setApplicationTitle(const QString& title) {
    titleStore() = title;
}

void showPlainMessage(const QString& text, QWidget* parent) {
    QString shown = text;
    // Pairs are folded first, so "a\r\nb" gets one line break rather than two.
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace numerilo
