// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-lernstand: reads a child's learning record (read-only, also while the program runs)
// and prints a short summary per task type, with --csv every recorded task, with --pdf the
// printed report; with --klasse the records of a whole class: a row per child (--csv), or an
// overview page followed by every child's report (--pdf).

#include "cli/CommandLine.h"
#include "desktop/FileWrite.h"
#include "print/QtPageCanvas.h"
#include "print/RecordingCanvas.h"
#include "print/WorksheetLayout.h"
#include "record/LearningReport.h"
#include "record/LearningTexts.h"
#include "record/RecordReader.h"
#include "record/RecordSchema.h"
#include "tasks/TaskTypes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

using namespace numerilo;

namespace {

// The context of the tool's texts in the translations.
class LernstandTool {
    Q_DECLARE_TR_FUNCTIONS(LernstandTool)
};

// There are 13 columns, in the same order in which csvOf appends each row's fields.
constexpr const char* kCsvHeader =
    "zeit,aufgabenart,position,operand1,zeichen,operand2,ergebnis,"
    "versuche,eingaben,geloest,lerne_jetzt,hilfsmittel,millisekunden";

// A field of the table, quoted when it holds a comma, a quote or a line break.
void appendField(std::string& line, const std::string& text) {
    // A field with a comma, quote, CR or LF is wrapped in quotes and its quotes are doubled. For
    // example, a"b becomes "a""b", and "1,5" becomes "1,5" in quotes.
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// ok carries forEachTask's result. Rows appended before a failure stay in out, so callers must
// check ok before using the text.
std::string csvOf(const RecordReader& reader, bool& ok) {
    std::string out = std::string(kCsvHeader) + "\n";
    ok = reader.forEachTask([&out](const RecordedTask& row) {
        const TaskRecord& t = row.task;
        out += localTimeText(t.endedMs);
        out += ',';
        appendField(out, row.seriesType);
        std::string entries;
        for (const int entry : t.wrongEntries)
            entries += (entries.empty() ? "" : ";") + std::to_string(entry);
        // Only the series type goes through appendField. The other fields are numbers, the sign
        // and the aid name, and are written as they are.
        out += ',' + std::to_string(t.position) + ',' + std::to_string(t.operand1) + ',' + t.sign +
               ',' + std::to_string(t.operand2) + ',' + std::to_string(t.result) + ',' +
               std::to_string(t.tries) + ',' + entries + ',' + (t.solved ? "1" : "0") + ',' +
               (t.learnNow ? "1" : "0") + ',' + std::string(aidName(t.aid)) + ',' +
               std::to_string(t.milliseconds) + '\n';
    });
    return out;
}

// ok comes from typeFigures alone. If that call fails and leaves types empty, the "no tasks" text
// is still returned, and the caller rejects it through ok.
std::string summaryOf(const RecordReader& reader, bool& ok) {
    std::vector<TypeFigures> types;
    ok = reader.typeFigures(types);
    if (types.empty())
        return (LernstandTool::tr("Noch keine Aufgaben aufgezeichnet.") + "\n").toStdString();
    QString out;
    for (const TypeFigures& type : types)
        out += LernstandTool::tr("%1: %2, %3, %4 beim ersten Versuch richtig, Zeit im Median %5")
                   .arg(QString::fromStdString(shownCaption(type.taskType)),
                        seriesCountText(type.series), tasksCountText(type.tasks),
                        percentText(type.rightFirstTry, type.tasks), secondsText(type.medianMs)) +
               "\n";
    std::vector<HardTask> hard;
    // The count of hard tasks is added only when hardTasks succeeds and finds at least one. Its
    // failure does not change ok.
    if (reader.hardTasks(-1, hard) && !hard.empty())
        out += LernstandTool::tr("Schwere Aufgaben: %1").arg(hard.size()) + "\n";
    return out.toStdString();
}

} // namespace

// Why a record was refused, for the user.
QString refusalText(RecordReader::Refusal refusal, const QString& path,
                    const RecordReader& reader) {
    // Unreadable, and any value not named here, falls through to the general message, which uses
    // the reader's lastError.
    switch (refusal) {
    case RecordReader::Refusal::Missing:
        return LernstandTool::tr("kein Lernstand unter \"%1\": die Datei fehlt").arg(path);
    case RecordReader::Refusal::NotARecord:
        return LernstandTool::tr("\"%1\" ist kein Lernstand").arg(path);
    case RecordReader::Refusal::Newer:
        return LernstandTool::tr(
                   "\"%1\" stammt von einer neueren Programmversion (Lernstand Version %2, "
                   "dieses Werkzeug kennt bis %3)")
            .arg(path)
            .arg(reader.version())
            .arg(kRecordSchemaVersion);
    case RecordReader::Refusal::Unreadable:
        break;
    }
    return LernstandTool::tr("\"%1\" kann nicht gelesen werden: %2")
        .arg(path, QString::fromStdString(reader.lastError()));
}

// One child of a class: the name and the overview.
struct Child {
    std::string name;
    // The overview is filled by RecordReader::overview. A Child is kept only when that call
    // succeeds.
    LearningOverview overview;
};

// The stores of a class: each --datei, a folder standing for its *.sqlite files. Every store that
// cannot be read is named in problems; the others are read all the same.
std::vector<Child> readClass(const QStringList& paths, QStringList& problems) {
    // Folders are expanded first into their record files, so the loop below sees only file paths,
    // in the order given.
    QStringList files;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) {
            const QDir folder(path);
            // Only readable regular files are taken, hidden ones included. They are sorted by name
            // ignoring case, so anna.sqlite comes before Ben.sqlite.
            const QStringList names =
                folder.entryList({"*.sqlite"}, QDir::Files | QDir::Readable | QDir::Hidden,
                                 QDir::Name | QDir::IgnoreCase);
            // An empty folder is reported as a problem; one with files adds them all.
            if (names.isEmpty())
                problems << LernstandTool::tr("im Ordner \"%1\" liegt kein Lernstand (*.sqlite)")
                                .arg(path);
            for (const QString& name : names)
                files << folder.filePath(name);
        } else {
            // A path that is not a folder is passed on unchecked. A missing file shows up later as
            // open's refusal.
            files << path;
        }
    }
    std::vector<Child> children;
    for (const QString& file : files) {
        RecordReader reader;
        // open returns a refusal on failure and nothing on success. A refused file is named in
        // problems and skipped.
        if (const auto refusal = reader.open(QFile::encodeName(file).toStdString())) {
            problems << refusalText(*refusal, file, reader);
            continue;
        }
        Child child;
        // The name of the account that recorded it; the file's name for a record that names none.
        child.name = reader.owner().shownName();
        if (child.name.empty()) {
            QString name = QFileInfo(file).fileName();
            // The suffix is removed by its seven characters, so mia.sqlite becomes mia. The test
            // is case-sensitive, so MIA.SQLITE keeps its ending.
            if (name.endsWith(".sqlite"))
                name.chop(7);
            child.name = name.toStdString();
        }
        // A record that opens but whose overview cannot be read is also a problem, and that child
        // is left out.
        if (!reader.overview(child.overview)) {
            problems << LernstandTool::tr("\"%1\" kann nicht gelesen werden: %2")
                            .arg(file, QString::fromStdString(reader.lastError()));
            continue;
        }
        children.push_back(std::move(child));
    }
    return children;
}

