#pragma once
// Shared option handling of the command-line tools: choosing a task type (also the times table
// of one number) and a seed, as the series does in the program.

#include <QCommandLineParser>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace numerilo::tools {

struct TaskOptions {
    std::string TaskType;
    int TimesNumber = 0;
    int RangeFrom = 1;
    int RangeTo = 10;
    std::optional<std::uint64_t> Seed;
};

// Adds --type, --zahl, --von, --bis and --seed to the parser.
void AddTaskOptions(QCommandLineParser& parser);

// Reads the options added by AddTaskOptions. On a bad value returns nothing and sets error to a
// message for the user.
std::optional<TaskOptions> ReadTaskOptions(const QCommandLineParser& parser, QString& error);

// Reads a whole decimal number within [min, max]; nothing for anything else.
std::optional<long long> ParseNumber(const QString& text, long long min, long long max);

// Prints "numerilo-...: message" on stderr and returns exit status 2.
int Fail(const QString& message);

} // namespace numerilo::tools
