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
    QCoreApplication::setApplicationName("numerilo-aufgaben");
    QCoreApplication::setApplicationVersion(NUMERILO_VERSION);
    tools::loadGermanQtTexts();
    if (const auto refused = tools::startTool(argc, argv))
        return *refused;

    QCommandLineParser parser;
    parser.setApplicationDescription("Gibt Rechenaufgaben aus, eine Aufgabe je Zeile.");
    parser.addHelpOption();
    parser.addVersionOption();
    tools::addTaskOptions(parser);
    parser.addOption({"count", "Anzahl der Aufgaben (Vorgabe 40).", "N", "40"});
    if (const auto done = tools::parseArguments(parser, app.arguments()))
        return *done;

    QString error;
    const auto options = tools::readTaskOptions(parser, error);
    if (!options)
        return tools::fail(error);
    const auto count = tools::parseNumber(parser.value("count"), 0, 1000000);
    if (!count)
        return tools::fail(
            QString("--count erwartet eine ganze Zahl von 0 bis 1000000, nicht \"%1\"")
                .arg(parser.value("count")));

    auto generator =
        options->seed ? std::make_unique<Generator>(*options->seed) : std::make_unique<Generator>();
    generator->setTaskType(options->taskType);
    generator->setTimesTable(options->timesNumber, options->rangeFrom, options->rangeTo);
    generator->setTimesNumbers(options->timesNumbers);
    for (long long i = 0; i < *count; ++i)
        std::printf("%s\n", generator->next().text().c_str());
    return 0;
}