// A line per child, for a look on the terminal.
std::string classSummaryOf(const std::vector<Child>& children) {
    std::string out;
    for (const Child& child : children) {
        const LearningOverview& o = child.overview;
        // hardestType may return null; the line then ends without the hardest task type.
        const TypeFigures* hardest = o.hardestType();
        QString line = QString::fromStdString(child.name) + ": " + summaryText(o);
        if (hardest)
            line += LernstandTool::tr(", am schwersten: %1")
                        .arg(QString::fromStdString(shownCaption(hardest->taskType)));
        // The hardest facts are added only when the overview lists any.
        if (!o.hardest.empty())
            line += LernstandTool::tr(" (%1)").arg(QString::fromStdString(hardestFactsText(o, 3)));
        out += line.toStdString() + "\n";
    }
    return out;
}

// There are six columns, in the order that classCsvOf writes for each child.
constexpr const char* kClassCsvHeader =
    "name,serien,aufgaben,sofort_richtig_prozent,schwerste_aufgabenart,schwerste_aufgaben";

std::string classCsvOf(const std::vector<Child>& children) {
    std::string out = std::string(kClassCsvHeader) + "\n";
    for (const Child& child : children) {
        const LearningOverview& o = child.overview;
        appendField(out, child.name);
        out += ',' + std::to_string(o.series) + ',' + std::to_string(o.tasks) + ',' +
               std::to_string(percentOf(o.rightFirstTry, o.tasks)) + ',';
        const TypeFigures* hardest = o.hardestType();
        // With no hardest type this writes an empty field, so every row keeps all six columns.
        appendField(out, hardest ? hardest->taskType : std::string());
        out += ',';
        appendField(out, hardestFactsText(o, 3));
        out += '\n';
    }
    return out;
}

