#include "series/SeriesEndDialog.h"

#include "series/DialogRules.h"
#include "ui_SeriesEndDialog.h"
#include "widgets/FixedDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace numerilo {

SeriesEndDialog::SeriesEndDialog(bool solutionSheet, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SeriesEndDialog>()), solutionSheet_(solutionSheet) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);

    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    ui->btnOK->setFocus();
}

SeriesEndDialog::~SeriesEndDialog() = default;

void SeriesEndDialog::setMessage(const QString& text) {
    ui->lbMessage->setText(text);
}

QString SeriesEndDialog::message() const {
    return ui->lbMessage->text();
}

SeriesEndChoice SeriesEndDialog::execute() {
    const bool confirmed = exec() == QDialog::Accepted;
    return seriesEndChoice(confirmed, ui->rbNew->isChecked(), ui->rbPrint->isChecked(),
                           ui->rbEnd->isChecked());
}

// A key reaches the focused control first and may then travel up to the dialog; it is looked
// at once, where it arrived.
bool SeriesEndDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget())
        formKeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void SeriesEndDialog::keyPressEvent(QKeyEvent* event) {
    if (QApplication::focusWidget() == nullptr || QApplication::focusWidget() == this)
        formKeyDown(event);
    // Escape does nothing: the dialog has no cancel.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Alt+F5 inverts the solution-sheet switch; the key goes on as usual either way.
void SeriesEndDialog::formKeyDown(QKeyEvent* event) {
    if (togglesSolutionSheet(event->key() == Qt::Key_F5,
                             event->modifiers().testFlag(Qt::AltModifier)))
        solutionSheet_ = !solutionSheet_;
}

void SeriesEndDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo
