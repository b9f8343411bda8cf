// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed Lernstand of one child: an A4 page with the same map, trend, hardest tasks and
// figures per task type as the window, drawn on a page canvas (the preview, a printer, a PDF).

#include "print/PageCanvas.h"
#include "print/RecordingCanvas.h"
#include "record/LearningOverview.h"

#include <string>
#include <vector>

namespace numerilo {

// The job title of the report.
inline constexpr char kLearningReportDocument[] = "Lernstand";

// Draws the report of overview on the canvas's current page; name (the child) and date
// ("18.12.2026") head the page, each left out when empty.
void drawLearningReport(const LearningOverview& overview, const std::string& name,
                        const std::string& date, PageCanvas& canvas);

// "7 • 8, 6 • 7, 9 • 6": the first count of the hardest tasks.
std::string hardestFactsText(const LearningOverview& overview, int count);

// A child of the class overview; overview must outlive the drawing.
struct ClassChild {
    std::string name;
    const LearningOverview* overview = nullptr;
};

// The class overview: a row per child (name, series, tasks, share right at the first try, the
// hardest type and the three hardest tasks), on as many pages as the rows need.
void drawClassOverview(const std::vector<ClassChild>& children, const std::string& date,
                       RecordingCanvas& document);

} // namespace numerilo
