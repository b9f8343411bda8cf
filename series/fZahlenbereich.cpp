#include "series/fZahlenbereich.h"

#include "series/DialogPlacement.h"
#include "ui_fZahlenbereich.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace numerilo {

TfrmZahlenbereich::TfrmZahlenbereich(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmZahlenbereich>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    // eZahl changes only by its buttons, the arrow keys and the wheel: its text takes no typing.
    if (auto* edit = ui->eZahl->findChild<QLineEdit*>())
        edit->setReadOnly(true);

    connect(ui->eZahl, &QSpinBox::valueChanged, this, &TfrmZahlenbereich::eZahlChange);
    connect(ui->eUG, &QSpinBox::valueChanged, this, &TfrmZahlenbereich::eUGChange);
    connect(ui->eOG, &QSpinBox::valueChanged, this, &TfrmZahlenbereich::eOGChange);
    connect(ui->btOK, &QToolButton::clicked, this, &TfrmZahlenbereich::btOKClick);

    // The panel, not a spin field, has the focus when the window opens.
    ui->Panel1->setFocus();
}

TfrmZahlenbereich::~TfrmZahlenbereich() = default;

bool TfrmZahlenbereich::Execute() {
    eZahlChange(ui->eZahl->value());
    return exec() == QDialog::Accepted;
}

int TfrmZahlenbereich::eZahlValue() const {
    return rules_.Values().Zahl;
}

int TfrmZahlenbereich::eUGValue() const {
    return rules_.Values().UG;
}

int TfrmZahlenbereich::eOGValue() const {
    return rules_.Values().OG;
}

// Escape does nothing: the dialog has no cancel. Enter, which the spin fields pass on, presses
// "Weiter", so the dialog can be worked by keyboard alone.
void TfrmZahlenbereich::keyPressEvent(QKeyEvent* event) {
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

void TfrmZahlenbereich::eZahlChange(int value) {
    rules_.SetZahl(value);
    ShowValues();
}

void TfrmZahlenbereich::eUGChange(int value) {
    rules_.SetUG(value);
    ShowValues();
}

void TfrmZahlenbereich::eOGChange(int value) {
    rules_.SetOG(value);
    ShowValues();
}

void TfrmZahlenbereich::btOKClick() {
    accept();
}

void TfrmZahlenbereich::ShowValues() {
    const TNumberRange& values = rules_.Values();
    const std::pair<QSpinBox*, int> fields[] = {
        {ui->eZahl, values.Zahl}, {ui->eUG, values.UG}, {ui->eOG, values.OG}};
    for (auto [field, value] : fields) {
        if (field->value() != value) {
            const QSignalBlocker blocker(field);
            field->setValue(value);
        }
    }
    const QString x = QString::fromStdString(rules_.XText());
    ui->lbX->setText(x);
    ui->lbX2->setText(x);
}

void TfrmZahlenbereich::showEvent(QShowEvent* event) {
    CentreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo
