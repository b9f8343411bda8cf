/*
 * Turns the series' dialogs into plain functions for the dialog port. Each dialog is built on the
 * stack, prepared, run through execute() and destroyed on return. Its result is converted from Qt
 * types to standard ones, such as QString to std::string.
 */
#include "app/SeriesDialogRunners.h"

#include "series/TaskTypeDialog.h"
#include "series/LearnNowDialog.h"
#include "series/SeriesEndDialog.h"
#include "series/NumberRangeDialog.h"

namespace numerilo {

std::string runTaskTypeDialog(QWidget* parent) {
    TaskTypeDialog dialog(parent);
    return dialog.execute().toStdString();
}

NumberRange runNumberRangeDialog(QWidget* parent) {
    NumberRangeDialog dialog(parent);
    dialog.execute();
    // The values are read after execute() returns, whichever way the dialog was closed.
    return dialog.values();
}

bool runLearnNowDialog(QWidget* parent, const std::string& taskText, int intervalMs,
                       const std::function<void(std::string_view)>& playWave) {
    LearnNowDialog dialog(parent, playWave);
    dialog.setAufgabe(QString::fromStdString(taskText));
    dialog.timer.setInterval(intervalMs);
    dialog.timer.start();
    return dialog.execute();
}

int runResultDialog(QWidget* parent, const std::string& summary, TaskSet& aufgaben) {
    SeriesEndDialog dialog(aufgaben, parent);
    dialog.setMessage(QString::fromStdString(summary));
    return dialog.execute();
}

} // namespace numerilo
