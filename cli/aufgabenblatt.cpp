// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-aufgabenblatt: writes the worksheet (or solution sheet) of a freshly generated series
// of 40 tasks as a PDF file, with the program's own page layout; with --namen one such page for
// every child of a class, each with tasks of its own.

#include "cli/CommandLine.h"
#include "cli/NameList.h"
#include "print/ClassPages.h"
#include "print/QtPageCanvas.h"
#include "print/RecordingCanvas.h"
#include "print/WorksheetLayout.h"
#include "tasks/Series.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

using namespace numerilo;

namespace {

// Prints "numerilo-aufgabenblatt: text" on standard error.
void note(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 text.toUtf8().constData());
}

// Sets of more pages than this show their progress on a terminal.
constexpr int kQuietPages = 5;

// Names a name on standard error when it has characters that no installed font can show: they
// would print as empty boxes.
void warnAboutMissingGlyphs(const std::string& name) {
    // The name is laid out as one line so Qt can pick fallback fonts for characters Arial lacks.
    // Any glyph index 0 left in a run is a font's missing-glyph entry, which prints as a box.
    QTextLayout layout(QString::fromStdString(name), QFont("Arial", 12));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) {
            note(QCoreApplication::translate(
                     "numerilo-aufgabenblatt",
                     "Warnung: \"%1\" enthält Zeichen, die keine installierte Schrift zeigen "
                     "kann; sie erscheinen als leere Kästchen")
                     .arg(QString::fromStdString(name)));
            // At most one warning is given per name, even when several runs have missing glyphs.
            return;
        }
    }
}

