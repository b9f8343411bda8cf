#pragma once
// The series' four dialogs as single calls for the dialog port: each creates its window over
// the parent (the main window), runs it modally and destroys it before returning.

#include "series/SeriesPorts.h"

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace numerilo {

class TaskSet;

// Task-type dialog: the chosen caption, or an empty text.
std::string runTaskTypeDialog(QWidget* parent);

// Number-range dialog: the values of eZahl, eUG and eOG when it closed, in whatever way.
NumberRange runNumberRangeDialog(QWidget* parent);

// Learn-now dialog showing taskText; "Weiter" appears after intervalMs, when playWave is
// called once with "richtig" (may be empty). True when it closed with its OK result.
bool runLearnNowDialog(QWidget* parent, const std::string& taskText, int intervalMs,
                       const std::function<void(std::string_view)>& playWave);

// End-of-series dialog with the summary: 1 new tasks, 2 print, 3 end, -1 not confirmed.
// Alt+F5 in it flips aufgaben.solutionSheet.
int runResultDialog(QWidget* parent, const std::string& summary, TaskSet& aufgaben);

} // namespace numerilo
