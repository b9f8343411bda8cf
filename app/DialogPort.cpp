#include "app/DialogPort.h"

#include "aids/AidRunner.h"
#include "print/PrintJob.h"
#include "app/SeriesDialogRunners.h"

namespace numerilo {

DialogPort::DialogPort(PrintJob& printJob, std::function<void(std::string_view)> playWave)
    : printJob_(printJob), playWave_(std::move(playWave)) {}

std::string DialogPort::chooseTaskType() {
    return runTaskTypeDialog(parent_);
}

NumberRange DialogPort::chooseNumberRange() {
    return runNumberRangeDialog(parent_);
}

bool DialogPort::showLearnNow(const std::string& taskText, int intervalMs) {
    return runLearnNowDialog(parent_, taskText, intervalMs, playWave_);
}

int DialogPort::showResult(const std::string& summary, TaskSet& aufgaben) {
    return runResultDialog(parent_, summary, aufgaben);
}

int DialogPort::openAid(Aid aid, int operand1, int operand2, const std::string& sign) {
    return runAid(aid, operand1, operand2, sign, parent_,
                  [this](Sound s) {
                      if (playWave_)
                          playWave_(soundName(s));
                  })
        .value_or(0);
}

void DialogPort::showPreview(const std::string& documentName, TaskSet&) {
    // The print job lays the document out from the task set it was made with.
    printJob_.showPreview(documentName, parent_);
}

} // namespace numerilo
