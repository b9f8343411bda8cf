// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ProgramInfo.h"

#include "ProgramVersion.h"

#include <QCoreApplication>

namespace numerilo {

namespace {

// Empty until setApplicationTitle stores a title.
QString& titleStore() {
    static QString title;
    return title;
}

} // namespace

QString productName() {
    return QStringLiteral("BKS Numerilo");
}

QString productVersion() {
    return QString::fromLatin1(kProgramVersion);
}

QString applicationTitle() {
    // Without a stored title the Qt application name serves, so the caption is never left to the
    // empty store.
    return titleStore().isEmpty() ? QCoreApplication::applicationName() : titleStore();
}

void setApplicationTitle(const QString& title) {
    titleStore() = title;
}

} // namespace numerilo
