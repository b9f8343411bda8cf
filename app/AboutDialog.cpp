// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include "app/ProgramInfo.h"
#include "common/MakerInfo.h"
#include "widgets/Fonts.h"

#include "ui_AboutDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>

namespace numerilo {

AboutDialog::AboutDialog(QWidget* parent)
    : FixedDialog(parent, Frame::WindowSystem), ui_(std::make_unique<Ui::AboutDialog>()) {
    ui_->setupUi(this);
    // Arial 9 pt (12 px), the maker 10 pt (13 px), the title 14 pt (19 px), the address 10 pt.
    setFontPixelSize(this, 12);
    setFontPixelSize(ui_->makerLabel, 13);
    setFontPixelSize(ui_->titleLabel, 19);
    setFontPixelSize(ui_->versionLabel, 12);
    setFontPixelSize(ui_->webAddressLabel, 13);
    setFontPixelSize(ui_->okButton, 12);
    fixSize();

    // The address is read through data() and size(), so it needs no terminating null; the cast
    // fits its length to qsizetype.
    const QString address =
        QString::fromUtf8(kMakerWebAddress.data(), static_cast<qsizetype>(kMakerWebAddress.size()));
    ui_->webAddressLabel->setText(address);
    QPalette palette = ui_->webAddressLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
    ui_->webAddressLabel->setPalette(palette);
    // The three other labels get black text explicitly, so only the address stands out in colour.
    for (QLabel* label : {ui_->makerLabel, ui_->titleLabel, ui_->versionLabel}) {
        palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    // The default opener hands the address to the desktop; setUrlOpener can replace it.
    openUrl_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    // Mouse tracking delivers moves without a pressed button, which the event filter needs to
    // switch the cursor as the pointer crosses the address.
    ui_->frame->setMouseTracking(true);
    ui_->webAddressLabel->setMouseTracking(true);
    ui_->frame->installEventFilter(this);
    ui_->webAddressLabel->installEventFilter(this);
    ui_->okButton->setFocus();
}

// Restoring here covers a window destroyed while the pointer is still over the address.
AboutDialog::~AboutDialog() {
    restoreCursor();
}

void AboutDialog::showInfo(const QString& title) {
    ui_->programIcon->setPixmap(QApplication::windowIcon().pixmap(ui_->programIcon->size()));
    ui_->titleLabel->setText(title.isEmpty() ? productName() : title);
    ui_->titleLabel->adjustSize();
    ui_->versionLabel->setText(tr("Version %1").arg(productVersion()));
    ui_->versionLabel->adjustSize();
    exec();
    // The hand is taken back at once, because no move over the frame may have come after the last
    // move over the address.
    restoreCursor();
}

void AboutDialog::setUrlOpener(std::function<void(const QUrl&)> openUrl) {
    openUrl_ = std::move(openUrl);
}

void AboutDialog::openWebAddress() {
    QPalette palette = ui_->webAddressLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    ui_->webAddressLabel->setPalette(palette);
    // The label's own text is the URL, so the address shown and the address opened are the same.
    openUrl_(QUrl(ui_->webAddressLabel->text()));
}

void AboutDialog::showHandCursor() {
    // Qt stacks override cursors, and each one needs its own restore. Once the hand is set it is
    // only changed, so restoreCursor has exactly one to undo.
    if (handCursorSet_) {
        QApplication::changeOverrideCursor(Qt::PointingHandCursor);
    } else {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        handCursorSet_ = true;
    }
}

void AboutDialog::restoreCursor() {
    if (handCursorSet_) {
        QApplication::restoreOverrideCursor();
        handCursorSet_ = false;
    }
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == ui_->webAddressLabel) {
            showHandCursor();
            return true; // the label's moves must not reach the frame, which takes the hand back
        }
        // Moves over the frame, outside the label, take the hand back.
        if (watched == ui_->frame)
            restoreCursor();
    } else if (watched == ui_->webAddressLabel && event->type() == QEvent::MouseButtonRelease) {
        // The event type checked just above makes this a mouse event.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the label opens the address, so a press dragged off
        // the label does nothing.
        if (mouse->button() == Qt::LeftButton &&
            ui_->webAddressLabel->rect().contains(mouse->position().toPoint()))
            openWebAddress();
    }
    // All other events, including moves over the frame, still reach the base class filter.
    return FixedDialog::eventFilter(watched, event);
}

void showProgramInfo(const QString& title) {
    // The window lives on the stack, so it is destroyed, and its cursor restored, once showInfo
    // returns.
    AboutDialog window(QApplication::activeWindow());
    window.showInfo(title);
}

} // namespace numerilo
