#pragma once
// Learn-now dialog: after the third wrong entry it shows the task with its result. Only when
// its timer has fired does "Weiter" appear; from then on any typed key or the button closes it.

#include "series/DialogRules.h"
#include "services/Sound.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace numerilo {

namespace Ui {
class LearnNowDialog;
}

class LearnNowDialog : public QDialog {
    Q_OBJECT

public:
    // playSound plays the sound for "Weiter"; it may be empty, then the dialog is silent.
    explicit LearnNowDialog(QWidget* parent = nullptr, std::function<void(Sound)> playSound = {});
    ~LearnNowDialog() override;

    // The task with its result; the label grows to the right from its fixed left edge.
    void setAufgabe(const QString& text);
    QString aufgabe() const;

    // Runs the dialog modally; true when it closed with "Weiter" or a key after the timer.
    bool execute();

    // Disabled at first; the caller sets its interval (15000 ms in a series) and starts it
    // before Execute. It fires once.
    QTimer timer;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btOKClick();
    void timerTimer();
    void formKeyPress(QKeyEvent* event);

    std::unique_ptr<Ui::LearnNowDialog> ui;
    std::function<void(Sound)> playSound_;
    LearnNowTimer learnNow_;
};

} // namespace numerilo
