#pragma once
// Learn-now dialog: after the third wrong entry it shows the task with its result. Only when
// its timer has fired does "Weiter" appear; from then on any typed key or the button closes it.

#include "series/DialogRules.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string_view>

namespace numerilo {

namespace Ui {
class TfrmError;
}

class TfrmError : public QDialog {
    Q_OBJECT

public:
    // playWave plays a named sound ("richtig"); it may be empty, then the dialog is silent.
    explicit TfrmError(QWidget* parent = nullptr,
                       std::function<void(std::string_view)> playWave = {});
    ~TfrmError() override;

    // The task with its result; the label grows to the right from its fixed left edge.
    void SetAufgabe(const QString& text);
    QString Aufgabe() const;

    // Runs the dialog modally; true when it closed with "Weiter" or a key after the timer.
    bool Execute();

    // Disabled at first; the caller sets its interval (15000 ms in a series) and starts it
    // before Execute. It fires once.
    QTimer Timer;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btOKClick();
    void TimerTimer();
    void FormKeyPress(QKeyEvent* event);

    std::unique_ptr<Ui::TfrmError> ui;
    std::function<void(std::string_view)> playWave_;
    TLearnNow learnNow_;
};

} // namespace numerilo
