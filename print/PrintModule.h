// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print module (numerilo-print.so: the preview window, the print dialog and Qt Print
// Support) offers the program: the worksheet preview. The program loads it when the preview is
// first asked for.

#include <functional>
#include <string>

class QWidget;

namespace numerilo {

class PageCanvas;
class Series;

// How the module's preview went.
enum class PreviewOutcome : int {
    Shown,        // shown and closed again
    OtherVersion, // the module was built for another interface version than the caller's
    Failed,       // the preview could not be shown
};

// The module's entry point: shows the preview of the named document of series over parent and
// returns when it has closed. The interface version changes with every change of what the entry
// point takes (2: the series).
constexpr int kPrintModuleInterface = 2;
using ShowPreviewEntry = PreviewOutcome (*)(int interfaceVersion, const std::string& documentName,
                                            const Series& series, QWidget* parent);
constexpr char kShowPreviewEntryName[] = "numeriloShowPreview";

// The second entry point: the preview of any document, drawn by draw (the Lernstand report).
constexpr int kDocumentPreviewInterface = 1;
using ShowDocumentPreviewEntry = PreviewOutcome (*)(int interfaceVersion,
                                                    const std::string& documentName,
                                                    const std::function<void(PageCanvas&)>& draw,
                                                    QWidget* parent);
constexpr char kShowDocumentPreviewEntryName[] = "numeriloShowDocumentPreview";

} // namespace numerilo
