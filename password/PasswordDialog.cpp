// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "password/PasswordDialog.h"

#include "widgets/Fonts.h"
#include "widgets/PlainMessage.h"

#include "ui_PasswordDialog.h"

#include <QApplication>

#include <algorithm>

namespace numerilo {

PasswordDialog::PasswordDialog(QWidget* parent)
    : FixedDialog(parent, Frame::WindowSystem), ui_(std::make_unique<Ui::PasswordDialog>()) {
    // The form's geometry is read after setupUi and while the note is hidden, so setNote can
    // always size from these starting values and not from whatever size an earlier note left
    // behind.
    ui_->setupUi(this);
    setFontPixelSize(this, 12);
    ui_->noteLabel->hide();
    formNoteHeight_ = ui_->noteLabel->height();
    formButtonTop_ = ui_->okButton->y();
    formHeight_ = height();
    fixSize();
    ui_->passwordEdit->setFocus();
}

PasswordDialog::~PasswordDialog() = default;

void PasswordDialog::setTitle(const QString& title) {
    ui_->titleLabel->setText(title);
}

void PasswordDialog::setNote(const QString& note) {
    QLabel* label = ui_->noteLabel;
    label->setText(note);
    label->setVisible(!note.isEmpty());
    // A note longer than the form's two lines makes the dialog taller, below the field.
    const int needed = note.isEmpty() ? 0 : label->heightForWidth(label->width());
    // Sizes come from the stored form values, not the current ones, so a shorter note after a
    // longer one shrinks the dialog back. Example: a form note height of 30 and a note needing 50
    // give extra = 20, which moves OK down by 20 and makes the dialog 20 taller.
    const int extra = std::max(0, needed - formNoteHeight_);
    label->resize(label->width(), formNoteHeight_ + extra);
    ui_->okButton->move(ui_->okButton->x(), formButtonTop_ + extra);
    setFixedSize(width(), formHeight_ + extra);
}

QString PasswordDialog::typedPassword() const {
    return ui_->passwordEdit->text();
}

QString askPassword(const QString& title, const QString& note) {
    PasswordDialog dialog(QApplication::activeWindow());
    dialog.setTitle(title);
    dialog.setNote(note);
    // The result of exec is not used. However the dialog was closed, the typed text goes back to
    // the caller, and the rules then judge it.
    dialog.exec();
    return dialog.typedPassword();
}

bool checkProgramPassword(const QString& configPath) {
    PasswordCheckPorts ports;
    ports.askPassword = [](const std::string& title, const std::string& note) {
        return askPassword(QString::fromStdString(title), QString::fromStdString(note))
            .toStdString();
    };
    ports.digest = [](std::string_view password, std::string_view salt, int iterations) {
        return passwordDigest(password, salt, iterations);
    };
    ports.showMessage = [](const std::string& text) {
        showPlainMessage(QString::fromStdString(text));
    };
    // The problems go to standard error before any dialog appears. The Qt-free check then decides,
    // using the lambdas above as its ports.
    const PasswordSetting setting = readPasswordSetting(configPath);
    reportPasswordSettingProblems(configPath, setting);
    return checkProgramPassword(setting, ports);
}

} // namespace numerilo
