// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionsDialog.h"

#include "app/ProgramInfo.h"
#include "app/RecordingSwitch.h"
#include "widgets/Fonts.h"
#include "widgets/PlainMessage.h"

#include "ui_OptionsDialog.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstring>

namespace numerilo {

OptionsDialog::OptionsDialog(SoundSwitch& soundSwitch, LearningRecord* record, QWidget* parent)
    : FixedDialog(parent, Frame::WindowSystem), ui_(std::make_unique<Ui::OptionsDialog>()),
      soundSwitch_(soundSwitch), record_(record) {
    ui_->setupUi(this);
    setFontPixelSize(this, 12);
    setFontPixelSize(ui_->titleLabel, 16);
    setFontPixelSize(ui_->soundCheckBox, 13);
    setFontPixelSize(ui_->recordCheckBox, 13);
    setFontPixelSize(ui_->shortcutButton, 11);
    setFontPixelSize(ui_->deleteRecordButton, 11);
    fixSize();
    connect(ui_->shortcutButton, &QPushButton::clicked, this, &OptionsDialog::offerShortcut);
    connect(ui_->deleteRecordButton, &QPushButton::clicked, this,
            &OptionsDialog::offerDeleteRecord);
    // Without a record both record controls are disabled; offerDeleteRecord and run also check
    // record_ for null.
    ui_->recordCheckBox->setEnabled(record_ != nullptr);
    ui_->deleteRecordButton->setEnabled(record_ != nullptr);
}

OptionsDialog::~OptionsDialog() = default;

bool OptionsDialog::run() {
    // The boxes are filled from the live switches on every run, so a cancelled run leaves no stale
    // ticks for the next one.
    ui_->soundCheckBox->setChecked(soundSwitch_.isOn());
    ui_->recordCheckBox->setChecked(record_ && record_->isOn());
    // Anything but OK leaves both switches as they were.
    if (exec() != QDialog::Accepted)
        return false;
    soundSwitch_.setOn(ui_->soundCheckBox->isChecked());
    // The record's switch is set and saved only when it changes, so OK with no change writes
    // nothing.
    if (record_ && record_->isOn() != ui_->recordCheckBox->isChecked()) {
        record_->setOn(ui_->recordCheckBox->isChecked());
        // What is saved is the record's state after setOn, not the check box itself.
        if (!saveRecordingSwitch(record_->isOn()))
            showPlainMessage(tr("Die Einstellung „Lernstand aufzeichnen“ konnte nicht "
                                "gespeichert werden. Sie gilt bis zum Programmende."),
                             this);
    }
    return true;
}

void OptionsDialog::offerShortcut() {
    // files_ and dialogs_ point at the dialog's own desktop members unless setShortcutPorts
    // replaced them.
    offerDesktopShortcut(productName().toStdString(), programFilePath(), *files_, *dialogs_);
}

void OptionsDialog::offerDeleteRecord() {
    if (!record_)
        return;
    // A set confirmDelete_ replaces the message box. The box defaults to No, so Enter alone does
    // not delete.
    const bool confirmed =
        confirmDelete_
            ? confirmDelete_()
            : QMessageBox::question(
                  this, applicationTitle(),
                  tr("Den Lernstand wirklich löschen?\nAlle aufgezeichneten Aufgaben "
                     "gehen verloren."),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    if (!confirmed)
        return;
    const int error = record_->deleteRecord();
    // deleteRecord returns an errno value, which strerror turns into text in the local encoding.
    if (error != 0)
        showPlainMessage(tr("Der Lernstand konnte nicht gelöscht werden: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(error))),
                         this);
}

// Only pointers are kept, so both objects must outlive the dialog.
void OptionsDialog::setShortcutPorts(ShortcutFileSystem& files, ShortcutDialogs& dialogs) {
    files_ = &files;
    dialogs_ = &dialogs;
}

} // namespace numerilo
