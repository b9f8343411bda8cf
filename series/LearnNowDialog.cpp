// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/LearnNowDialog.h"

#include "tasks/SpokenText.h"

#include "ui_LearnNowDialog.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace numerilo {

namespace {

// The task's font as the form gives it (bold Arial, pixels) and the smallest it shrinks to.
constexpr int kTaskPixels = 48;
constexpr int kTaskMinPixels = 12;
// The task ends at least this far from the frame's right edge, as "Lerne jetzt:" starts from
// its left edge.
constexpr int kTaskRightMargin = 16;

QString taskStyle(int pixels) {
    return QStringLiteral("font: bold %1px \"Arial\";").arg(pixels);
}

} // namespace

LearnNowDialog::LearnNowDialog(QWidget* parent, std::function<void(Sound)> playSound)
    : FixedDialog(parent), ui_(std::make_unique<::Ui::LearnNowDialog>()),
      playSound_(std::move(playSound)) {
    ui_->setupUi(this);
    fixSize();
    taskTopLeft_ = ui_->taskLabel->pos();

    ui_->okButton->hide();
    // A coarse timer may fire up to 5 % early; "Weiter" must not come before the time the
    // dialog promises.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(15000);

    connect(ui_->okButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(&timer_, &QTimer::timeout, this, &LearnNowDialog::timeUp);
}

LearnNowDialog::~LearnNowDialog() = default;

// The form's font and place where the whole text fits between the label's left edge and the
// frame's right margin; a longer text gets the largest smaller size that fits, on the same
// middle line, so that no digit of the result is cut off.
void LearnNowDialog::setTask(const QString& text) {
    // Said in words by a screen reader; the screen keeps the signs.
    ui_->taskLabel->setAccessibleName(QString::fromStdString(spokenTask(text.toStdString())));
    QLabel* label = ui_->taskLabel;
    label->setStyleSheet(taskStyle(kTaskPixels));
    label->ensurePolished();
    QFont font = label->font();
    const int fullHeight = QFontMetrics(font).height();
    const int room = ui_->frame->width() - kTaskRightMargin - taskTopLeft_.x();
    int pixels = kTaskPixels;
    while (pixels > kTaskMinPixels && QFontMetrics(font).horizontalAdvance(text) > room) {
        --pixels;
        font.setPixelSize(pixels);
    }
    if (pixels != kTaskPixels)
        label->setStyleSheet(taskStyle(pixels));
    label->setText(text);
    label->adjustSize();
    label->move(taskTopLeft_.x(), taskTopLeft_.y() + (fullHeight - label->height()) / 2);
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