// Lays out one page per name of the names file and writes them as one PDF.
int writeClassSet(const QCommandLineParser& parser, const cli::TaskOptions& options, int solved,
                  const QString& output) {
    // The value is encoded as a local file name because the stat calls below and readNameList take
    // byte paths.
    const QByteArray namesFile = QFile::encodeName(parser.value("namen"));
    // The pages never take the place of the names they were made from.
    struct stat names {};
    struct stat target {};
    // Device and inode are compared, so any other path to the same file is caught as well. If
    // either stat fails, for example because the output does not exist yet, the check passes. "-"
    // means standard output and is never compared.
    if (output != "-" && ::stat(namesFile.constData(), &names) == 0 &&
        ::stat(QFile::encodeName(output).constData(), &target) == 0 &&
        names.st_dev == target.st_dev && names.st_ino == target.st_ino)
        return cli::fail(QCoreApplication::translate(
                             "numerilo-aufgabenblatt",
                             "die Ausgabedatei \"%1\" ist die Namensdatei; sie bleibt, wie sie war")
                             .arg(output));
    // All file problems come back as the list's error text, including a missing file, a folder, a
    // non-regular file, too many names or bad UTF-8. Nothing is drawn then.
    const auto list = cli::readNameList(namesFile.toStdString());
    if (!list.error.empty())
        return cli::fail(QString::fromStdString(list.error));

    ClassSheets sheets;
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        // capName gives nothing when even the first character is longer than kMaxNameBytes.
        // Otherwise it may return a shortened copy. The message counts names from 1.
        const auto name = cli::capName(list.names[i]);
        if (!name)
            return cli::fail(QCoreApplication::translate(
                                 "numerilo-aufgabenblatt",
                                 "der %1. Name der Namensdatei beginnt mit einem Zeichen von "
                                 "mehr als %2 Bytes")
                                 .arg(i + 1)
                                 .arg(cli::kMaxNameBytes));
        // A capped name differs from the one read only when it was shortened, so this note fires
        // only on a real cut.
        if (*name != list.names[i])
            note(QCoreApplication::translate(
                     "numerilo-aufgabenblatt",
                     "der %1. Name ist länger, als ein Blatt zeigen kann; er wird nach %2 Bytes "
                     "gekürzt")
                     .arg(i + 1)
                     .arg(name->size()));
        // The warning checks the capped name, the text that will actually be printed.
        warnAboutMissingGlyphs(*name);
        sheets.names.push_back(*name);
    }
    if (options.seed) {
        sheets.seed = *options.seed;
    } else {
        // A short seed, easy to type again for the matching solution pages.
        sheets.seed = std::random_device{}() % 1000000;
        note(QCoreApplication::translate(
                 "numerilo-aufgabenblatt",
                 "Startwert %1 (mit --seed %1 entstehen dieselben Blätter wieder, "
                 "mit --loesung die passenden Lösungsblätter)")
                 .arg(static_cast<unsigned long long>(sheets.seed)));
    }
    // The class set takes every task setting from the options, not from the Series that main
    // prepared.
    sheets.taskType = options.taskType;
    sheets.timesNumber = options.timesNumber;
    sheets.rangeFrom = options.rangeFrom;
    sheets.rangeTo = options.rangeTo;
    sheets.timesNumbers = options.timesNumbers;
    sheets.solvedCount = solved;
    sheets.solutionSheet = parser.isSet("loesung");

    // "Blatt 12 von 25", rewritten in place; only for a person watching a terminal.
    const bool showProgress = int(sheets.names.size()) > kQuietPages && isatty(STDERR_FILENO);
    auto progress = [showProgress](int done, int total) {
        if (!showProgress)
            return;
        // The leading carriage return moves back to the start of the line, so each count
        // overwrites the last one.
        std::fprintf(stderr, "\r%s",
                     QCoreApplication::translate("numerilo-aufgabenblatt", "Blatt %1 von %2")
                         .arg(done)
                         .arg(total)
                         .toUtf8()
                         .constData());
        // After the last page a newline ends the progress line, so any later message starts on a
        // fresh line.
        if (done == total)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    };

    // All pages are first recorded with Qt's text measure. drawClassSheets reports progress as it
    // lays them out, and the recording is written as one PDF only afterwards.
    RecordingCanvas document(qtTextMeasure());
    drawClassSheets(sheets, document, progress);
    QString error;
    // On failure, writeDocumentPdf fills error and the tool exits through cli::fail with that
    // text.
    if (!writeDocumentPdf(document, output, error))
        return cli::fail(error);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but no screen: paint offscreen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is held in an optional so it can be built inside the block while the quiet
    // guard exists. The guard ends at the closing brace, but the application lives on until main
    // returns.
    std::optional<QGuiApplication> app;
    {
        const cli::QuietAboutRuntimeFolder quiet;
        app.emplace(argc, argv);
    }
    // startTool runs after the application exists, and its value, if any, is the exit code.
    if (const auto refused = cli::startTool("numerilo-aufgabenblatt", argc, argv))
        return *refused;

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "numerilo-aufgabenblatt",
        "Schreibt das Aufgabenblatt einer neuen Serie von 40 Aufgaben als PDF-Datei."));
    parser.addHelpOption();
    parser.addVersionOption();
    cli::addTaskOptions(parser);
    parser.addOption(
        {"name",
         QCoreApplication::translate("numerilo-aufgabenblatt",
                                     "Name des Kindes auf dem Blatt (sonst eine Schreiblinie)."),
         "NAME"});
    parser.addOption({cli::optionNames("namen"),
                      QCoreApplication::translate(
                          "numerilo-aufgabenblatt",
                          "Ein Blatt je Kind einer Klasse, jedes mit eigenen Aufgaben: Textdatei "
                          "(UTF-8) mit einem Namen je Zeile, höchstens 100."),
                      QCoreApplication::translate("numerilo-aufgabenblatt", "DATEI")});
    parser.addOption(
        {cli::optionNames("loesung"),
         QCoreApplication::translate("numerilo-aufgabenblatt",
                                     "Lösungsblatt: alle Ergebnisse stehen auf dem Blatt.")});
    parser.addOption({"geloest",
                      QCoreApplication::translate(
                          "numerilo-aufgabenblatt",
                          "Die ersten K Aufgaben gelten als am Computer gelöst (0 bis 40)."),
                      "K", "0"});
    parser.addOption(
        {{"o", "output"},
         QCoreApplication::translate(
             "numerilo-aufgabenblatt",
             "Die PDF-Datei, die geschrieben wird (Pflicht; - für die Standardausgabe)."),
         QCoreApplication::translate("numerilo-aufgabenblatt", "DATEI")});
    // Options are only defined up to here. A value means help, version or a parse problem already
    // ended the run.
    if (const auto done = cli::parseArguments(parser, cli::arguments(argc, argv)))
        return *done;

    QString error;
    const auto options = cli::readTaskOptions(parser, error);
    if (!options)
        return cli::fail(error);
    // -o is required in both modes; "-" is accepted here and passed on as the output name.
    const QString output = parser.value("output");
    if (output.isEmpty())
        return cli::fail(QCoreApplication::translate("numerilo-aufgabenblatt",
                                                     "die Ausgabedatei fehlt (-o DATEI.pdf)"));
    // The two options are rejected together before any work, so a class set never silently drops
    // --name.
    if (parser.isSet("name") && parser.isSet("namen"))
        return cli::fail(QCoreApplication::translate("numerilo-aufgabenblatt",
                                                     "--name und --namen schließen einander aus"));

    // The Series is seeded from --seed when it is given, so the same options rebuild the same
    // sheet.
    auto series =
        options->seed ? std::make_unique<Series>(*options->seed) : std::make_unique<Series>();
    Generator& generator = series->generator();
    generator.setTaskType(options->taskType);
    generator.setTimesTable(options->timesNumber, options->rangeFrom, options->rangeTo);
    generator.setTimesNumbers(options->timesNumbers);
    // The range is 0 to Series::kTaskCount. It is checked before the branch, so both the single
    // sheet and the class set get a validated count.
    const auto solved = cli::parseNumber(parser.value("geloest"), 0, Series::kTaskCount);
    if (!solved)
        return cli::fail(QCoreApplication::translate(
                             "numerilo-aufgabenblatt",
                             "--geloest erwartet eine ganze Zahl von 0 bis %1, nicht \"%2\"")
                             .arg(Series::kTaskCount)
                             .arg(parser.value("geloest")));
    if (parser.isSet("namen"))
        return writeClassSet(parser, *options, int(*solved), output);

    // The series is filled only on the single-sheet path. The solved count and the solution flag
    // decide what the sheet shows.
    fillWorksheet(*series, int(*solved), parser.isSet("loesung"));

    RecordingCanvas document(qtTextMeasure());
    // An unset --name gives an empty string here, and an empty name is passed on as it is.
    const auto name = cli::capName(parser.value("name").toStdString());
    if (!name)
        return cli::fail(
            QCoreApplication::translate("numerilo-aufgabenblatt",
                                        "--name beginnt mit einem Zeichen von mehr als %1 Bytes")
                .arg(cli::kMaxNameBytes));
    warnAboutMissingGlyphs(*name);
    // The lambda captures name by reference. That is only sound because name outlives
    // renderDocument and the PDF write below.
    WorksheetLayout sheet(*series, document, [&] { return *name; });
    sheet.renderDocument(std::string(kWorksheetDocument));
    if (!writeDocumentPdf(document, output, error))
        return cli::fail(error);
    return 0;
}
