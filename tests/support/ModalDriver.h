#pragma once
// Acts on modal windows while a test waits in their exec(): each new modal window is handed to
// the next step, in order. Steps left over or windows without a step show up in the checks.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class ModalDriver : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalDriver(std::deque<Step> steps) : steps(std::move(steps)) {
        connect(&timer, &QTimer::timeout, this, &ModalDriver::poll);
        timer.start(20);
    }

    int unexpected = 0;
    std::deque<Step> steps;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || seen.contains(modal))
            return;
        seen.append(modal);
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

    QTimer timer;
    QList<QPointer<QWidget>> seen; // each window is handled once
};

// The text of a message box, its caption and a click on the button with the given text.
inline QString messageText(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->text() : QString();
}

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
