// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name and version, as the information window and the shortcut show them, and the
// application title that start-up sets (widgets/PlainMessage.h keeps it).

#include <QString>

namespace numerilo {

// The product name: "BKS Numerilo".
QString productName();
// The version of the build, from the project's version: "1.0.0".
QString productVersion();

// The title of the application: caption of plain message boxes and name of the single-instance
// block, set at start-up before the main window is made.
inline constexpr char kApplicationTitleText[] = "BKS Numerilo (F)";

} // namespace numerilo
