// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The password prompt of the start-up lock, and the lock itself on this desktop.

#include "password/Password.h"
#include "widgets/FixedDialog.h"

#include <memory>

namespace Ui {
class PasswordDialog;
}

namespace numerilo {

// A titled password field with OK. Escape does not close it; OK, Enter and the close box do.
class PasswordDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent = nullptr);
    ~PasswordDialog() override;

    void setTitle(const QString& title);
    // A line under the field: why no password can match; hidden while empty, and the dialog
    // grows when it takes more than two lines.
    void setNote(const QString& note);
    QString typedPassword() const;

private:
    std::unique_ptr<Ui::PasswordDialog> ui_;
    // The form's note height, button position and dialog height, which a long note enlarges.
    int formNoteHeight_ = 0;
    int formButtonTop_ = 0;
    int formHeight_ = 0;
};

// Shows the password dialog over the active window with the title and the note under the field
// (none when empty); the text typed, however the dialog was closed.
QString askPassword(const QString& title, const QString& note = QString());

// The start-up lock: true when no password is configured in configPath or the right one was
// typed into the dialog; false after the message for a wrong one.
bool checkProgramPassword(const QString& configPath = kAdminConfigPath);

} // namespace numerilo
