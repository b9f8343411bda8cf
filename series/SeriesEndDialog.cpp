// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/SeriesEndDialog.h"

#include "series/DialogRules.h"

#include "ui_SeriesEndDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace numerilo {

SeriesEndDialog::SeriesEndDialog(bool solutionSheet, QWidget* parent)
    : FixedDialog(parent), ui_(std::make_unique<::Ui::SeriesEndDialog>()),
      solutionSheet_(solutionSheet) {
    ui_->setupUi(this);
    fixSize();

    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    // OK, which has the focus when the dialog opens, tells a screen reader the chosen way on.
    const auto tellChoice = [this](QRadioButton* choice) {
        ui_->okButton->setAccessibleDescription(
            tr("Gewählt: %1. Auswahl bestätigen (Eingabetaste)").arg(choice->accessibleName()));
    };
    for (QRadioButton* choice : {ui_->newTasksButton, ui_->printButton, ui_->endButton}) {
        connect(choice, &QRadioButton::toggled, this, [tellChoice, choice](bool checked) {
            if (checked)
                tellChoice(choice);
        });
        if (choice->isChecked())
            tellChoice(choice);
    }

    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    ui_->okButton->setFocus();
}

SeriesEndDialog::~SeriesEndDialog() = default;

void SeriesEndDialog::setSummary(const QString& text) {
    ui_->summaryLabel->setText(text);
}

QString SeriesEndDialog::summary() const {
    return ui_->summaryLabel->text();
}

SeriesEndChoice SeriesEndDialog::run() {
    const bool confirmed = exec() == QDialog::Accepted;
    return seriesEndChoice(confirmed, ui_->newTasksButton->isChecked(),
                           ui_->printButton->isChecked(), ui_->endButton->isChecked());
}

// A key reaches the focused control first and may then travel up to the dialog; it is looked
// at once, where it arrived.
bool SeriesEndDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget())
        noteKey(static_cast<QKeyEvent*>(event));
    return FixedDialog::eventFilter(watched, event);
}

void SeriesEndDialog::keyPressEvent(QKeyEvent* event) {
    if (QApplication::focusWidget() == nullptr || QApplication::focusWidget() == this)
        noteKey(event);
    FixedDialog::keyPressEvent(event);
}

void SeriesEndDialog::noteKey(QKeyEvent* event) {
    if (togglesSolutionSheet(event->key() == Qt::Key_F5,
                             event->modifiers().testFlag(Qt::AltModifier)))
        solutionSheet_ = !solutionSheet_;
}

} // namespace numerilo
