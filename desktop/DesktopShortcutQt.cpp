// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopShortcutQt.h"

#include "desktop/FileWrite.h"
#include "widgets/PlainMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <unistd.h>

namespace numerilo {

namespace {

// The length is passed along, so a NUL byte inside text does not end the string early; bytes that
// are not UTF-8 turn into replacement characters.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// An unset variable and one set to nothing both give an empty string.
std::string DesktopFileSystem::environment(std::string_view name) const {
    return qEnvironmentVariable(std::string(name).c_str()).toStdString();
}

// Only a failed open, such as a missing file or no permission, gives nullopt; an empty file gives
// an empty string, and the bytes come back undecoded.
std::optional<std::string> DesktopFileSystem::readTextFile(const std::string& path) const {
    QFile file(fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool DesktopFileSystem::isFolder(const std::string& path) const {
    return QFileInfo(fromUtf8(path)).isDir();
}

bool DesktopFileSystem::saveFile(const std::string& path, const std::string& content) {
    // RegularOnly refuses a symbolic link or any other non-file at path; with keepMode false a
    // replaced shortcut gets 0755 minus the umask instead of its old mode, so it stays executable.
    // Any error number becomes false.
    return writeWholeFile(path, content, ExistingTarget::RegularOnly, 0755, false) == 0;
}

std::string programFilePath() {
    // The link's bytes as they are: a path that is not UTF-8 must not come back altered.
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink adds no terminating NUL and fills the whole buffer when the path is too long, so a
    // length equal to the size counts as a failure and falls back to Qt's path.
    if (length > 0 && std::size_t(length) < path.size()) {
        path.resize(std::size_t(length));
        return path;
    }
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

void DesktopDialogs::beep() {
    QApplication::beep();
}

bool DesktopDialogs::askYesNo(const std::string& caption, const std::string& text) {
    return QMessageBox::question(owner_, fromUtf8(caption), fromUtf8(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void DesktopDialogs::showMessage(const std::string& text) {
    showPlainMessage(fromUtf8(text), owner_);
}

bool DesktopDialogs::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("DesktopShortcut", "Bestätigung"), fromUtf8(text),
                    QMessageBox::NoButton, owner_);
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("DesktopShortcut", "&Ja"), QMessageBox::YesRole);
    box.addButton(QCoreApplication::translate("DesktopShortcut", "&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Closing the box by Escape or by the window frame leaves clickedButton as something other
    // than yes, so only the Ja button confirms.
    return box.clickedButton() == yes;
}

} // namespace numerilo
