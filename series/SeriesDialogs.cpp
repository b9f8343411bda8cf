/*
 * Runs each series dialog the same way: it builds the dialog on the stack over parent, prepares
 * it, calls Execute and returns what the caller needs. The window is destroyed before the function
 * returns.
 */
#include "series/SeriesDialogs.h"

#include "series/fAufgabenauswahl.h"
#include "series/fError.h"
#include "series/fResult.h"
#include "series/fZahlenbereich.h"

namespace numerilo {

std::string RunTaskTypeDialog(QWidget* parent) {
    TfrmAufgabenauswahl dialog(parent);
    return dialog.Execute().toStdString();
}

TNumberRange RunNumberRangeDialog(QWidget* parent) {
    TfrmZahlenbereich dialog(parent);
    // The result of Execute is dropped, so the spin values are returned however the dialog was
    // closed.
    dialog.Execute();
    return dialog.Values();
}

bool RunLearnNowDialog(QWidget* parent, const std::string& taskText, int intervalMs,
                       const std::function<void(std::string_view)>& playWave) {
    TfrmError dialog(parent, playWave);
    dialog.SetAufgabe(QString::fromStdString(taskText));
    dialog.Timer.setInterval(intervalMs);
    dialog.Timer.start();
    return dialog.Execute();
}

int RunResultDialog(QWidget* parent, const std::string& summary, TAufgaben& aufgaben) {
    TfrmResult dialog(aufgaben, parent);
    dialog.SetMessage(QString::fromStdString(summary));
    return dialog.Execute();
}

} // namespace numerilo
