/*
 * Backs the shortcut routine with Qt: environment variables and file reads come from the process
 * and Qt file classes, saves go through QSaveFile, and every message box is owned by the window
 * given to TDesktopDialogs.
 */
#include "services/ShortcutAdapter.h"

#include "services/BKProg.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

namespace numerilo {

namespace {

// The explicit length converts exactly the string's bytes without relying on a terminator.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string TDesktopFileSystem::Environment(std::string_view name) const {
    return qEnvironmentVariable(std::string(name).c_str()).toStdString();
}

std::optional<std::string> TDesktopFileSystem::ReadTextFile(const std::string& path) const {
    QFile file(FromUtf8(path));
    // An unopenable file gives nothing, so ShellFolder falls back to the home Desktop folder.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool TDesktopFileSystem::IsFolder(const std::string& path) const {
    return QFileInfo(FromUtf8(path)).isDir();
}

bool TDesktopFileSystem::SaveFile(const std::string& path, const std::string& content) {
    QSaveFile file(FromUtf8(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels, leaving any existing file untouched; SaveLinkFile then tries its next
    // name.
    if (file.write(content.data(), static_cast<qint64>(content.size())) !=
        static_cast<qint64>(content.size())) {
        file.cancelWriting();
        return false;
    }
    // Permissions of the temporary file travel with it to the final name.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOther);
    // Moves the complete temporary file onto the final name; false when that fails.
    return file.commit();
}

void TDesktopDialogs::Beep() {
    QApplication::beep();
}

bool TDesktopDialogs::AskYesNo(const std::string& caption, const std::string& text) {
    // Yes is the default button, so Enter answers yes.
    return QMessageBox::question(Owner, FromUtf8(caption), FromUtf8(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void TDesktopDialogs::ShowMessage(const std::string& text) {
    ShowPlainMessage(FromUtf8(text), Owner);
}

bool TDesktopDialogs::Confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, "Bestätigung", FromUtf8(text), QMessageBox::NoButton,
                    Owner);
    QPushButton* yes = box.addButton("&Ja", QMessageBox::YesRole);
    box.addButton("&Nein", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Anything but the Ja button, closing the box included, counts as no.
    return box.clickedButton() == yes;
}

} // namespace numerilo
