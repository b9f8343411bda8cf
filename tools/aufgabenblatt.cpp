// numerilo-aufgabenblatt: writes the worksheet (or solution sheet) of a freshly generated series
// of 40 tasks as a PDF file, with the program's own page layout.

#include "print/QtPageCanvas.h"
#include "print/RecordingCanvas.h"
#include "print/fmAufgabenblatt.h"
#include "tasks/bkAufgaben.h"
#include "tools/CommandLine.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace numerilo;

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but no screen: paint offscreen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("numerilo-aufgabenblatt");
    QCoreApplication::setApplicationVersion(NUMERILO_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Schreibt das Aufgabenblatt einer neuen Serie von 40 Aufgaben als PDF-Datei.");
    parser.addHelpOption();
    parser.addVersionOption();
    tools::AddTaskOptions(parser);
    parser.addOption({"name", "Name des Kindes auf dem Blatt (sonst eine Schreiblinie).", "TEXT"});
    parser.addOption({"loesung", "Lösungsblatt: alle Ergebnisse stehen auf dem Blatt."});
    parser.addOption(
        {"geloest", "Die ersten K Aufgaben gelten als am Computer gelöst (0 bis 40).", "K", "0"});
    parser.addOption({{"o", "output"}, "Die PDF-Datei, die geschrieben wird (Pflicht).", "FILE"});
    if (const auto done = tools::ParseArguments(parser, app.arguments()))
        return *done;

    QString error;
    const auto options = tools::ReadTaskOptions(parser, error);
    if (!options)
        return tools::Fail(error);
    const QString output = parser.value("output");
    if (output.isEmpty())
        return tools::Fail("die Ausgabedatei fehlt (-o FILE.pdf)");

    auto set =
        options->Seed ? std::make_unique<TAufgaben>(*options->Seed) : std::make_unique<TAufgaben>();
    set->TaskType = options->TaskType;
    set->TimesNumber = options->TimesNumber;
    set->RangeFrom = options->RangeFrom;
    set->RangeTo = options->RangeTo;
    const auto solved = tools::ParseNumber(parser.value("geloest"), 0, set->TaskCount);
    if (!solved)
        return tools::Fail(QString("--geloest erwartet eine ganze Zahl von 0 bis %1, nicht \"%2\"")
                               .arg(set->TaskCount)
                               .arg(parser.value("geloest")));
    set->FillUp();
    for (int i = 0; i < int(*solved); ++i)
        set->Tasks[std::size_t(i)].Solved = true;
    set->SolvedCount = int(*solved);
    set->SolutionSheet = parser.isSet("loesung");

    TRecordingCanvas document(QtTextMeasure());
    const std::string name = parser.value("name").toStdString();
    TfmAufgabenblatt sheet(*set, document, [&] { return name; });
    sheet.RenderDocument(std::string(DocumentAufgabenblatt));
    if (!WriteDocumentPdf(document, output, error))
        return tools::Fail(error);
    return 0;
}
