// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print module, numerilo-print.so: the worksheet preview with its printing, loaded by the
// program when the preview is first asked for.

#include "print/PrintModule.h"

#include "print/PrintJob.h"

#include <QtGlobal>

#include <cstdio>
#include <exception>

using numerilo::PreviewOutcome;

namespace {

// Shows a preview; no exception may cross into the program, which was built apart from this
// module.
template <typename Show> PreviewOutcome guarded(Show show) {
    try {
        show();
        return PreviewOutcome::Shown;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "numerilo: preview failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "numerilo: preview failed\n");
    }
    return PreviewOutcome::Failed;
}

} // namespace

extern "C" Q_DECL_EXPORT PreviewOutcome numeriloShowPreview(int interfaceVersion,
                                                            const std::string& documentName,
                                                            const numerilo::Series& series,
                                                            QWidget* parent) {
    if (interfaceVersion != numerilo::kPrintModuleInterface)
        return PreviewOutcome::OtherVersion;
    return guarded([&] { numerilo::showWorksheetPreview(documentName, series, parent); });
}

extern "C" Q_DECL_EXPORT PreviewOutcome numeriloShowDocumentPreview(
    int interfaceVersion, const std::string& documentName,
    const std::function<void(numerilo::PageCanvas&)>& draw, QWidget* parent) {
    if (interfaceVersion != numerilo::kDocumentPreviewInterface)
        return PreviewOutcome::OtherVersion;
    return guarded([&] { numerilo::showDocumentPreview(documentName, draw, parent); });
}
