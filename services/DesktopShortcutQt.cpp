// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/DesktopShortcutQt.h"

#include "services/PlainMessage.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

namespace numerilo {

namespace {

// Uses the explicit length, so the whole string is converted even past an embedded NUL.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string DesktopFileSystem::environment(std::string_view name) const {
    // An unset variable gives an empty string, the same as one set to empty.
    return qEnvironmentVariable(std::string(name).c_str()).toStdString();
}

std::optional<std::string> DesktopFileSystem::readTextFile(const std::string& path) const {
    QFile file(fromUtf8(path));
    // nullopt only when the file cannot be opened; the content is returned as raw bytes.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool DesktopFileSystem::isFolder(const std::string& path) const {
    return QFileInfo(fromUtf8(path)).isDir();
}

bool DesktopFileSystem::saveFile(const std::string& path, const std::string& content) {
    // QSaveFile writes to a temporary file and only commit replaces the target, so a failed or
    // short write leaves the existing file as it was.
    QSaveFile file(fromUtf8(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content.data(), static_cast<qint64>(content.size())) !=
        static_cast<qint64>(content.size())) {
        file.cancelWriting();
        return false;
    }
    // Permissions of the temporary file travel with it to the final name.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOther);
    // The permissions set above amount to mode 0755; commit reports whether the target was
    // replaced.
    return file.commit();
}

void DesktopDialogs::beep() {
    QApplication::beep();
}

bool DesktopDialogs::askYesNo(const std::string& caption, const std::string& text) {
    // Only an answer of Yes gives true; Yes is also the default button.
    return QMessageBox::question(owner_, fromUtf8(caption), fromUtf8(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void DesktopDialogs::showMessage(const std::string& text) {
    showPlainMessage(fromUtf8(text), owner_);
}

bool DesktopDialogs::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, "Bestätigung", fromUtf8(text), QMessageBox::NoButton,
                    owner_);
    QPushButton* yes = box.addButton("&Ja", QMessageBox::YesRole);
    box.addButton("&Nein", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // True only for a click on Ja; Nein or any other way of closing the box gives false.
    return box.clickedButton() == yes;
}

} // namespace numerilo
