// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ModulePreview.h"

#include "desktop/ModuleLoader.h"
#include "print/PrintModule.h"
#include "widgets/PlainMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

#include <cstdio>

namespace numerilo {

namespace {

// Loads the print module's entry point under the busy cursor; nullptr (and a note on standard
// error) when there is none.
QFunctionPointer previewEntry(const char* name) {
    // The busy cursor is taken back before returning, whether or not the module loaded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const QFunctionPointer entry = moduleEntry(QStringLiteral("numerilo-print"), name, &error);
    QApplication::restoreOverrideCursor();
    if (!entry)
        std::fprintf(stderr, "numerilo: no print module: %s\n", qPrintable(error));
    return entry;
}

// Tells over parent why a preview did not show; missing names what cannot be printed.
void reportPreview(PreviewOutcome outcome, const QString& missing, QWidget* parent) {
    // Shown needs no message. Failed gets the general sentence, and every other outcome gets the
    // text in missing.
    if (outcome == PreviewOutcome::Shown)
        return;
    showPlainMessage(outcome == PreviewOutcome::Failed
                         ? QCoreApplication::translate(
                               "ModulePreview", "Die Druckvorschau konnte nicht geöffnet werden.")
                         : missing,
                     parent);
}

} // namespace

void showPreviewFromModule(const std::string& documentName, const Series& series, QWidget* parent) {
    // A missing entry counts as OtherVersion, which leads to the missing-module message.
    const auto entry = reinterpret_cast<ShowPreviewEntry>(previewEntry(kShowPreviewEntryName));
    reportPreview(entry ? entry(kPrintModuleInterface, documentName, series, parent)
                        : PreviewOutcome::OtherVersion,
                  QCoreApplication::translate(
                      "ModulePreview", "Das Aufgabenblatt kann nicht angezeigt und gedruckt "
                                       "werden: Das Druckmodul (numerilo-print.so) fehlt oder "
                                       "passt nicht zu diesem Programm.\rBitte installieren "
                                       "Sie BKS Numerilo neu."),
                  parent);
}

// Takes the same path as showPreviewFromModule, but the module gets a draw callback instead of a
// series, and the missing-module message names the Lernstand.
void showDocumentFromModule(const std::string& documentName,
                            const std::function<void(PageCanvas&)>& draw, QWidget* parent) {
    const auto entry =
        reinterpret_cast<ShowDocumentPreviewEntry>(previewEntry(kShowDocumentPreviewEntryName));
    reportPreview(entry ? entry(kDocumentPreviewInterface, documentName, draw, parent)
                        : PreviewOutcome::OtherVersion,
                  QCoreApplication::translate(
                      "LearningState", "Der Lernstand kann nicht angezeigt und gedruckt werden: "
                                       "Das Druckmodul (numerilo-print.so) fehlt oder passt nicht "
                                       "zu diesem Programm.\rBitte installieren Sie BKS Numerilo "
                                       "neu."),
                  parent);
}

} // namespace numerilo
