// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print runs of one print request: one run of its own for every copy chosen.

#include <vector>

namespace numerilo {

// One print run: the pages from `from` to `to` (1-based, inclusive).
struct PrintRun {
    int from = 1;
    int to = 1;
    bool operator==(const PrintRun&) const = default;
};

// The runs for the choices of the print dialog: copies runs (none for 0 or less), each of all
// pages (1 to pageCount) or of the range fromPage to toPage. A range is kept within 1 to
// pageCount; a range that lies wholly outside gives no runs.
std::vector<PrintRun> printRuns(int copies, bool allPages, int fromPage, int toPage, int pageCount);

} // namespace numerilo
