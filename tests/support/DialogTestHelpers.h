#pragma once
// Runs test actions inside a modal dialog's event loop.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace numerilo::test {

// Once the next modal dialog shows and is the active window (so keys reach its focused
// control), runs actions on it; a dialog that the actions leave open
// is then rejected, so a failed check cannot leave exec() waiting forever.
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

} // namespace numerilo::test
