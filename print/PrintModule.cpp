// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print module, numerilo-print.so: the worksheet preview with its printing, loaded by the
// program when the preview is first asked for.

#include "print/PrintModule.h"

#include "common/Translate.h"
#include "print/PrintJob.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtGlobal>

#include <cstdio>
#include <exception>

using numerilo::PreviewOutcome;

namespace {

// The module has its own copy of the core, whose texts ask the translator installed in that copy:
// the program's translation, when the program runs in another language than German (it then
// made that language's locale the default).
void followProgramLanguage() {
    if (QLocale().language() == QLocale::German)
        return;
    numerilo::setTextTranslator(
        [](const char* context, const char* text, const char* disambiguation, int n) {
            return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
        });
}

// Shows a preview in the program's language; no exception may cross into the program, which was
// built apart from this module.
template <typename Show> PreviewOutcome guarded(Show show) {
    try {
        followProgramLanguage();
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
