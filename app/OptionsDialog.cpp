// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionsDialog.h"

#include "app/ProgramInfo.h"
#include "widgets/Fonts.h"

#include "ui_OptionsDialog.h"

#include <QCoreApplication>

namespace numerilo {

OptionsDialog::OptionsDialog(SoundSwitch& soundSwitch, QWidget* parent)
    : FixedDialog(parent, Frame::WindowSystem), ui_(std::make_unique<Ui::OptionsDialog>()),
      soundSwitch_(soundSwitch) {
    ui_->setupUi(this);
    setFontPixelSize(this, 12);
    setFontPixelSize(ui_->titleLabel, 16);
    setFontPixelSize(ui_->soundCheckBox, 13);
    setFontPixelSize(ui_->shortcutButton, 11);
    fixSize();
    connect(ui_->shortcutButton, &QPushButton::clicked, this, &OptionsDialog::offerShortcut);
}

OptionsDialog::~OptionsDialog() = default;

bool OptionsDialog::run() {
    ui_->soundCheckBox->setChecked(soundSwitch_.isOn());
    if (exec() != QDialog::Accepted)
        return false;
    soundSwitch_.setOn(ui_->soundCheckBox->isChecked());
    return true;
}

void OptionsDialog::offerShortcut() {
    offerDesktopShortcut(productName().toStdString(), programFilePath(), *files_, *dialogs_);
}

void OptionsDialog::setShortcutPorts(ShortcutFileSystem& files, ShortcutDialogs& dialogs) {
    files_ = &files;
    dialogs_ = &dialogs;
}

} // namespace numerilo
