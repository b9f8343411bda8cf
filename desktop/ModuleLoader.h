// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's modules: shared objects (numerilo-sound.so, numerilo-print.so) loaded when they
// are first needed, so that sound and printing, and the libraries they bring along, cost nothing
// at start-up.
//
// A module is looked for beside the program (the build tree), then in the private library
// folder relative to the program (an installed copy, whatever its prefix), then in the folder it
// was installed to at build time. A module once loaded stays loaded. Safe to call from any
// thread.

#include <QString>
#include <QtGlobal>

namespace numerilo {

// The entry point `entry` of the module `name` (file name without ".so"); nullptr when the
// module is missing, cannot be loaded or lacks the entry, with the reason in *error if given.
QFunctionPointer moduleEntry(const QString& name, const char* entry, QString* error = nullptr);

// The file of the module `name` that moduleEntry would load; empty when there is none.
QString findModule(const QString& name);

// The program's data file `fileName` (such as a picture only some desktops need), looked for
// where the modules are; empty when there is none.
QString findProgramFile(const QString& fileName);

// Looks in folder before all other places (tests whose programs lie elsewhere than the
// modules). Call before the first module is loaded.
void setModuleFolder(const QString& folder);

} // namespace numerilo
