// numerilo-aufgaben: prints generated tasks, one task text per line, e.g. "7 • 8 = 56".

#include "tasks/bkAufgaben.h"
#include "tools/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace numerilo;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("numerilo-aufgaben");
    QCoreApplication::setApplicationVersion(NUMERILO_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription("Gibt Rechenaufgaben aus, eine Aufgabe je Zeile.");
    parser.addHelpOption();
    parser.addVersionOption();
    tools::AddTaskOptions(parser);
    parser.addOption({"count", "Anzahl der Aufgaben (Vorgabe 40).", "N", "40"});
    // Help and version exit inside; --list gives 0 and a parse error 2, both returned here as the
    // exit status.
    if (const auto done = tools::ParseArguments(parser, app.arguments()))
        return *done;

    QString error;
    const auto options = tools::ReadTaskOptions(parser, error);
    if (!options)
        return tools::Fail(error);
    // 0 is allowed and prints nothing; without --count the default "40" is parsed.
    const auto count = tools::ParseNumber(parser.value("count"), 0, 1000000);
    if (!count)
        return tools::Fail(
            QString("--count erwartet eine ganze Zahl von 0 bis 1000000, nicht \"%1\"")
                .arg(parser.value("count")));

    // A given seed makes the output repeatable; otherwise the default constructor is used.
    auto set =
        options->Seed ? std::make_unique<TAufgaben>(*options->Seed) : std::make_unique<TAufgaben>();
    set->TaskType = options->TaskType;
    set->TimesNumber = options->TimesNumber;
    set->RangeFrom = options->RangeFrom;
    set->RangeTo = options->RangeTo;
    // Each GenerateTask replaces TaskText, so it is printed at once, one line per task.
    for (long long i = 0; i < *count; ++i) {
        set->GenerateTask();
        std::printf("%s\n", set->TaskText.c_str());
    }
    return 0;
}
