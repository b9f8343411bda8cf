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

    explicit ModalDriver(std::deque<Step> steps) : Steps(std::move(steps)) {
        connect(&Timer, &QTimer::timeout, this, &ModalDriver::Poll);
        Timer.start(20);
    }

    int Unexpected = 0;
    std::deque<Step> Steps;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || Seen.contains(modal))
            return;
        Seen.append(modal);
        if (Steps.empty()) {
            ++Unexpected;
            modal->close();
            return;
        }
        // Each step runs from an event of its own: a step that opens a further modal window
        // blocks there, and this poll must go on meanwhile.
        QTimer::singleShot(0, this, [step = std::move(Steps.front()), target = QPointer(modal)] {
            if (target)
                step(target);
        });
        Steps.pop_front();
    }

    QTimer Timer;
    QList<QPointer<QWidget>> Seen; // each window is handled once
};

// The text of a message box, its caption and a click on the button with the given text.
inline QString MessageText(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->text() : QString();
}

inline void ClickButton(QWidget* modal, const QString& text) {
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
