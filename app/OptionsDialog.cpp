// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionsDialog.h"

#include "app/ProgramInfo.h"
#include "widgets/Fonts.h"

#include "ui_OptionsDialog.h"

#include <QCoreApplication>

namespace numerilo {

OptionsDialog::OptionsDialog(std::function<bool()> soundOn, std::function<void(bool)> setSoundOn,
                             QWidget* parent)
    : FixedDialog(parent, Frame::WindowSystem), ui_(std::make_unique<Ui::OptionsDialog>()),
      soundOn_(std::move(soundOn)), setSoundOn_(std::move(setSoundOn)) {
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
    ui_->soundCheckBox->setChecked(soundOn_());
    if (exec() != QDialog::Accepted)
        return false;
    setSoundOn_(ui_->soundCheckBox->isChecked());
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
