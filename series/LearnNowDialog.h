// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Learn-now dialog: after the third wrong entry it shows the task with its result. Only when
// its timer has fired does "Weiter" appear; from then on any typed key or the button closes it.

#include "common/Sound.h"
#include "series/DialogRules.h"
#include "widgets/FixedDialog.h"

#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace Ui {
class LearnNowDialog;
}

namespace numerilo {

class LearnNowDialog : public FixedDialog {
    Q_OBJECT

public:
    // playSound plays the sound for "Weiter"; it may be empty, then the dialog is silent.
    explicit LearnNowDialog(QWidget* parent = nullptr, std::function<void(Sound)> playSound = {});
    ~LearnNowDialog() override;

    // The task with its result; the label grows to the right from its fixed left edge, and a
    // text too long for the dialog is shown smaller.
    void setTask(const QString& text);
    QString task() const;

    // Runs the dialog modally; true when it closed with "Weiter" or a key after the timer.
    bool run();

    // Disabled at first; the caller sets its interval (15000 ms in a series) and starts it
    // before run(). It fires once.
    QTimer& timer() { return timer_; }

protected:
    // The dialog sees every key first (no control of it takes the focus).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The timer fired: "Weiter" appears.
    void timeUp();

    std::unique_ptr<::Ui::LearnNowDialog> ui_;
    std::function<void(Sound)> playSound_;
    QTimer timer_;
    LearnNowTimer learnNow_;
    QPoint taskTopLeft_; // where the form places the task
};

} // namespace numerilo
