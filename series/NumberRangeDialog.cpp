#include "series/NumberRangeDialog.h"

#include "ui_NumberRangeDialog.h"
#include "widgets/FixedDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace numerilo {

NumberRangeDialog::NumberRangeDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::NumberRangeDialog>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    // eZahl changes only by its buttons, the arrow keys and the wheel: its text takes no typing.
    if (auto* edit = ui->eZahl->findChild<QLineEdit*>())
        edit->setReadOnly(true);

    connect(ui->eZahl, &QSpinBox::valueChanged, this, &NumberRangeDialog::eZahlChange);
    connect(ui->eUG, &QSpinBox::valueChanged, this, &NumberRangeDialog::eUGChange);
    connect(ui->eOG, &QSpinBox::valueChanged, this, &NumberRangeDialog::eOGChange);
    connect(ui->btOK, &QToolButton::clicked, this, &NumberRangeDialog::btOKClick);

    // The panel, not a spin field, has the focus when the window opens.
    ui->Panel1->setFocus();
}

NumberRangeDialog::~NumberRangeDialog() = default;

bool NumberRangeDialog::execute() {
    eZahlChange(ui->eZahl->value());
    return exec() == QDialog::Accepted;
}

int NumberRangeDialog::eZahlValue() const {
    return rules_.values().number;
}

int NumberRangeDialog::eUGValue() const {
    return rules_.values().from;
}

int NumberRangeDialog::eOGValue() const {
    return rules_.values().to;
}

// Escape does nothing: the dialog has no cancel. Enter, which the spin fields pass on, presses
// "Weiter", so the dialog can be worked by keyboard alone.
void NumberRangeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        btOKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NumberRangeDialog::eZahlChange(int value) {
    rules_.setNumber(value);
    showValues();
}

void NumberRangeDialog::eUGChange(int value) {
    rules_.setFrom(value);
    showValues();
}

void NumberRangeDialog::eOGChange(int value) {
    rules_.setTo(value);
    showValues();
}

void NumberRangeDialog::btOKClick() {
    accept();
}

void NumberRangeDialog::showValues() {
    const NumberRange& values = rules_.values();
    const std::pair<QSpinBox*, int> fields[] = {
        {ui->eZahl, values.number}, {ui->eUG, values.from}, {ui->eOG, values.to}};
    for (auto [field, value] : fields) {
        if (field->value() != value) {
            const QSignalBlocker blocker(field);
            field->setValue(value);
        }
    }
    const QString x = QString::fromStdString(rules_.timesText());
    ui->lbX->setText(x);
    ui->lbX2->setText(x);
}

void NumberRangeDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo
