// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worksheets for a whole class: one page per child, in the order of the names, each with tasks
// of its own. The tasks of a page follow from the set's seed and the page's index alone, so the
// same seed and names give the same set again, and the solution pages drawn with them match the
// worksheets page for page.

#include "print/RecordingCanvas.h"
#include "print/WorksheetLayout.h"
#include "tasks/Series.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace numerilo {

// Fills a fresh series, its generator set, for a worksheet drawn away from the computer: its
// first `solved` tasks (0 to 40) count as solved there, the rest are drawn up to a full series,
// and solutionSheet prints every result. The numerilo-aufgabenblatt tool and the class pages
// draw their sheets this way.
void fillWorksheet(Series& series, int solved, bool solutionSheet);

// The seed of the series of page `page` (0-based) in the set of `seed`; different pages get
// unrelated seeds.
std::uint64_t classPageSeed(std::uint64_t seed, int page);

// What a class set is made of. The task settings are those of a single worksheet.
struct ClassSheets {
    std::vector<std::string> names;
    std::uint64_t seed = 0;
    std::string taskType{kCaptionKleinesEinmaleins};
    int timesNumber = 0;
    int rangeFrom = 1;
    int rangeTo = 10;
    std::vector<int> timesNumbers;
    int solvedCount = 0; // the first tasks of every page count as solved at the computer
    bool solutionSheet = false;
};

// The series of page `page`: a full series drawn from classPageSeed, with the settings, solved
// marks and the solution switch of the set.
Series classPageTasks(const ClassSheets& sheets, int page);

// Draws one worksheet page per name on a fresh document, in the order of the names, with the
// program's worksheet layout; each page carries its child's name. Calls progress(done, total)
// after every page. Without a clock the system clock gives the date.
void drawClassSheets(const ClassSheets& sheets, RecordingCanvas& document,
                     const std::function<void(int done, int total)>& progress = {},
                     WorksheetLayout::Clock today = {});

} // namespace numerilo
