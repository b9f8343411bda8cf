/*
 * Implements IDialogPort by forwarding each call to a free run function, with parent_ as the
 * owning window. The learn-now dialog and the aids also get playWave_. parent_ stays null until
 * SetParent is called.
 */
#include "series/QtDialogPort.h"

#include "aids/AidWindows.h"
#include "print/BKGmPrint.h"
#include "series/SeriesDialogs.h"

namespace numerilo {

// The print job is held by reference, so it must outlive the port.
TQtDialogPort::TQtDialogPort(TBKGmPrint& printJob, std::function<void(std::string_view)> playWave)
    : printJob_(printJob), playWave_(std::move(playWave)) {}

std::string TQtDialogPort::ChooseTaskType() {
    return RunTaskTypeDialog(parent_);
}

TNumberRange TQtDialogPort::ChooseNumberRange() {
    return RunNumberRangeDialog(parent_);
}

bool TQtDialogPort::ShowLearnNow(const std::string& taskText, int intervalMs) {
    return RunLearnNowDialog(parent_, taskText, intervalMs, playWave_);
}

int TQtDialogPort::ShowResult(const std::string& summary, TAufgaben& aufgaben) {
    return RunResultDialog(parent_, summary, aufgaben);
}

int TQtDialogPort::OpenAid(TAid aid, int operand1, int operand2, const std::string& sign) {
    return RunAid(aid, operand1, operand2, sign, parent_, playWave_);
}

void TQtDialogPort::ShowPreview(const std::string& documentName, TAufgaben&) {
    // The print job lays the document out from the task set it was made with.
    printJob_.ShowPreview(documentName, parent_);
}

} // namespace numerilo
