// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ClassPages.h"

#include <algorithm>

namespace numerilo {

void fillWorksheet(Series& series, int solved, bool solutionSheet) {
    // The first tasks were solved at the computer: presented and answered right. They are drawn
    // first, so the sheet holds the same tasks however many of them count as solved.
    for (int i = std::clamp(solved, 0, int(Series::kTaskCount)); i > 0; --i) {
        series.presentNext();
        series.answeredRight();
    }
    series.fillUp();
    series.setSolutionSheet(solutionSheet);
}

std::uint64_t classPageSeed(std::uint64_t seed, int page) {
    // SplitMix64 over the seed stepped by the page: neighbouring pages, and the same page of
    // neighbouring seeds, get seeds without any visible relation.
    std::uint64_t z = seed + (std::uint64_t(page) + 1) * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

Series classPageTasks(const ClassSheets& sheets, int page) {
    Series series(classPageSeed(sheets.seed, page));
    Generator& generator = series.generator();
    generator.setTaskType(sheets.taskType);
    generator.setTimesTable(sheets.timesNumber, sheets.rangeFrom, sheets.rangeTo);
    generator.setTimesNumbers(sheets.timesNumbers);
    fillWorksheet(series, sheets.solvedCount, sheets.solutionSheet);
    return series;
}

void drawClassSheets(const ClassSheets& sheets, RecordingCanvas& document,
                     const std::function<void(int done, int total)>& progress,
                     WorksheetLayout::Clock today) {
    const int total = int(sheets.names.size());
    for (int page = 0; page < total; ++page) {
        if (page > 0)
            document.newPage();
        const Series series = classPageTasks(sheets, page);
        const std::string& name = sheets.names[std::size_t(page)];
        WorksheetLayout sheet(
            series, document, [&name] { return name; }, today);
        sheet.renderDocument(std::string(kWorksheetDocument));
        if (progress)
            progress(page + 1, total);
    }
}

} // namespace numerilo