int main(int argc, char* argv[]) {
    // The PDF needs fonts, and so a GUI application, but no screen; the other outputs need
    // neither and start faster without.
    bool pdf = false;
    // argv is scanned before any parser exists because the kind of application must be chosen
    // first. Only an argument exactly equal to "--pdf" counts.
    for (int i = 1; i < argc; ++i)
        pdf = pdf || std::strcmp(argv[i], "--pdf") == 0;
    if (pdf && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both kinds are held through the QCoreApplication base, so the code below works the same
    // either way.
    const std::unique_ptr<QCoreApplication> app =
        pdf ? std::make_unique<QGuiApplication>(argc, argv)
            : std::make_unique<QCoreApplication>(argc, argv);
    if (const auto refused = cli::startTool("numerilo-lernstand", argc, argv))
        return *refused;

    // The default record path is derived from the two environment variables. An empty result is
    // caught later, when no --datei is given.
    const std::string home = defaultRecordPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        LernstandTool::tr(
            "Zeigt den Lernstand eines Kindes: ohne Optionen eine kurze Übersicht je "
            "Aufgabenart (Serien, Aufgaben, Anteil beim ersten Versuch richtig, Zeit im "
            "Median), mit --csv jede aufgezeichnete Aufgabe als Zeile, mit --pdf den "
            "Lernstand als A4-Seite.\n"
            "Mit --klasse die Lernstände einer Klasse (jede --datei, ein Ordner für seine "
            "*.sqlite-Dateien): mit --pdf eine Übersicht mit einer Zeile je Kind, dann die "
            "Seite jedes Kindes; mit --csv die Zeilen der Übersicht.\n"
            "Der Lernstand liegt in %1; das Programm schreibt ihn, dieses Werkzeug liest ihn "
            "nur, auch während das Programm läuft.")
            .arg(home.empty() ? LernstandTool::tr("$XDG_DATA_HOME/numerilo/lernstand.sqlite")
                              : QString::fromStdString(home)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"csv", LernstandTool::tr(
                                 "Jede Aufgabe als Zeile (UTF-8, durch Kommas getrennt), mit der "
                                 "Kopfzeile %1; mit --klasse eine Zeile je Kind, mit der Kopfzeile "
                                 "%2.")
                                 .arg(kCsvHeader, kClassCsvHeader)});
    parser.addOption(
        {"pdf", LernstandTool::tr("Der Lernstand als A4-Seite im PDF-Format, wie das Programm ihn "
                                  "druckt (verlangt -o).")});
    parser.addOption(
        {cli::optionNames("klasse"),
         LernstandTool::tr("Die Lernstände einer Klasse: jede --datei ist ein Kind, ein "
                           "Ordner steht für alle *.sqlite-Dateien darin.")});
    parser.addOption(
        {cli::optionNames("datei"),
         LernstandTool::tr("Liest diesen Lernstand statt des eigenen (etwa eine Kopie); mit "
                           "--klasse mehrfach, auch ein Ordner."),
         LernstandTool::tr("DATEI")});
    parser.addOption({"name", LernstandTool::tr("Der Name des Kindes auf der Seite von --pdf."),
                      LernstandTool::tr("NAME")});
    parser.addOption(
        {{"o", "output"},
         LernstandTool::tr("Schreibt in diese Datei statt auf die Standardausgabe (- für die "
                           "Standardausgabe)."),
         LernstandTool::tr("DATEI")});
    if (const auto done = cli::parseArguments(parser, cli::arguments(argc, argv)))
        return *done;
    // Mode conflicts are checked before any record is opened.
    if (parser.isSet("csv") && pdf)
        return cli::fail(LernstandTool::tr("--csv und --pdf schließen einander aus"));
    // Without -o, the output is "-", meaning standard output for text. The PDF check below
    // requires -o, though "-o -" still passes.
    const QString output = parser.isSet("output") ? parser.value("output") : QStringLiteral("-");
    if (pdf && !parser.isSet("output"))
        return cli::fail(LernstandTool::tr("die Ausgabedatei fehlt (-o DATEI.pdf)"));
    // Today's date is formatted once and shared by every page of the report.
    const std::string date = formatDate(systemToday());

    if (parser.isSet("klasse")) {
        if (!parser.isSet("datei"))
            return cli::fail(
                LernstandTool::tr("--klasse braucht die Lernstände: --datei DATEI (mehrfach) "
                                  "oder --datei ORDNER"));
        QStringList problems;
        const std::vector<Child> children = readClass(parser.values("datei"), problems);
        // Reading is all or nothing. One unreadable store means nothing is written, and every
        // problem is listed on its own indented line.
        if (!problems.isEmpty())
            return cli::fail(
                LernstandTool::tr("nichts geschrieben, %1 nicht gelesen:\n  %2")
                    .arg(problems.size() == 1
                             ? LernstandTool::tr("ein Lernstand wurde")
                             : LernstandTool::tr("%1 Lernstände wurden").arg(problems.size()))
                    .arg(problems.join("\n  ")));
        if (pdf) {
            // rows holds pointers into children. children is const and is not changed while the
            // overview is drawn.
            std::vector<ClassChild> rows;
            for (const Child& child : children)
                rows.push_back({child.name, &child.overview});
            RecordingCanvas document(qtTextMeasure());
            drawClassOverview(rows, date, document);
            for (const Child& child : children) {
                // Each child's report starts on a new page after the overview, so the overview is
                // always the first page.
                document.newPage();
                drawLearningReport(child.overview, child.name, date, document);
            }
            QString error;
            if (!writeDocumentPdf(document, output, error))
                return cli::fail(error);
            return 0;
        }
        // Without --pdf, a class gives either the CSV rows or one summary line per child, both
        // through writeOutput.
        return cli::writeOutput(output, parser.isSet("csv") ? classCsvOf(children)
                                                            : classSummaryOf(children));
    }

    // Several --datei values only make sense for a class. A single record takes exactly one value
    // or the default path.
    if (parser.values("datei").size() > 1)
        return cli::fail(LernstandTool::tr("--datei mehrfach gibt es nur mit --klasse"));
    const QString path =
        parser.isSet("datei") ? parser.value("datei") : QString::fromStdString(home);
    // path is empty only when no --datei is given and no default path could be formed.
    if (path.isEmpty())
        return cli::fail(
            LernstandTool::tr("kein Lernstand: weder XDG_DATA_HOME noch HOME ist gesetzt"));
    RecordReader reader;
    if (const auto refusal = reader.open(QFile::encodeName(path).toStdString()))
        return cli::fail(refusalText(*refusal, path, reader));
    if (pdf) {
        LearningOverview overview;
        if (!reader.overview(overview))
            return cli::fail(LernstandTool::tr("\"%1\" kann nicht gelesen werden: %2")
                                 .arg(path, QString::fromStdString(reader.lastError())));
        RecordingCanvas document(qtTextMeasure());
        // Without --name, the name of the account that recorded it.
        const std::string name =
            parser.isSet("name") ? parser.value("name").toStdString() : reader.owner().shownName();
        drawLearningReport(overview, name, date, document);
        QString error;
        if (!writeDocumentPdf(document, output, error))
            return cli::fail(error);
        return 0;
    }
    bool ok = false;
    // The text is built in full before anything is written, so a read failure leaves the output
    // untouched.
    const std::string text = parser.isSet("csv") ? csvOf(reader, ok) : summaryOf(reader, ok);
    if (!ok)
        return cli::fail(LernstandTool::tr("\"%1\" kann nicht gelesen werden: %2")
                             .arg(path, QString::fromStdString(reader.lastError())));
    return cli::writeOutput(output, text);
}
