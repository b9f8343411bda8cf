#include "series/fError.h"

#include "series/DialogPlacement.h"
#include "ui_fError.h"

#include <QKeyEvent>

namespace numerilo {

TfrmError::TfrmError(QWidget* parent, std::function<void(std::string_view)> playWave)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmError>()), playWave_(std::move(playWave)) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    ui->btOK->hide();
    Timer.setInterval(15000);

    connect(ui->btOK, &QToolButton::clicked, this, &TfrmError::btOKClick);
    connect(&Timer, &QTimer::timeout, this, &TfrmError::TimerTimer);
}

TfrmError::~TfrmError() = default;

void TfrmError::SetAufgabe(const QString& text) {
    ui->lbAufgabe->setText(text);
    ui->lbAufgabe->adjustSize();
}

QString TfrmError::Aufgabe() const {
    return ui->lbAufgabe->text();
}

bool TfrmError::Execute() {
    return exec() == QDialog::Accepted;
}

// The dialog sees every key first (no control of it takes the focus).
void TfrmError::keyPressEvent(QKeyEvent* event) {
    FormKeyPress(event);
}

// Only typed characters count (Enter and Escape too), not Shift, arrows or function keys.
// Before "Weiter" shows they are swallowed, so Escape cannot close the dialog early either.
void TfrmError::FormKeyPress(QKeyEvent* event) {
    event->accept();
    if (event->text().isEmpty())
        return;
    if (learnNow_.KeyPressCloses())
        accept();
}

void TfrmError::TimerTimer() {
    if (!learnNow_.TimerTimer())
        return;
    Timer.stop();
    ui->btOK->show();
    ui->lbTime->hide();
    if (playWave_)
        playWave_("richtig");
}

void TfrmError::btOKClick() {
    accept();
}

void TfrmError::showEvent(QShowEvent* event) {
    CentreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo
