// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/TimesNumbers.h"
#include "desktop/FileWrite.h"
#include "tasks/TaskTypes.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>

namespace numerilo::cli {

namespace {

// The English names of the teachers' options, which stay German; each is also accepted for its
// German name.
constexpr std::pair<const char*, const char*> kEnglishOptionNames[] = {
    {"names", "namen"}, {"solution", "loesung"}, {"numbers", "zahlen"}, {"from", "von"},
    {"to", "bis"},      {"class", "klasse"},     {"file", "datei"},
};

// The German caption of a task type given in English (exactly as the English --list prints it);
// any other text as it is.
std::string germanCaption(const QString& given) {
    // A caption already in the German catalogue passes unchanged, so the English lookup below only
    // runs for other text.
    if (isCatalogueType(given.toStdString()))
        return given.toStdString();
    // Each task type's caption is compared through its English translation with the given text,
    // and the first match gives the German caption; e.g. the English text of the Kleines
    // Einmaleins caption becomes that German caption.
    for (const TaskType& type : taskTypes()) {
        const std::string caption(type.caption);
        if (englishTranslation("TaskType", caption.c_str()) == given)
            return caption;
    }
    // Text that matches neither is returned unchanged; readTaskOptions then calls it unknown
    // unless a range option is given.
    return given.toStdString();
}

} // namespace

// The German name always comes first; the loop adds only names that appear in kEnglishOptionNames.
QStringList optionNames(const char* german) {
    QStringList names{QString::fromLatin1(german)};
    // Under a German default locale only the German name is returned. Otherwise the matching
    // English name is appended, so optionNames("von") gives {"von", "from"}, while
    // optionNames("zahl") gives {"zahl"} in every language.
    if (QLocale().language() != QLocale::German)
        for (const auto& [english, name] : kEnglishOptionNames)
            if (std::string_view(name) == german)
                names.append(QString::fromLatin1(english));
    return names;
}

void addTaskOptions(QCommandLineParser& parser) {
    // The default value makes an omitted --type the Kleines Einmaleins in the user's language;
    // readTaskOptions turns it back into German with germanCaption.
    parser.addOption({"type",
                      QCoreApplication::translate(
                          "CommandLine", "Aufgabenart (genau wie im Katalog, siehe --list)."),
                      QCoreApplication::translate("CommandLine", "AUFGABENART"),
                      QString::fromStdString(shownCaption(kCaptionKleinesEinmaleins))});
    // --zahl has no entry in kEnglishOptionNames and so keeps one name in every language.
    parser.addOption(
        {"zahl",
         QCoreApplication::translate("CommandLine", "Einmaleins einer Zahl: die Zahl (1 bis 20)."),
         "Z"});
    parser.addOption(
        {optionNames("zahlen"),
         QCoreApplication::translate(
             "CommandLine", "Einmaleins mehrerer Zahlen, gemischt: die Zahlen mit Kommas getrennt, "
                            "z. B. 3,4,7 (je 1 bis 20, höchstens 10)."),
         "Z,Z,..."});
    parser.addOption({optionNames("von"),
                      QCoreApplication::translate(
                          "CommandLine", "Einmaleins einer Zahl: kleinster Faktor (1 bis 20)."),
                      "A"});
    parser.addOption({optionNames("bis"),
                      QCoreApplication::translate(
                          "CommandLine", "Einmaleins einer Zahl: größter Faktor (5 bis 30)."),
                      "B"});
    // --seed has no default, so TaskOptions::seed stays empty unless it is given.
    parser.addOption({"seed",
                      QCoreApplication::translate(
                          "CommandLine", "Startwert des Zufallsgenerators (sonst zufällig)."),
                      "S"});
    parser.addOption({"list", QCoreApplication::translate(
                                  "CommandLine", "Gibt den Katalog der Aufgabenarten aus.")});
}

void loadDesktopLanguage() {
    installLanguage(*QCoreApplication::instance(), desktopLanguage());
}

std::optional<int> parseArguments(QCommandLineParser& parser, const QStringList& arguments) {
    // A parse error, such as an unknown option or a missing value, ends the tool with exit status
    // 2 through fail.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // showHelp and showVersion exit the process themselves, so neither returns here.
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (parser.isSet("version"))
        parser.showVersion();
    // Only the first stray argument is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "unerwartetes Argument \"%1\"")
                        .arg(parser.positionalArguments().first()));
    // The catalogue is printed as each group's caption followed by its types indented by two
    // spaces, all shown in the user's language.
    if (parser.optionNames().contains("list")) {
        for (const auto& group : catalogue()) {
            std::printf("%s\n", shownCaption(group.caption).c_str());
            for (auto type : group.types)
                std::printf("  %s\n", shownCaption(type).c_str());
        }
        // --list ends the tool successfully before any task option is read.
        return 0;
    }
    return std::nullopt;
}

std::optional<long long> parseNumber(const QString& text, long long min, long long max) {
    const QByteArray bytes = text.toUtf8();
    long long value = 0;
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // std::from_chars accepts a leading minus but no plus sign or blanks, so "+7" and " 7" are
    // refused while "07" gives 7.
    const auto [end, ec] = std::from_chars(first, last, value);
    // end != last refuses trailing text such as "5x", and a number beyond long long fails through
    // ec; both give nothing, like an empty text or a value outside [min, max].
    if (ec != std::errc() || end != last || bytes.isEmpty() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<TaskOptions> readTaskOptions(const QCommandLineParser& parser, QString& error) {
    TaskOptions options;
    options.taskType = germanCaption(parser.value("type"));
    const bool oneNumberType = options.taskType == kCaptionEinmaleinsEinerZahl;
    const bool severalNumbers = parser.isSet("zahlen");
    // Any of the four number options selects the one-number times table, even without --type.
    const bool rangeGiven =
        parser.isSet("zahl") || severalNumbers || parser.isSet("von") || parser.isSet("bis");

    // The unknown-type error is skipped when a range option is given. With --type left out its
    // default is a catalogue caption, so "--zahl 7" alone goes on to the range handling.
    if (!oneNumberType && !isCatalogueType(options.taskType) && !rangeGiven) {
        error = QCoreApplication::translate("CommandLine",
                                            "unbekannte Aufgabenart \"%1\" (siehe --list)")
                    .arg(parser.value("type"));
        return std::nullopt;
    }
    if (severalNumbers && parser.isSet("zahl")) {
        error = QCoreApplication::translate("CommandLine",
                                            "--zahl und --zahlen schließen einander aus");
        return std::nullopt;
    }
    // Range options together with an explicitly given --type are refused unless that type is the
    // one-number times table.
    if (rangeGiven && parser.isSet("type") && !oneNumberType) {
        error =
            QCoreApplication::translate(
                "CommandLine", "--zahl, --zahlen, --von und --bis gehören zur Aufgabenart \"%1\"")
                .arg(QString::fromStdString(shownCaption(kCaptionEinmaleinsEinerZahl)));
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
        // Each field gets its fallback before its option is checked, so "--von 3" alone yields
        // timesNumber 9, rangeFrom 3 and rangeTo 10.
        const Field fields[] = {{"zahl", 1, 20, 9, &options.timesNumber},
                                {"von", 1, 20, 1, &options.rangeFrom},
                                {"bis", 5, 30, 10, &options.rangeTo}};
        for (const Field& field : fields) {
            *field.target = field.fallback;
            if (!parser.isSet(field.name))
                continue;
            // An out-of-range value is refused, not clamped; the message names the field's own
            // bounds, e.g. 5 to 30 for --bis.
            const auto value = parseNumber(parser.value(field.name), field.min, field.max);
            if (!value) {
                error =
                    QCoreApplication::translate(
                        "CommandLine", "--%1 erwartet eine ganze Zahl von %2 bis %3, nicht \"%4\"")
                        .arg(field.name)
                        .arg(field.min)
                        .arg(field.max)
                        .arg(parser.value(field.name));
                return std::nullopt;
            }
            *field.target = int(*value);
        }
        // Checked after all three fields are read, since the bounds overlap: "--von 12" without
        // --bis fails because 12 >= 10, while "--von 20 --bis 30" passes.
        if (options.rangeFrom >= options.rangeTo) {
            error = QCoreApplication::translate("CommandLine", "--von muss kleiner sein als --bis");
            return std::nullopt;
        }
        // Set first for the --zahl case; --zahlen replaces it below with its own caption.
        options.taskType =
            timesTableCaption(options.timesNumber, options.rangeFrom, options.rangeTo);
        if (severalNumbers) {
            const auto list = parseTimesNumbers(parser.value("zahlen").toStdString());
            if (!list.error.empty()) {
                error = QString::fromStdString(list.error);
                return std::nullopt;
            }
            // One number is the times table of that number, as with --zahl.
            options.timesNumber = list.numbers.front();
            // timesNumbers stays empty for a single number, so "--zahlen 3,4,7" gives timesNumber
            // 3 and timesNumbers {3,4,7}, while "--zahlen 5" behaves like --zahl 5 apart from the
            // caption.
            if (list.numbers.size() > 1)
                options.timesNumbers = list.numbers;
            options.taskType = timesTablesCaption(list.numbers, options.rangeFrom, options.rangeTo);
        }
    }
    if (parser.isSet("seed")) {
        const QByteArray bytes = parser.value("seed").toUtf8();
        std::uint64_t seed = 0;
        // Parsing into an unsigned type refuses a minus sign, and a value above 2^64 - 1 fails as
        // out of range.
        const auto [end, ec] =
            std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), seed);
        // The same whole-text rule as parseNumber: "12ab" and an empty value are refused.
        if (bytes.isEmpty() || ec != std::errc() || end != bytes.constData() + bytes.size()) {
            error =
                QCoreApplication::translate(
                    "CommandLine", "--seed erwartet eine nicht negative ganze Zahl, nicht \"%1\"")
                    .arg(parser.value("seed"));
            return std::nullopt;
        }
        options.seed = seed;
    }
    return options;
}

std::optional<int> startTool(const char* name, int argc, char** argv) {
    // Name and version are set before the language is loaded and before any option is added, so
    // --help and --version show them.
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUMERILO_VERSION));
    loadDesktopLanguage();
    reportFileSizeLimitAsError();
    checkStandardOutputAtExit(QCoreApplication::applicationName().toStdString());
    // argv[0] is not checked; the message counts arguments from 1, as the loop index does.
    for (int i = 1; i < argc; ++i)
        if (!isValidUtf8(argv[i]))
            return fail(QCoreApplication::translate("CommandLine",
                                                    "das %1. Argument ist kein gültiger UTF-8-Text")
                            .arg(i));
    return std::nullopt;
}

std::optional<std::string> capName(const std::string& name) {
    // Each cluster holds at least one byte and 200 bytes is under kMaxNameBytes, so a name of at
    // most 200 bytes can exceed neither limit and is returned as it is.
    if (name.size() <= std::size_t(kMaxNameClusters))
        return name; // fewer bytes than clusters allowed: nothing to cut
    const QString text = QString::fromStdString(name);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype bytes = 0;
    int count = 0;
    // toNextBoundary returns -1 past the end, which stops the loop, as does reaching
    // kMaxNameClusters clusters.
    for (qsizetype next = clusters.toNextBoundary(); next > 0 && count < kMaxNameClusters;
         next = clusters.toNextBoundary(), ++count) {
        // Boundaries count UTF-16 units, so each cluster's UTF-8 size is measured separately and
        // summed.
        bytes += QStringView(text).mid(end, next - end).toUtf8().size();
        // The loop breaks before end moves, so a cluster that would pass kMaxNameBytes is left out
        // whole rather than cut.
        if (bytes > kMaxNameBytes)
            break;
        end = next;
    }
    // end is still 0 only when the very first cluster alone is longer than kMaxNameBytes.
    if (end == 0)
        return std::nullopt;
    return text.left(end).toStdString();
}

QStringList arguments(int argc, char** argv) {
    // Taken as they are: the application's own list, and QString::fromUtf8, would drop a
    // leading U+FEFF of each.
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        // A fresh decoder for each argument starts in its initial state, so with ConvertInitialBom
        // each argument's own leading U+FEFF is kept as a character.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        list.append(decoder(QByteArrayView(argv[i])));
    }
    // The English option names become the German ones, up to the end of the options ("--").
    for (qsizetype i = 1; i < list.size() && list[i] != QLatin1String("--"); ++i)
        for (const auto& [english, german] : kEnglishOptionNames) {
            // Index 0, the program, is skipped; only the exact long form is rewritten, and the
            // "--" that ends the options stops the rewriting.
            const QString name = QStringLiteral("--") + QLatin1String(english);
            // Only the option prefix is replaced, so "--from=3" becomes "--von=3" and "--from 3"
            // becomes "--von 3".
            if (list[i] == name || list[i].startsWith(name + u'='))
                list[i].replace(0, name.size(), QStringLiteral("--") + QLatin1String(german));
        }
    return list;
}

int writeOutput(const QString& path, std::string_view content) {
    // "-" writes to standard output; any other path is encoded with QFile::encodeName for the file
    // system and written into an existing target.
    const int failure = path == "-" ? writeAll(STDOUT_FILENO, content)
                                    : writeWholeFile(QFile::encodeName(path).toStdString(), content,
                                                     ExistingTarget::WriteInto);
    // 0 means the whole content was written; any other value is a failure code for writeErrorText.
    if (failure == 0)
        return 0;
    // Standard output is named in words rather than as "-"; fail returns 2.
    return fail(
        QCoreApplication::translate("CommandLine", "kann \"%1\" nicht schreiben: %2")
            .arg(path == "-" ? QCoreApplication::translate("CommandLine", "Standardausgabe") : path,
                 QString::fromStdString(writeErrorText(failure))));
}

int fail(const QString& message) {
    // The tool's name comes first so the message can be told apart in a pipeline.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 message.toUtf8().constData());
    return 2;
}

namespace {

// The handler that was active before the constructor ran; the destructor reinstates it.
QtMessageHandler handlerBeforeQuiet = nullptr;

void dropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    // Only a warning starting with this exact text is dropped; the same text as another message
    // type still passes.
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    // Every other message goes to the recorded handler, or is formatted with qFormatLogMessage and
    // printed on stderr when none was recorded.
    if (handlerBeforeQuiet)
        handlerBeforeQuiet(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

QuietAboutRuntimeFolder::QuietAboutRuntimeFolder() {
    // The returned handler is stored in a single file-level variable, which the destructor puts
    // back.
    handlerBeforeQuiet = qInstallMessageHandler(dropRuntimeFolderWarning);
}

QuietAboutRuntimeFolder::~QuietAboutRuntimeFolder() {
    qInstallMessageHandler(handlerBeforeQuiet);
}

} // namespace numerilo::cli
