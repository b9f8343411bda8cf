// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FirstInput.h"

#include <QCoreApplication>
#include <QEvent>

namespace numerilo {

namespace {

class FirstInputWatcher : public QObject {
public:
    // The application becomes the parent, so a watcher whose input never comes is deleted with it.
    FirstInputWatcher(QCoreApplication& app, std::function<void()> job)
        : QObject(&app), job_(std::move(job)) {
        app.installEventFilter(this);
    }

protected:
    // Always returns false, so the press still reaches its receiver after the job. The filter is
    // removed and job_ emptied before job() runs, so a press the job itself causes cannot start it
    // twice; deleteLater keeps this object alive until the job returns. An empty job never runs,
    // and its watcher stays.
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (job_ && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                     type == QEvent::ShortcutOverride)) {
            QCoreApplication::instance()->removeEventFilter(this);
            const auto job = std::move(job_);
            job_ = nullptr;
            deleteLater();
            job();
        }
        return false;
    }

private:
    std::function<void()> job_;
};

} // namespace

void runAtFirstInput(QCoreApplication& app, std::function<void()> job) {
    new FirstInputWatcher(app, std::move(job));
}

} // namespace numerilo
