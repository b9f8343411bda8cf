// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

namespace numerilo {

namespace {

// Set at build time: the private library folder below the prefix (e.g.
// "lib/x86_64-linux-gnu/numerilo") and the full folder an install puts the modules in.
#ifndef NUMERILO_MODULE_SUBDIR
#define NUMERILO_MODULE_SUBDIR "lib/numerilo"
#endif
#ifndef NUMERILO_MODULE_DIR
#define NUMERILO_MODULE_DIR "/usr/lib/numerilo"
#endif

QMutex& loaderMutex() {
    static QMutex mutex;
    return mutex;
}

QString& overrideFolder() {
    static QString folder;
    return folder;
}

QStringList moduleFolders() {
    QStringList folders;
    if (!overrideFolder().isEmpty())
        folders << overrideFolder();
    // The program's own folder, read from the running file (no application object needed).
    const QString programDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!programDir.isEmpty()) {
        const QString dir = QFileInfo(programDir).absolutePath();
        folders << dir << QDir::cleanPath(dir + QStringLiteral("/../" NUMERILO_MODULE_SUBDIR));
    }
    folders << QStringLiteral(NUMERILO_MODULE_DIR);
    return folders;
}

} // namespace

void setModuleFolder(const QString& folder) {
    const QMutexLocker lock(&loaderMutex());
    overrideFolder() = folder;
}

QString findModule(const QString& name) {
    return findProgramFile(name + QStringLiteral(".so"));
}

QString findProgramFile(const QString& file) {
    QMutexLocker lock(&loaderMutex());
    const QStringList folders = moduleFolders();
    lock.unlock();
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(file));
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

QFunctionPointer moduleEntry(const QString& name, const char* entry, QString* error) {
    const QString path = findModule(name);
    if (path.isEmpty()) {
        if (error)
            *error = name + QStringLiteral(".so not found");
        return nullptr;
    }
    // Never unloaded, not even by Qt's clean-up of its library list at the process's end: the
    // module's objects and the libraries it brings along (the sound server connection and its
    // thread, SQLite's store) live until the process ends.
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer function = library.resolve(entry);
    if (!function && error)
        *error = library.errorString();
    return function;
}

} // namespace numerilo
