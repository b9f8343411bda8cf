// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/LearnNowDialog.h"

#include "series/SpokenText.h"

#include "ui_LearnNowDialog.h"

#include <QKeyEvent>

namespace numerilo {

LearnNowDialog::LearnNowDialog(QWidget* parent, std::function<void(Sound)> playSound)
    : FixedDialog(parent), ui_(std::make_unique<::Ui::LearnNowDialog>()),
      playSound_(std::move(playSound)) {
    ui_->setupUi(this);
    fixSize();

    ui_->okButton->hide();
    timer_.setInterval(15000);

    connect(ui_->okButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(&timer_, &QTimer::timeout, this, &LearnNowDialog::timeUp);
}

LearnNowDialog::~LearnNowDialog() = default;

void LearnNowDialog::setTask(const QString& text) {
    // Said in words by a screen reader; the screen keeps the signs.
    ui_->taskLabel->setAccessibleName(QString::fromStdString(spokenTask(text.toStdString())));
    ui_->taskLabel->setText(text);
    ui_->taskLabel->adjustSize();
}

QString LearnNowDialog::task() const {
    return ui_->taskLabel->text();
}

bool LearnNowDialog::run() {
    return exec() == QDialog::Accepted;
}

// Only typed characters count (Enter and Escape too), not Shift, arrows or function keys.
// Before "Weiter" shows they are swallowed, so Escape cannot close the dialog early either.
void LearnNowDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->text().isEmpty())
        return;
    if (learnNow_.keyCloses())
        accept();
}

void LearnNowDialog::timeUp() {
    if (!learnNow_.timeUp())
        return;
    timer_.stop();
    ui_->okButton->show();
    ui_->timeLabel->hide();
    // "Weiter" takes the focus, so a screen reader says that the child may go on; keys that
    // the button does not take still reach the dialog.
    ui_->okButton->setFocus();
    if (playSound_)
        playSound_(Sound::Right);
}

} // namespace numerilo
