// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearningStateView.h"

#include "app/ModulePreview.h"
#include "desktop/ModuleLoader.h"
#include "print/WorksheetLayout.h"
#include "record/LearningReport.h"
#include "record/LearningStateWindow.h"
#include "record/RecordBackend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

#include <cstdio>

namespace numerilo {

// A missing entry is treated like OtherVersion, so a missing module and a mismatched one give the
// same message, with the reason on standard error.
LearningOverview overviewFromModule(const std::string& path, QString& problem) {
    LearningOverview overview;
    problem.clear();
    QString why;
    const auto entry = reinterpret_cast<RecordOverviewEntry>(
        moduleEntry(QStringLiteral("numerilo-record"), kRecordOverviewEntryName, &why));
    const OverviewOutcome outcome = entry ? entry(kRecordOverviewInterface, path.c_str(), overview)
                                          : OverviewOutcome::OtherVersion;
    switch (outcome) {
    case OverviewOutcome::Read:
    // Missing leaves problem empty, so an absent record shows as an empty overview with no
    // message.
    case OverviewOutcome::Missing:
        break;
    case OverviewOutcome::NotARecord:
    case OverviewOutcome::Unreadable:
        problem = QCoreApplication::translate(
            "LearningState", "Die Datei des Lernstands kann nicht gelesen werden.");
        break;
    case OverviewOutcome::Newer:
        problem = QCoreApplication::translate(
            "LearningState", "Der Lernstand stammt von einer neueren Version des Programms.");
        break;
    case OverviewOutcome::OtherVersion:
        // A set entry here means the module itself answered OtherVersion.
        std::fprintf(stderr, "numerilo: learning record: no record module: %s\n",
                     entry ? "it does not fit this program" : qPrintable(why));
        problem = QCoreApplication::translate(
            "LearningState", "Das Lernstand-Modul (numerilo-record.so) fehlt oder passt nicht "
                             "zu diesem Programm.");
        break;
    }
    // Any outcome other than Read resets the overview, so a partly filled one is not shown.
    if (outcome != OverviewOutcome::Read)
        overview = {};
    return overview;
}

bool showLearningState(const std::string& path, bool recording, QWidget* parent) {
    // The wait cursor covers loading the module and reading the record, and is taken back before
    // the window opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString problem;
    const LearningOverview overview = overviewFromModule(path, problem);
    QApplication::restoreOverrideCursor();
    LearningStateWindow window(overview, problem, parent);
    window.offerPractise(recording);
    // The lambda captures overview by reference; this holds because window.run returns before this
    // function ends.
    window.setPrintReport([&overview](QWidget* over) {
        const std::string name = currentAccount().shownName();
        const std::string date = formatDate(systemToday());
        showDocumentFromModule(
            kLearningReportDocument,
            [&](PageCanvas& canvas) { drawLearningReport(overview, name, date, canvas); }, over);
    });
    // Every other choice gives false.
    return window.run() == LearningStateWindow::Choice::PractiseHardTasks;
}

} // namespace numerilo
