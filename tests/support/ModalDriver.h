// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Acts on modal windows while a test waits in their exec(), in one of two ways:
// - whenShown(actions): the next modal dialog, once shown and active, gets the actions;
// - ModalDriver: each new modal window is handed to the next of a list of steps, in order, and
//   steps left over or windows without a step show up in the checks.
// Message boxes are read and answered with messageText() and clickButton().

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace numerilo::test {

// Once the next modal dialog shows and is the active window (so keys reach its focused
// control), runs actions on it; a dialog that the actions leave open is then rejected, so a
// failed check cannot leave exec() waiting forever. Gives up after 5 s without a dialog.
inline void whenShown(std::function<void(QDialog*)> actions) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, actions, clock] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (clock.elapsed() > 5000)
                poll->deleteLater();
            return;
        }
        if (!dialog->isActiveWindow() && clock.elapsed() < 5000)
            return;
        poll->stop();
        poll->deleteLater();
        QPointer<QDialog> guard(dialog);
        actions(dialog);
        if (guard && guard->isVisible())
            guard->reject();
    });
    poll->start();
}

// Hands each new modal window to the next step while it lives. A window without a step left
// is counted in `unexpected` and closed.
class ModalDriver : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalDriver(std::deque<Step> steps) : steps(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start(20);
    }

    int unexpected = 0;
    std::deque<Step> steps;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || seen_.contains(modal))
            return;
        seen_.append(modal);
        if (steps.empty()) {
            ++unexpected;
            modal->close();
            return;
        }
        // Each step runs from an event of its own: a step that opens a further modal window
        // blocks there, and this poll must go on meanwhile.
        QTimer::singleShot(0, this, [step = std::move(steps.front()), target = QPointer(modal)] {
            if (target)
                step(target);
        });
        steps.pop_front();
    }

    QTimer timer_;
    QList<QPointer<QWidget>> seen_; // each window is handled once
};

// The text of a message box; empty for any other window.
inline QString messageText(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->text() : QString();
}

// Clicks the message box's button with this text; does nothing for any other window.
inline void clickButton(QWidget* modal, const QString& text) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr)
        return;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
}

} // namespace numerilo::test
