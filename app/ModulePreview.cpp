// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ModulePreview.h"

#include "desktop/ModuleLoader.h"
#include "print/PrintModule.h"
#include "widgets/PlainMessage.h"

#include <QApplication>
#include <QCursor>

#include <cstdio>

namespace numerilo {

void showPreviewFromModule(const std::string& documentName, const Series& series, QWidget* parent) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const auto entry = reinterpret_cast<ShowPreviewEntry>(
        moduleEntry(QStringLiteral("numerilo-print"), kShowPreviewEntryName, &error));
    QApplication::restoreOverrideCursor();
    const PreviewOutcome outcome = entry
                                       ? entry(kPrintModuleInterface, documentName, series, parent)
                                       : PreviewOutcome::OtherVersion;
    if (outcome == PreviewOutcome::Shown)
        return;
    if (!entry)
        std::fprintf(stderr, "numerilo: no print module: %s\n", qPrintable(error));
    showPlainMessage(
        outcome == PreviewOutcome::Failed
            ? QCoreApplication::translate("ModulePreview",
                                          "Die Druckvorschau konnte nicht geöffnet werden.")
            : QCoreApplication::translate("ModulePreview",
                                          "Das Aufgabenblatt kann nicht angezeigt und gedruckt "
                                          "werden: Das Druckmodul (numerilo-print.so) fehlt oder "
                                          "passt nicht zu diesem Programm.\rBitte installieren "
                                          "Sie BKS Numerilo neu."),
        parent);
}

} // namespace numerilo
