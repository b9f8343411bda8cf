// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-aufgaben: prints generated tasks, one task text per line, e.g. "7 • 8 = 56".

#include "cli/CommandLine.h"
#include "tasks/Generator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace numerilo;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // A value from startTool ends the program with that exit code before any option is defined or
    // parsed.
    if (const auto refused = cli::startTool("numerilo-aufgaben", argc, argv))
        return *refused;

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "numerilo-aufgaben", "Gibt Rechenaufgaben aus, eine Aufgabe je Zeile."));
    parser.addHelpOption();
    parser.addVersionOption();
    cli::addTaskOptions(parser);
    parser.addOption(
        {"count",
         QCoreApplication::translate("numerilo-aufgaben", "Anzahl der Aufgaben (Vorgabe 40)."), "N",
         "40"});
    // A value here means the run is over with that exit code. No value means the options are good
    // and work goes on.
    if (const auto done = cli::parseArguments(parser, cli::arguments(argc, argv)))
        return *done;

    QString error;
    const auto options = cli::readTaskOptions(parser, error);
    if (!options)
        return cli::fail(error);
    // The allowed range is 0 to 1000000 inclusive. A count of 0 is accepted and prints nothing.
    const auto count = cli::parseNumber(parser.value("count"), 0, 1000000);
    if (!count)
        return cli::fail(QCoreApplication::translate(
                             "numerilo-aufgaben",
                             "--count erwartet eine ganze Zahl von 0 bis 1000000, nicht \"%1\"")
                             .arg(parser.value("count")));

    // The generator is seeded only when the options carry a seed; otherwise it is
    // default-constructed.
    auto generator =
        options->seed ? std::make_unique<Generator>(*options->seed) : std::make_unique<Generator>();
    // The task type and both table settings are applied before the first call to next(), so every
    // printed task follows them.
    generator->setTaskType(options->taskType);
    generator->setTimesTable(options->timesNumber, options->rangeFrom, options->rangeTo);
    generator->setTimesNumbers(options->timesNumbers);
    // Stops at the first failed write (a reader that went away); the exit reports it.
    for (long long i = 0; i < *count && std::ferror(stdout) == 0; ++i)
        std::printf("%s\n", generator->next().text().c_str());
    return 0;
}
