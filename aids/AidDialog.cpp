/*
 * Runs an aid as a frameless modal dialog. A derived form hands its labels, grid view and button
 * to Bind; Execute then makes a fresh grid model, fills the title and task labels, gives the model
 * to the view and blocks in exec. Each change in the view updates the laughing-face image. Every
 * close passes through done, which may keep the dialog open after a warning.
 */
#include "aids/AidDialog.h"

#include "aids/AidGridView.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace numerilo {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TAidDialog::TAidDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

TAidDialog::~TAidDialog() {
    // The view was given grid_.get(); unhooking it comes before grid_ is destroyed with the
    // dialog.
    if (controls_.sg)
        controls_.sg->SetModel(nullptr);
}

void TAidDialog::Bind(const TControls& controls) {
    controls_ = controls;
    controls_.imOK->hide();
    controls_.btOK->setFocusPolicy(Qt::NoFocus);
    connect(controls_.btOK, &QAbstractButton::clicked, this, &TAidDialog::btOKClick);
    // " Zurück" takes no focus; Alt+Z presses it from the keyboard. The grid's keys are
    // characters without Alt, so the two never meet.
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this);
    connect(back, &QShortcut::activated, controls_.btOK, &QAbstractButton::click);
    connect(controls_.sg, &TAidGridView::Changed, this, &TAidDialog::sgChanged);
}

int TAidDialog::Execute() {
    // Unhooked before the assignment below destroys any earlier model.
    controls_.sg->SetModel(nullptr);
    grid_ = MakeGrid();
    grid_->OnSound = [this](std::string_view name) {
        if (PlayWave)
            PlayWave(name);
    };
    controls_.lbTitle->setText(QString::fromStdString(grid_->Title()));
    controls_.lbAufgabe->setText(QString::fromStdString(grid_->AufgabeText()));
    controls_.sg->SetModel(grid_.get());
    controls_.imOK->hide();
    controls_.sg->setFocus();
    // Only an accepted close, from the button or Alt+Z, returns the read result; any other ending
    // gives 0.
    return exec() == QDialog::Accepted ? grid_->EnteredResult : 0;
}

void TAidDialog::btOKClick() {
    accept();
}

void TAidDialog::sgChanged() {
    if (grid_)
        controls_.imOK->setVisible(grid_->ImOKVisible());
}

void TAidDialog::done(int result) {
    if (grid_ && grid_->CloseCheck()) {
        QString text = FromUtf8(AidWarningText);
        // The warning text separates lines with CR LF; the message box gets plain line feeds.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QMessageBox box(QMessageBox::Question, FromUtf8(AidWarningCaption), text,
                        QMessageBox::Yes | QMessageBox::No, this);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
        box.setDefaultButton(QMessageBox::Yes);
        // Yes means check again: returning without QDialog::done leaves exec running.
        if (box.exec() == QMessageBox::Yes) {
            // Keep checking: the window stays open with every entry.
            repaint();
            controls_.sg->setFocus();
            return;
        }
    }
    QDialog::done(result);
}

void TAidDialog::keyPressEvent(QKeyEvent* event) {
    // Swallowed here before QDialog would reject the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
