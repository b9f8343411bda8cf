// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared option handling of the command-line tools: choosing a task type (also the times table
// of one number, or of several numbers mixed) and a seed, as the series does in the program.

#include <QCommandLineParser>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo::cli {

struct TaskOptions {
    std::string taskType;
    int timesNumber = 0;
    int rangeFrom = 1;
    int rangeTo = 10;
    std::vector<int> timesNumbers; // --zahlen with two numbers or more; empty otherwise
    std::optional<std::uint64_t> seed;
};

// The names of a teacher's option: the German one, and where the tools are shown in another
// language its English alias too (--names, --solution, --numbers, --from, --to, --class,
// --file), so that the help shows both. The German names alone in German, where the help stays
// as it was; arguments() accepts the English names in every language.
QStringList optionNames(const char* german);

// Adds --type, --zahl, --zahlen, --von, --bis, --seed and --list to the parser. --type takes the
// German caption or the English one; --list prints the captions in the user's language.
void addTaskOptions(QCommandLineParser& parser);

// Parses the arguments and deals with what needs no task: --help, --version, --list (prints the
// catalogue), a parse error or a stray argument. Returns the exit status when the tool is done,
// nothing when it goes on.
std::optional<int> parseArguments(QCommandLineParser& parser, const QStringList& arguments);

// Installs the texts of the desktop's language in the running application (German, or a
// translation: translations/Language.h), Qt's own among them, so that the parser's help and
// messages ("Aufruf:", "Optionen:", the help and version options) are in that language; called
// before the options are added. German when the translation cannot be loaded.
void loadDesktopLanguage();

// Reads the options added by addTaskOptions. On a bad value returns nothing and sets error to a
// message for the user.
std::optional<TaskOptions> readTaskOptions(const QCommandLineParser& parser, QString& error);

// Reads a whole decimal number within [min, max]; nothing for anything else.
std::optional<long long> parseNumber(const QString& text, long long min, long long max);

// What every tool does first, once its application object exists: it is given its name and the
// program's version (for --help and --version) and the desktop's language (loadDesktopLanguage); a
// write beyond the file-size limit becomes an error of that write; SIGPIPE is ignored and standard
// output is checked when the tool exits (a failed write there, a reader that went away included,
// turns the exit status into 2, with a message); an argument that is not UTF-8 is refused, as it
// could only be read as a different text (a file name under another name). Returns the exit status
// when the tool must stop.
std::optional<int> startTool(const char* name, int argc, char** argv);

// The most of a child's name a page can show, with room to spare: the name field holds about
// 160 of the narrowest letters at the smallest size. A longer name is cut to this many grapheme
// clusters (what a reader sees as one character: a letter with its marks, an emoji sequence),
// and to at most kMaxNameBytes, never inside a cluster; so the time a page takes stays linear.
inline constexpr int kMaxNameClusters = 200;
inline constexpr int kMaxNameBytes = 2000;

// The name cut as above; nothing when its very first cluster is longer than kMaxNameBytes.
std::optional<std::string> capName(const std::string& name);

// The arguments as given (startTool has checked that they are UTF-8), for the parser; an
// English option name (--names, --from, --file, ...) is given its German name.
QStringList arguments(int argc, char** argv);

// Writes content as the whole file at path ("-": standard output) with the checked writes of
// desktop/FileWrite; 0, or 2 with a message when the write failed.
int writeOutput(const QString& path, std::string_view content);

// Prints "numerilo-...: message" on stderr and returns exit status 2.
int fail(const QString& message);

// While it lives, Qt's warning that XDG_RUNTIME_DIR is not set is not shown; every other
// message passes as before. A tool that draws pages needs a GUI application object for its
// fonts, whose start asks for the user's runtime folder, which the tool itself never uses.
class QuietAboutRuntimeFolder {
public:
    QuietAboutRuntimeFolder();
    ~QuietAboutRuntimeFolder();
    QuietAboutRuntimeFolder(const QuietAboutRuntimeFolder&) = delete;
    QuietAboutRuntimeFolder& operator=(const QuietAboutRuntimeFolder&) = delete;
};

} // namespace numerilo::cli
