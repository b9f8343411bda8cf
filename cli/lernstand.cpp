// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-lernstand: reads a child's learning record (read-only, also while the program runs)
// and prints a short summary per task type, or with --csv every recorded task.

#include "cli/CommandLine.h"
#include "common/PluralText.h"
#include "desktop/FileWrite.h"
#include "record/RecordReader.h"
#include "record/RecordSchema.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace numerilo;

namespace {

constexpr const char* kCsvHeader =
    "zeit,aufgabenart,position,operand1,zeichen,operand2,ergebnis,"
    "versuche,eingaben,geloest,lerne_jetzt,hilfsmittel,millisekunden";

// A field of the table, quoted when it holds a comma, a quote or a line break.
void appendField(std::string& line, const std::string& text) {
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
        out += ',' + std::to_string(t.position) + ',' + std::to_string(t.operand1) + ',' + t.sign +
               ',' + std::to_string(t.operand2) + ',' + std::to_string(t.result) + ',' +
               std::to_string(t.tries) + ',' + entries + ',' + (t.solved ? "1" : "0") + ',' +
               (t.learnNow ? "1" : "0") + ',' + std::string(aidName(t.aid)) + ',' +
               std::to_string(t.milliseconds) + '\n';
    });
    return out;
}

// "3,2 s"
std::string secondsText(std::int64_t ms) {
    const std::int64_t tenths = (ms + 50) / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " s";
}

std::string summaryOf(const RecordReader& reader, bool& ok) {
    std::vector<TypeFigures> types;
    ok = reader.typeFigures(types);
    if (types.empty())
        return "Noch keine Aufgaben aufgezeichnet.\n";
    std::string out;
    for (const TypeFigures& type : types) {
        const int percent =
            type.tasks > 0 ? (200 * type.rightFirstTry + type.tasks) / (2 * type.tasks) : 0;
        out += type.taskType + ": " + pluralText(type.series, "Serie", "Serien") + ", " +
               pluralText(type.tasks, "Aufgabe", "Aufgaben") + ", " + std::to_string(percent) +
               " % beim ersten Versuch richtig, Zeit im Median " + secondsText(type.medianMs) +
               "\n";
    }
    std::vector<HardTask> hard;
    if (reader.hardTasks(-1, hard) && !hard.empty())
        out += "Schwere Aufgaben: " + std::to_string(hard.size()) + "\n";
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (const auto refused = cli::startTool("numerilo-lernstand", argc, argv))
        return *refused;

    const std::string home = defaultRecordPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString("Zeigt den Lernstand eines Kindes: ohne Optionen eine kurze Übersicht je "
                "Aufgabenart (Serien, Aufgaben, Anteil beim ersten Versuch richtig, Zeit im "
                "Median), mit --csv jede aufgezeichnete Aufgabe als Zeile.\n"
                "Der Lernstand liegt in %1; das Programm schreibt ihn, dieses Werkzeug liest ihn "
                "nur, auch während das Programm läuft.")
            .arg(home.empty() ? QString("$XDG_DATA_HOME/numerilo/lernstand.sqlite")
                              : QString::fromStdString(home)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"csv", QString("Jede Aufgabe als Zeile (UTF-8, durch Kommas getrennt), mit "
                                     "der Kopfzeile ") +
                                 kCsvHeader + "."});
    parser.addOption(
        {"datei", "Liest diesen Lernstand statt des eigenen (etwa eine Kopie).", "DATEI"});
    parser.addOption({{"o", "output"},
                      "Schreibt in diese Datei statt auf die Standardausgabe (- für die "
                      "Standardausgabe).",
                      "DATEI"});
    if (const auto done = cli::parseArguments(parser, app.arguments()))
        return *done;

    const QString path =
        parser.isSet("datei") ? parser.value("datei") : QString::fromStdString(home);
    if (path.isEmpty())
        return cli::fail("kein Lernstand: weder XDG_DATA_HOME noch HOME ist gesetzt");
    RecordReader reader;
    if (const auto refusal = reader.open(QFile::encodeName(path).toStdString())) {
        switch (*refusal) {
        case RecordReader::Refusal::Missing:
            return cli::fail(QString("kein Lernstand unter \"%1\": die Datei fehlt").arg(path));
        case RecordReader::Refusal::NotARecord:
            return cli::fail(QString("\"%1\" ist kein Lernstand").arg(path));
        case RecordReader::Refusal::Newer:
            return cli::fail(QString("\"%1\" stammt von einer neueren Programmversion (Lernstand "
                                     "Version %2, dieses Werkzeug kennt bis %3)")
                                 .arg(path)
                                 .arg(reader.version())
                                 .arg(kRecordSchemaVersion));
        case RecordReader::Refusal::Unreadable:
            return cli::fail(QString("\"%1\" kann nicht gelesen werden: %2")
                                 .arg(path, QString::fromStdString(reader.lastError())));
        }
    }
    bool ok = false;
    const std::string text = parser.isSet("csv") ? csvOf(reader, ok) : summaryOf(reader, ok);
    if (!ok)
        return cli::fail(QString("\"%1\" kann nicht gelesen werden: %2")
                             .arg(path, QString::fromStdString(reader.lastError())));
    const QString output = parser.isSet("output") ? parser.value("output") : QString("-");
    return cli::writeOutput(output, text);
}
