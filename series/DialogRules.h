// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rules of the series' four dialogs that need no screen: the choice in the task-type tree, the
// three fields of the number-range dialog, the two states of the learn-now dialog and the
// outcome and hidden key of the end-of-series dialog. The Qt windows bind their controls to
// these classes and hold no rule of their own.

#include "series/SeriesPorts.h"

#include <string>
#include <string_view>

namespace numerilo {

// The choice in the task-type tree. A node with child nodes is a group and never a choice.
class TaskTypeChoice {
public:
    // The selection moves to a node: a leaf's text becomes the choice, a group empties it.
    void nodeSelected(std::string_view text, bool hasChildren);
    // The caption of the selected leaf; empty while nothing or a group is selected.
    const std::string& chosenType() const { return chosen_; }
    // The OK button is usable, and a double click confirms, exactly when a leaf is chosen.
    bool canConfirm() const { return !chosen_.empty(); }
    // What the dialog returns: the choice when it was confirmed, else an empty text.
    std::string result(bool confirmed) const { return confirmed ? chosen_ : std::string(); }

private:
    std::string chosen_;
};

// The task-type dialog's entry of the child's hard tasks: "Schwere Aufgaben üben (12 Aufgaben)".
std::string hardTasksEntryText(int hardTaskCount);

// Limits of a whole-number spin field, both included.
struct SpinLimits {
    int min;
    int max;
};

inline constexpr SpinLimits kNumberLimits{1, 20}; // the number of the times table
inline constexpr SpinLimits kFromLimits{1, 20};   // smallest multiplier
inline constexpr SpinLimits kToLimits{5, 30};     // largest multiplier

// A value outside the limits is brought to the nearer limit.
int clampToLimits(int value, SpinLimits limits);

// The three fields of the number-range dialog. Every setter first brings its value within the
// field's limits; the two multiplier setters then keep from < to: raising from to or above to
// pushes to to from + 1, lowering to to or below from drops from back to 1. Since from is at
// most 20 and to at least 5, both rules always land within the limits.
class NumberRangeRules {
public:
    const NumberRange& values() const { return values_; } // starts at 9, 1 and 10
    void setNumber(int value);
    void setFrom(int value);
    void setTo(int value);
    // The text of the labels right of the two multipliers: "• " and the number, e.g. "• 9".
    std::string timesText() const;

private:
    NumberRange values_;
};

// The learn-now dialog: it waits until its timer fires, then shows "Weiter".
class LearnNowTimer {
public:
    enum class State { Waiting, Ready };

    State state() const { return state_; }
    // The timer fired. True only the first time: that is when "Weiter" appears, the timer
    // stops, the time line hides and "richtig" plays once.
    bool timeUp();
    // A typed character closes the dialog once "Weiter" shows; before that it is ignored.
    bool keyCloses() const { return state_ == State::Ready; }

private:
    State state_ = State::Waiting;
};

// The choice from how the end-of-series dialog closed and which radio button is selected,
// tested in the order end, print, new; None when it was not closed with OK or nothing is
// selected.
SeriesEndChoice seriesEndChoice(bool confirmed, bool newSelected, bool printSelected,
                                bool endSelected);

// A key pressed in the end-of-series dialog: true for F5 while Alt is held, which inverts the
// solution-sheet switch; every other key leaves it alone.
bool togglesSolutionSheet(bool isF5, bool altHeld);

} // namespace numerilo
