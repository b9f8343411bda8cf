// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "password/PasswordDialog.h"

#include "widgets/Fonts.h"
#include "widgets/PlainMessage.h"

#include "ui_PasswordDialog.h"

#include <QApplication>

namespace numerilo {

PasswordDialog::PasswordDialog(QWidget* parent)
    : FixedDialog(parent, Frame::WindowSystem), ui_(std::make_unique<Ui::PasswordDialog>()) {
    ui_->setupUi(this);
    setFontPixelSize(this, 12);
    fixSize();
    ui_->passwordEdit->setFocus();
}

PasswordDialog::~PasswordDialog() = default;

void PasswordDialog::setTitle(const QString& title) {
    ui_->titleLabel->setText(title);
}

QString PasswordDialog::typedPassword() const {
    return ui_->passwordEdit->text();
}

QString askPassword(const QString& title) {
    PasswordDialog dialog(QApplication::activeWindow());
    dialog.setTitle(title);
    dialog.exec();
    return dialog.typedPassword();
}

bool checkProgramPassword(const QString& configPath) {
    PasswordCheckPorts ports;
    ports.askPassword = [](const std::string& title) {
        return askPassword(QString::fromStdString(title)).toStdString();
    };
    ports.digest = [](std::string_view password, std::string_view salt, int iterations) {
        return passwordDigest(password, salt, iterations);
    };
    ports.showMessage = [](const std::string& text) {
        showPlainMessage(QString::fromStdString(text));
    };
    const PasswordSetting setting = readPasswordSetting(configPath);
    reportPasswordSettingProblems(configPath, setting);
    return checkProgramPassword(setting, ports);
}

} // namespace numerilo
