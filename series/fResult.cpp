#include "series/fResult.h"

#include "series/DialogPlacement.h"
#include "series/DialogRules.h"
#include "ui_fResult.h"

#include <QApplication>
#include <QKeyEvent>

namespace numerilo {

TfrmResult::TfrmResult(TAufgaben& aufgaben, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmResult>()), aufgaben_(aufgaben) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);

    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    ui->btnOK->setFocus();
}

TfrmResult::~TfrmResult() = default;

void TfrmResult::SetMessage(const QString& text) {
    ui->lbMessage->setText(text);
}

QString TfrmResult::Message() const {
    return ui->lbMessage->text();
}

int TfrmResult::Execute() {
    const bool confirmed = exec() == QDialog::Accepted;
    return ResultOutcome(confirmed, ui->rbNew->isChecked(), ui->rbPrint->isChecked(),
                         ui->rbEnd->isChecked());
}

// A key reaches the focused control first and may then travel up to the dialog; it is looked
// at once, where it arrived.
bool TfrmResult::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget())
        FormKeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void TfrmResult::keyPressEvent(QKeyEvent* event) {
    if (QApplication::focusWidget() == nullptr || QApplication::focusWidget() == this)
        FormKeyDown(event);
    // Escape does nothing: the dialog has no cancel.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Alt+F5 inverts the solution-sheet switch; the key goes on as usual either way.
void TfrmResult::FormKeyDown(QKeyEvent* event) {
    ResultKeyDown(aufgaben_, event->key() == Qt::Key_F5,
                  event->modifiers().testFlag(Qt::AltModifier));
}

void TfrmResult::showEvent(QShowEvent* event) {
    CentreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo
