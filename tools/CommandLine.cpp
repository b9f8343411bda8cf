/*
 * Shared command-line handling of the tools. AddTaskOptions registers the task options,
 * ParseArguments runs the parser and settles the cases that end the program at once, and
 * ReadTaskOptions turns the parsed values into a TaskOptions, in that order; reading expects a
 * parser that has already parsed. The bounded numbers go through ParseNumber. Errors become
 * messages that Fail prints with the program's name, giving exit status 2.
 */
#include "tools/CommandLine.h"

#include "tasks/bkAufgaben.h"

#include <QCoreApplication>

#include <charconv>
#include <cstdio>

namespace numerilo::tools {

void AddTaskOptions(QCommandLineParser& parser) {
    // --type has a default caption, so value("type") always yields a caption even when the option
    // is absent; the caption is built from its data and size.
    parser.addOption({"type", "Aufgabenart (genau wie im Katalog, siehe --list).", "CAPTION",
                      QString::fromUtf8(CaptionKleinesEinmaleins.data(),
                                        qsizetype(CaptionKleinesEinmaleins.size()))});
    parser.addOption({"zahl", "Einmaleins einer Zahl: die Zahl (1 bis 20).", "Z"});
    parser.addOption({"von", "Einmaleins einer Zahl: kleinster Faktor (1 bis 20).", "A"});
    parser.addOption({"bis", "Einmaleins einer Zahl: größter Faktor (5 bis 30).", "B"});
    parser.addOption({"seed", "Startwert des Zufallsgenerators (sonst zufällig).", "S"});
    // A flag without a value; ParseArguments handles it.
    parser.addOption({"list", "Gibt den Katalog der Aufgabenarten aus."});
}

// A value means the program is done and should exit with it; nullopt means go on to
// ReadTaskOptions. showHelp and showVersion end the process themselves.
std::optional<int> ParseArguments(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments))
        return Fail(parser.errorText());
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (parser.isSet("version"))
        parser.showVersion();
    // Stray words are rejected; only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return Fail(
            QString("unerwartetes Argument \"%1\"").arg(parser.positionalArguments().first()));
    if (parser.isSet("list")) {
        for (const auto& group : Catalogue()) {
            // The precision in %.* prints exactly size characters, so the print needs no
            // terminating zero.
            std::printf("%.*s\n", int(group.Caption.size()), group.Caption.data());
            for (auto type : group.Types)
                std::printf("  %.*s\n", int(type.size()), type.data());
        }
        return 0;
    }
    return std::nullopt;
}

std::optional<long long> ParseNumber(const QString& text, long long min, long long max) {
    const QByteArray bytes = text.toUtf8();
    long long value = 0;
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // Decimal only: from_chars takes no leading space or '+', end != last rejects trailing text
    // such as "12a", and a number too big for long long sets ec. Example: "-3" with min 0 parses
    // to -3 and is then refused by the bound.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || bytes.isEmpty() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<TaskOptions> ReadTaskOptions(const QCommandLineParser& parser, QString& error) {
    TaskOptions options;
    // Always has a value: the default caption when --type is absent.
    options.TaskType = parser.value("type").toStdString();
    const bool oneNumberType = options.TaskType == CaptionEinmaleinsEinerZahl;
    const bool rangeGiven = parser.isSet("zahl") || parser.isSet("von") || parser.isSet("bis");

    // A range option with no explicit --type skips this check, because the range turns the type
    // into a times table below; an unknown explicit --type together with a range gets the range
    // error next instead.
    if (!oneNumberType && !IsCatalogueType(options.TaskType) && !rangeGiven) {
        error = QString("unbekannte Aufgabenart \"%1\" (siehe --list)").arg(parser.value("type"));
        return std::nullopt;
    }
    // Only an explicit --type conflicts, even the default caption given by hand; the default
    // caption with --zahl alone is replaced below.
    if (rangeGiven && parser.isSet("type") && !oneNumberType) {
        error = QString("--zahl, --von und --bis gehören zur Aufgabenart \"%1\"")
                    .arg(QString::fromUtf8(CaptionEinmaleinsEinerZahl.data(),
                                           qsizetype(CaptionEinmaleinsEinerZahl.size())));
        return std::nullopt;
    }
    if (oneNumberType || rangeGiven) {
        // The start values of the number-range dialog, where an option is not given.
        struct Field {
            const char* name;
            long long min, max;
            int fallback;
            int* target;
        };
        const Field fields[] = {{"zahl", 1, 20, 9, &options.TimesNumber},
                                {"von", 1, 20, 1, &options.RangeFrom},
                                {"bis", 5, 30, 10, &options.RangeTo}};
        // Each target starts at its fallback, so an absent option leaves 9, 1 or 10 in place of
        // the struct's own defaults.
        for (const Field& field : fields) {
            *field.target = field.fallback;
            if (!parser.isSet(field.name))
                continue;
            const auto value = ParseNumber(parser.value(field.name), field.min, field.max);
            if (!value) {
                error = QString("--%1 erwartet eine ganze Zahl von %2 bis %3, nicht \"%4\"")
                            .arg(field.name)
                            .arg(field.min)
                            .arg(field.max)
                            .arg(parser.value(field.name));
                return std::nullopt;
            }
            *field.target = int(*value);
        }
        // Checked after all three fields, fallbacks included: --von 12 alone meets bis 10 and
        // fails.
        if (options.RangeFrom >= options.RangeTo) {
            error = "--von muss kleiner sein als --bis";
            return std::nullopt;
        }
        // The plain one-number caption becomes the caption of the concrete table, e.g. 9 from 1 to
        // 10 when no range option is given.
        options.TaskType =
            TimesTableCaption(options.TimesNumber, options.RangeFrom, options.RangeTo);
    }
    if (parser.isSet("seed")) {
        const QByteArray bytes = parser.value("seed").toUtf8();
        std::uint64_t seed = 0;
        // Unsigned from_chars rejects a minus sign and values beyond 2^64 − 1; 0 is a valid seed.
        // Without --seed, Seed stays empty.
        const auto [end, ec] =
            std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), seed);
        if (bytes.isEmpty() || ec != std::errc() || end != bytes.constData() + bytes.size()) {
            error = QString("--seed erwartet eine nicht negative ganze Zahl, nicht \"%1\"")
                        .arg(parser.value("seed"));
            return std::nullopt;
        }
        options.Seed = seed;
    }
    return options;
}

// Status 2 is returned from main for every user error, by ParseArguments and the tools alike.
int Fail(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 message.toUtf8().constData());
    return 2;
}

} // namespace numerilo::tools
