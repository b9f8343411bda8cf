// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramInfo.h"

#include "ProgramVersion.h"

namespace numerilo {

QString productName() {
    return QStringLiteral("BKS Numerilo");
}

QString productVersion() {
    return QString::fromLatin1(kProgramVersion);
}

} // namespace numerilo
