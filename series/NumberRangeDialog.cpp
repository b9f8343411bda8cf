// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/NumberRangeDialog.h"

#include "ui_NumberRangeDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace numerilo {

NumberRangeDialog::NumberRangeDialog(QWidget* parent)
    : FixedDialog(parent), ui_(std::make_unique<::Ui::NumberRangeDialog>()) {
    ui_->setupUi(this);
    fixSize();

    // The number changes only by its buttons, the arrow keys and the wheel: its text takes no
    // typing.
    if (auto* edit = ui_->numberSpin->findChild<QLineEdit*>())
        edit->setReadOnly(true);

    connect(ui_->numberSpin, &QSpinBox::valueChanged, this, &NumberRangeDialog::numberChanged);
    connect(ui_->fromSpin, &QSpinBox::valueChanged, this, &NumberRangeDialog::fromChanged);
    connect(ui_->toSpin, &QSpinBox::valueChanged, this, &NumberRangeDialog::toChanged);
    connect(ui_->okButton, &QToolButton::clicked, this, &QDialog::accept);

    showValues();
    // The frame, not a spin field, has the focus when the window opens.
    ui_->frame->setFocus();
}

NumberRangeDialog::~NumberRangeDialog() = default;

bool NumberRangeDialog::run() {
    numberChanged(ui_->numberSpin->value());
    return exec() == QDialog::Accepted;
}

// Enter, which the spin fields pass on, presses "Weiter", so the dialog can be worked by
// keyboard alone.
void NumberRangeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        accept();
        return;
    }
    FixedDialog::keyPressEvent(event);
}

void NumberRangeDialog::numberChanged(int value) {
    rules_.setNumber(value);
    showValues();
}

void NumberRangeDialog::fromChanged(int value) {
    rules_.setFrom(value);
    showValues();
}

void NumberRangeDialog::toChanged(int value) {
    rules_.setTo(value);
    showValues();
}

void NumberRangeDialog::showValues() {
    const NumberRange& values = rules_.values();
    const std::pair<QSpinBox*, int> fields[] = {
        {ui_->numberSpin, values.number}, {ui_->fromSpin, values.from}, {ui_->toSpin, values.to}};
    for (auto [field, value] : fields) {
        if (field->value() != value) {
            const QSignalBlocker blocker(field);
            field->setValue(value);
        }
    }
    const QString times = QString::fromStdString(rules_.timesText());
    ui_->fromTimesLabel->setText(times);
    ui_->toTimesLabel->setText(times);
    // For a screen reader: the dot in words, and the whole choice on the frame, which has the
    // focus when the dialog opens.
    const QString spokenTimes = tr("mal %1").arg(values.number);
    ui_->fromTimesLabel->setAccessibleName(spokenTimes);
    ui_->toTimesLabel->setAccessibleName(spokenTimes);
    ui_->frame->setAccessibleName(
        tr("Einmaleins der Zahl %1, Zahlenbereich von %2 mal %1 bis %3 mal %1")
            .arg(values.number)
            .arg(values.from)
            .arg(values.to));
}

} // namespace numerilo
