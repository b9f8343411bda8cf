#include "aids/AidWindow.h"

#include "aids/AidGridView.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace numerilo {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

AidWindow::AidWindow(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

AidWindow::~AidWindow() {
    if (controls_.sg)
        controls_.sg->setModel(nullptr);
}

void AidWindow::bind(const Controls& controls) {
    controls_ = controls;
    controls_.imOK->hide();
    controls_.btOK->setFocusPolicy(Qt::NoFocus);
    connect(controls_.btOK, &QAbstractButton::clicked, this, &AidWindow::btOKClick);
    // " Zurück" takes no focus; Alt+Z presses it from the keyboard. The grid's keys are
    // characters without Alt, so the two never meet.
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this);
    connect(back, &QShortcut::activated, controls_.btOK, &QAbstractButton::click);
    connect(controls_.sg, &AidGridView::changed, this, &AidWindow::sgChanged);
}

int AidWindow::execute() {
    controls_.sg->setModel(nullptr);
    grid_ = makeGrid();
    grid_->onSound = [this](std::string_view name) {
        if (playWave)
            playWave(name);
    };
    controls_.lbTitle->setText(QString::fromStdString(grid_->title()));
    controls_.lbAufgabe->setText(QString::fromStdString(grid_->aufgabeText()));
    controls_.sg->setModel(grid_.get());
    controls_.imOK->hide();
    controls_.sg->setFocus();
    return exec() == QDialog::Accepted ? grid_->enteredResult : 0;
}

void AidWindow::btOKClick() {
    accept();
}

void AidWindow::sgChanged() {
    if (grid_)
        controls_.imOK->setVisible(grid_->imOKVisible());
}

void AidWindow::done(int result) {
    if (grid_ && grid_->closeCheck()) {
        QString text = fromUtf8(kAidWarningText);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QMessageBox box(QMessageBox::Question, fromUtf8(kAidWarningCaption), text,
                        QMessageBox::Yes | QMessageBox::No, this);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() == QMessageBox::Yes) {
            // Keep checking: the window stays open with every entry.
            repaint();
            controls_.sg->setFocus();
            return;
        }
    }
    QDialog::done(result);
}

void AidWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
