#pragma once
// Opening an aid window for a task: the real dialog port calls runAid.

#include "aids/Aid.h"

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace numerilo {

// Creates the aid window for aid (AdditionAidWindow, MultiplicationAidWindow or DivisionAidWindow) over parent, gives
// it the task and playWave (may be empty: silent), runs it modally and destroys it. Returns the
// number of its result cells when it was left with " Zurück", else 0.
int runAid(Aid aid, int operand1, int operand2, const std::string& sign, QWidget* parent,
           std::function<void(std::string_view)> playWave);

} // namespace numerilo
