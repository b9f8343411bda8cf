#include "series/DialogRules.h"

#include "tasks/TaskSet.h"

#include <algorithm>

namespace numerilo {

void TaskTypeChoice::nodeSelected(std::string_view text, bool hasChildren) {
    if (hasChildren)
        chosen_.clear();
    else
        chosen_ = text;
}

int clampToLimits(int value, SpinLimits limits) {
    return std::clamp(value, limits.min, limits.max);
}

void NumberRangeRules::setZahl(int value) {
    values_.zahl = clampToLimits(value, kZahlLimits);
}

void NumberRangeRules::setUG(int value) {
    values_.UG = clampToLimits(value, UGLimits);
    if (values_.UG >= values_.OG)
        values_.OG = values_.UG + 1;
}

void NumberRangeRules::setOG(int value) {
    values_.OG = clampToLimits(value, OGLimits);
    if (values_.UG >= values_.OG)
        values_.UG = 1;
}

std::string NumberRangeRules::XText() const {
    return std::string(kSignTimes) + " " + std::to_string(values_.zahl);
}

bool LearnNowTimer::timerTimer() {
    if (state_ == State::Ready)
        return false;
    state_ = State::Ready;
    return true;
}

int resultOutcome(bool confirmed, bool newSelected, bool printSelected, bool endSelected) {
    if (!confirmed)
        return kResultNotConfirmed;
    if (endSelected)
        return kResultEnd;
    if (printSelected)
        return kResultPrint;
    if (newSelected)
        return kResultNewTasks;
    return kResultNotConfirmed;
}

bool resultKeyDown(TaskSet& aufgaben, bool isF5, bool altHeld) {
    if (!isF5 || !altHeld)
        return false;
    aufgaben.solutionSheet = !aufgaben.solutionSheet;
    return true;
}

} // namespace numerilo
