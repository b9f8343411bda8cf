#include "series/DialogRules.h"

#include "tasks/bkAufgaben.h"

#include <algorithm>

namespace numerilo {

void TTaskTypeChoice::NodeSelected(std::string_view text, bool hasChildren) {
    if (hasChildren)
        chosen_.clear();
    else
        chosen_ = text;
}

int ClampToLimits(int value, TSpinLimits limits) {
    return std::clamp(value, limits.Min, limits.Max);
}

void TNumberRangeRules::SetZahl(int value) {
    values_.Zahl = ClampToLimits(value, ZahlLimits);
}

void TNumberRangeRules::SetUG(int value) {
    values_.UG = ClampToLimits(value, UGLimits);
    if (values_.UG >= values_.OG)
        values_.OG = values_.UG + 1;
}

void TNumberRangeRules::SetOG(int value) {
    values_.OG = ClampToLimits(value, OGLimits);
    if (values_.UG >= values_.OG)
        values_.UG = 1;
}

std::string TNumberRangeRules::XText() const {
    return std::string(SignTimes) + " " + std::to_string(values_.Zahl);
}

bool TLearnNow::TimerTimer() {
    if (state_ == TState::Ready)
        return false;
    state_ = TState::Ready;
    return true;
}

int ResultOutcome(bool confirmed, bool newSelected, bool printSelected, bool endSelected) {
    if (!confirmed)
        return ResultNotConfirmed;
    if (endSelected)
        return ResultEnd;
    if (printSelected)
        return ResultPrint;
    if (newSelected)
        return ResultNewTasks;
    return ResultNotConfirmed;
}

bool ResultKeyDown(TAufgaben& aufgaben, bool isF5, bool altHeld) {
    if (!isF5 || !altHeld)
        return false;
    aufgaben.SolutionSheet = !aufgaben.SolutionSheet;
    return true;
}

} // namespace numerilo
