#pragma once
// The worksheet of a series: one A4 page with the tasks of the task set in two columns of boxed
// groups of five, results of the tasks solved at the computer, empty answer boxes for the rest,
// a header with title and name and a footer with task type, date and statistics. With the task
// set's SolutionSheet switch every result is printed and the page says "Lösungsblatt".
//
// The layout asks for the child's name and reads today's date through the two functions it is
// given, and draws on a page canvas; it changes nothing in the task set.

#include "print/PageCanvas.h"

#include <functional>
#include <string>
#include <string_view>

namespace numerilo {

class TAufgaben;

// The one document this unit draws.
inline constexpr std::string_view DocumentAufgabenblatt = "Aufgabenblatt";

struct TDate {
    int Day = 1;
    int Month = 1;
    int Year = 2000;
};

// "d.m.yyyy": day and month without leading zeros, e.g. 7.9.2024.
std::string FormatDate(const TDate& date);

// Today's date from the system clock, in local time.
TDate SystemToday();

class TfmAufgabenblatt {
public:
    // Asks for the child's name; an empty text when the prompt was cancelled.
    using TNamePrompt = std::function<std::string()>;
    using TClock = std::function<TDate()>;

    // aufgaben and canvas must outlive this object. Without a clock the system clock serves;
    // without a prompt no name is asked and the page gets the writing line.
    TfmAufgabenblatt(const TAufgaben& aufgaben, IPageCanvas& canvas, TNamePrompt askName,
                     TClock today = {});

    // Draws the worksheet when documentName is "Aufgabenblatt" (exact); any other name draws
    // nothing and asks nothing.
    void RenderDocument(const std::string& documentName);
    // Asks for the name and draws the whole worksheet on the canvas's current page.
    void DrawWorksheet();

    // The address printed in the left margin; the maker's web address unless changed.
    std::string WebAddress;

private:
    const TAufgaben& aufgaben_;
    IPageCanvas& canvas_;
    TNamePrompt askName_;
    TClock today_;
};

} // namespace numerilo
