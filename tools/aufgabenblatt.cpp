// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-aufgabenblatt: writes the worksheet (or solution sheet) of a freshly generated series
// of 40 tasks as a PDF file, with the program's own page layout.

#include "print/QtPageCanvas.h"
#include "print/RecordingCanvas.h"
#include "print/WorksheetLayout.h"
#include "tasks/TaskSet.h"
#include "tools/CommandLine.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace numerilo;

// The platform is read when QGuiApplication is constructed, so the variable must be set before it;
// a value the user set is kept.
int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but no screen: paint offscreen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("numerilo-aufgabenblatt");
    QCoreApplication::setApplicationVersion(NUMERILO_VERSION);
    tools::loadGermanQtTexts();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Schreibt das Aufgabenblatt einer neuen Serie von 40 Aufgaben als PDF-Datei.");
    parser.addHelpOption();
    parser.addVersionOption();
    tools::addTaskOptions(parser);
    parser.addOption({"name", "Name des Kindes auf dem Blatt (sonst eine Schreiblinie).", "NAME"});
    parser.addOption({"loesung", "Lösungsblatt: alle Ergebnisse stehen auf dem Blatt."});
    parser.addOption(
        {"geloest", "Die ersten K Aufgaben gelten als am Computer gelöst (0 bis 40).", "K", "0"});
    // -o and --output are one option with no default, hence the empty check below.
    parser.addOption({{"o", "output"}, "Die PDF-Datei, die geschrieben wird (Pflicht).", "DATEI"});
    if (const auto done = tools::parseArguments(parser, app.arguments()))
        return *done;

    QString error;
    const auto options = tools::readTaskOptions(parser, error);
    if (!options)
        return tools::fail(error);
    const QString output = parser.value("output");
    if (output.isEmpty())
        return tools::fail("die Ausgabedatei fehlt (-o DATEI.pdf)");

    auto set =
        options->seed ? std::make_unique<TaskSet>(*options->seed) : std::make_unique<TaskSet>();
    set->taskType = options->taskType;
    set->timesNumber = options->timesNumber;
    set->rangeFrom = options->rangeFrom;
    set->rangeTo = options->rangeTo;
    // The upper bound is the set's taskCount, so the set must exist first; the error message
    // quotes the same bound.
    const auto solved = tools::parseNumber(parser.value("geloest"), 0, set->taskCount);
    if (!solved)
        return tools::fail(QString("--geloest erwartet eine ganze Zahl von 0 bis %1, nicht \"%2\"")
                               .arg(set->taskCount)
                               .arg(parser.value("geloest")));
    // Then the first K tasks are marked; K is at most taskCount by the check above.
    set->fillUp();
    for (int i = 0; i < int(*solved); ++i)
        set->tasks[std::size_t(i)].solved = true;
    // Kept equal to the number of tasks marked in the loop.
    set->solvedCount = int(*solved);
    set->solutionSheet = parser.isSet("loesung");

    // The pages are recorded first, measured with Qt's text metrics, and only then written as PDF;
    // on failure writeDocumentPdf fills error and the tool exits with 2.
    RecordingCanvas document(qtTextMeasure());
    const std::string name = parser.value("name").toStdString();
    // The lambda holds name by reference; name lives to the end of main, beyond the sheet's use of
    // it.
    WorksheetLayout sheet(*set, document, [&] { return name; });
    sheet.renderDocument(std::string(kWorksheetDocument));
    if (!writeDocumentPdf(document, output, error))
        return tools::fail(error);
    return 0;
}
