#include "series/LearnNowDialog.h"

#include "ui_LearnNowDialog.h"
#include "widgets/FixedDialog.h"

#include <QKeyEvent>

namespace numerilo {

LearnNowDialog::LearnNowDialog(QWidget* parent, std::function<void(Sound)> playSound)
    : QDialog(parent), ui(std::make_unique<Ui::LearnNowDialog>()),
      playSound_(std::move(playSound)) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());

    ui->btOK->hide();
    timer.setInterval(15000);

    connect(ui->btOK, &QToolButton::clicked, this, &LearnNowDialog::btOKClick);
    connect(&timer, &QTimer::timeout, this, &LearnNowDialog::timerTimer);
}

LearnNowDialog::~LearnNowDialog() = default;

void LearnNowDialog::setAufgabe(const QString& text) {
    ui->lbAufgabe->setText(text);
    ui->lbAufgabe->adjustSize();
}

QString LearnNowDialog::aufgabe() const {
    return ui->lbAufgabe->text();
}

bool LearnNowDialog::execute() {
    return exec() == QDialog::Accepted;
}

// The dialog sees every key first (no control of it takes the focus).
void LearnNowDialog::keyPressEvent(QKeyEvent* event) {
    formKeyPress(event);
}

// Only typed characters count (Enter and Escape too), not Shift, arrows or function keys.
// Before "Weiter" shows they are swallowed, so Escape cannot close the dialog early either.
void LearnNowDialog::formKeyPress(QKeyEvent* event) {
    event->accept();
    if (event->text().isEmpty())
        return;
    if (learnNow_.keyPressCloses())
        accept();
}

void LearnNowDialog::timerTimer() {
    if (!learnNow_.timerTimer())
        return;
    timer.stop();
    ui->btOK->show();
    ui->lbTime->hide();
    if (playSound_)
        playSound_(Sound::Right);
}

void LearnNowDialog::btOKClick() {
    accept();
}

void LearnNowDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

} // namespace numerilo
