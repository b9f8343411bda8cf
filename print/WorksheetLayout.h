// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet of a series: one A4 page with the tasks of the series in two columns of boxed
// groups of five, results of the tasks solved at the computer, empty answer boxes for the rest,
// a header with title and name and a footer with task type, date and statistics. With the
// series' solutionSheet switch every result is printed and the page says "Lösungsblatt".
//
// The layout asks for the child's name and reads today's date through the two functions it is
// given, and draws on a page canvas; it changes nothing in the series.

#include "common/Translate.h"
#include "print/PageCanvas.h"

#include <functional>
#include <string>
#include <string_view>

namespace numerilo {

class Series;

// The one document the layout draws; also the job title of its page.
inline constexpr const char* kWorksheetDocument =
    NUMERILO_TRANSLATE("WorksheetLayout", "Aufgabenblatt");

struct Date {
    int day = 1;
    int month = 1;
    int year = 2000;
};

// "d.m.yyyy": day and month without leading zeros, e.g. 7.9.2024.
std::string formatDate(const Date& date);

// Today's date from the system clock, in local time.
Date systemToday();

class WorksheetLayout {
public:
    // Asks for the child's name; an empty text when the prompt was cancelled.
    using NamePrompt = std::function<std::string()>;
    using Clock = std::function<Date()>;

    // series and canvas must outlive this object. Without a clock the system clock serves;
    // without a prompt no name is asked and the page gets the writing line.
    WorksheetLayout(const Series& series, PageCanvas& canvas, NamePrompt askName, Clock today = {});

    // Draws the worksheet when documentName is "Aufgabenblatt" (exact); any other name draws
    // nothing and asks nothing.
    void renderDocument(const std::string& documentName);
    // Asks for the name and draws the whole worksheet on the canvas's current page.
    void drawWorksheet();

    // The address printed in the left margin; the maker's web address unless changed.
    std::string webAddress;

private:
    const Series& series_;
    PageCanvas& canvas_;
    NamePrompt askName_;
    Clock today_;
};

} // namespace numerilo
