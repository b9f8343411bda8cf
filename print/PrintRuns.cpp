#include "print/PrintRuns.h"

#include <algorithm>

namespace numerilo {

std::vector<TPrintRun> PrintRuns(int copies, bool allPages, int fromPage, int toPage,
                                 int pageCount) {
    TPrintRun run{1, pageCount};
    if (!allPages) {
        // The dialog may leave 0 for "no limit"; stay within the document's pages.
        run.From = std::max(fromPage, 1);
        run.To = toPage <= 0 ? pageCount : std::min(toPage, pageCount);
    }
    if (pageCount < 1 || run.From > run.To || copies <= 0)
        return {};
    return std::vector<TPrintRun>(std::size_t(copies), run);
}

} // namespace numerilo
