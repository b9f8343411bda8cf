// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/AidWindow.h"

#include "aids/AidGridView.h"
#include "tasks/SpokenText.h"
#include "ui_AidWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include <string_view>

namespace numerilo {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What differs between the aids besides the grid model: where the grid stands and the font of
// its cell editor, the hint below it and the height of the hint and of " Zurück". The font
// rule names the editor's class, so the editor's context menu keeps the normal menu font. The
// division grid is as high as its twelve rows, so the task row never scrolls out of sight.
struct AidLayout {
    Aid aid;
    QRect grid;
    const char* gridStyle;
    int hintTop;
    int backTop;
    const char* hint;
};

const AidLayout kLayouts[] = {
    {Aid::Addition, QRect(160, 104, 393, 201), "QLineEdit { font: 19px \"Courier New\"; }", 346,
     388,
     QT_TRANSLATE_NOOP(
         "numerilo::AidWindow",
         "Löse schwierige Aufgaben durch schriftliches Addieren oder Subtrahieren.\n"
         "Benutze die Rechenkästchen am Bildschirm oder ein Blatt Papier neben dem Computer.")},
    {Aid::Multiplication, QRect(144, 104, 361, 209), "QLineEdit { font: 19px \"Courier New\"; }",
     338, 383,
     QT_TRANSLATE_NOOP(
         "numerilo::AidWindow",
         "Löse schwierige Aufgaben durch schriftliches Multiplizieren.\n"
         "Benutze die Rechenkästchen am Bildschirm oder ein Blatt Papier neben dem Computer.")},
    {Aid::Division, QRect(72, 88, 513, 257), "QLineEdit { font: 12px \"Arial\"; }", 354, 388,
     QT_TRANSLATE_NOOP(
         "numerilo::AidWindow",
         "Löse schwierige Aufgaben durch schriftliches Dividieren.\n"
         "Benutze die Rechenkästchen am Bildschirm oder ein Blatt Papier neben dem Computer.")},
};

const AidLayout& layoutOf(Aid aid) {
    for (const AidLayout& layout : kLayouts)
        if (layout.aid == aid)
            return layout;
    return kLayouts[0];
}

} // namespace

AidWindow::AidWindow(Aid aid, std::int32_t operand1, std::int32_t operand2, const std::string& sign,
                     QWidget* parent)
    // Centred over the main window, as the other dialogs are.
    : FixedDialog(parent, Frame::Own), ui_(std::make_unique<Ui::AidWindow>()), aid_(aid),
      grid_(makeAidGrid(aid, operand1, operand2, sign)) {
    ui_->setupUi(this);
    fixSize();

    const AidLayout& layout = layoutOf(aid);
    ui_->gridView->setGeometry(layout.grid);
    ui_->gridView->setStyleSheet(QString::fromUtf8(layout.gridStyle));
    ui_->hintLabel->move(ui_->hintLabel->x(), layout.hintTop);
    ui_->hintLabel->setText(tr(layout.hint));
    ui_->backButton->move(ui_->backButton->x(), layout.backTop);

    ui_->backButton->setFocusPolicy(Qt::NoFocus);
    connect(ui_->backButton, &QAbstractButton::clicked, this, &QDialog::accept);
    // " Zurück" takes no focus; Alt+Z presses it from the keyboard. The grid's keys are
    // characters without Alt, so the two never meet.
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this);
    connect(back, &QShortcut::activated, ui_->backButton, &QAbstractButton::click);
    connect(ui_->gridView, &AidGridView::changed, this, &AidWindow::updateFace);

    ui_->titleLabel->setText(QString::fromStdString(grid_->title()));
    ui_->taskLabel->setText(QString::fromStdString(grid_->taskText()));
    // A screen reader reads the task in words, not its signs.
    ui_->taskLabel->setAccessibleName(QString::fromStdString(spokenTask(grid_->taskText())));
    ui_->gridView->setModel(grid_.get());
    ui_->faceLabel->hide();
}

AidWindow::~AidWindow() {
    ui_->gridView->setModel(nullptr);
}

void AidWindow::setSoundPlayer(std::function<void(Sound)> playSound) {
    grid_->setSoundPlayer(std::move(playSound));
}

std::optional<int> AidWindow::run() {
    ui_->faceLabel->hide();
    ui_->gridView->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return grid_->enteredResult();
}

void AidWindow::updateFace() {
    ui_->faceLabel->setVisible(grid_->showsFace());
}

bool AidWindow::keepChecking() {
    QString text = QCoreApplication::translate("AidWindow", kAidWarningText);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::Question, fromUtf8(kAidWarningCaption), text,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("Ja"));
    box.button(QMessageBox::No)->setText(tr("Nein"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape (or closing the box) keeps checking: only "Nein" leaves with a wrong number.
    box.setEscapeButton(QMessageBox::Yes);
    // Over the middle of the aid, placed here: left to the window manager, a box for a
    // frameless window may open in a corner of the screen.
    box.adjustSize();
    box.move(geometry().center() - box.rect().center());
    return box.exec() == QMessageBox::Yes;
}

void AidWindow::done(int result) {
    if (grid_->checkResultOnClose() && keepChecking()) {
        // The window stays open with every entry.
        repaint();
        ui_->gridView->setFocus();
        return;
    }
    FixedDialog::done(result);
}

} // namespace numerilo
