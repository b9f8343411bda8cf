// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintRuns.h"

#include <algorithm>

namespace numerilo {

std::vector<PrintRun> printRuns(int copies, bool allPages, int fromPage, int toPage,
                                int pageCount) {
    PrintRun run{1, pageCount};
    if (!allPages) {
        // The dialog may leave 0 for "no limit"; stay within the document's pages.
        run.from = std::max(fromPage, 1);
        run.to = toPage <= 0 ? pageCount : std::min(toPage, pageCount);
    }
    if (pageCount < 1 || run.from > run.to || copies <= 0)
        return {};
    return std::vector<PrintRun>(std::size_t(copies), run);
}

} // namespace numerilo
