// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut rules: names, paths, the desktop entry and its Exec quoting, the folders, the
// saving attempts and every question and message of the routine.

#include "desktop/DesktopShortcut.h"

#include <QTest>

#include <map>
#include <set>
#include <vector>

using namespace numerilo;

namespace {

// The program path used as the shortcut target in most cases. The failure messages below quote it.
constexpr char kTarget[] = "/opt/numerilo/numerilo";

// A file system held in memory. HOME is set, and only the home and Desktop folders exist, so by
// default the Desktop resolves and no subfolder exists.
class FakeFiles : public ShortcutFileSystem {
public:
    std::map<std::string, std::string> env{{"HOME", "/home/kind"}};
    std::map<std::string, std::string> texts;
    std::set<std::string> folders{"/home/kind", "/home/kind/Desktop"};
    std::set<std::string> failing; // saves to these paths fail
    // Every saveFile call in order, failed ones included. The saved map below holds only the saves
    // that worked, keyed by path.
    std::vector<std::string> attempts;
    std::map<std::string, std::string> saved;

    std::string environment(std::string_view name) const override {
        const auto it = env.find(std::string(name));
        // An unset variable gives an empty string, the same as one set to empty. The tests set
        // HOME to "" to mean there is no home.
        return it == env.end() ? std::string() : it->second;
    }
    std::optional<std::string> readTextFile(const std::string& path) const override {
        const auto it = texts.find(path);
        return it == texts.end() ? std::nullopt : std::optional(it->second);
    }
    bool isFolder(const std::string& path) const override { return folders.contains(path); }
    bool saveFile(const std::string& path, const std::string& content) override {
        // The attempt is logged before the failure check, so failed saves show up in attempts too.
        attempts.push_back(path);
        if (failing.contains(path))
            return false;
        saved[path] = content;
        return true;
    }
};

// Logs every dialog call in order with a prefix naming the kind of call. The answers to questions
// are fixed per test through the two flags.
class FakeDialogs : public ShortcutDialogs {
public:
    bool answerAsk = true;
    bool answerConfirm = true;
    std::vector<std::string> log;

    void beep() override { log.push_back("beep"); }
    bool askYesNo(const std::string& caption, const std::string& text) override {
        log.push_back("ask " + caption + " | " + text);
        return answerAsk;
    }
    void showMessage(const std::string& text) override { log.push_back("message " + text); }
    bool confirm(const std::string& text) override {
        log.push_back("confirm " + text);
        return answerConfirm;
    }
};

using Strings = std::vector<std::string>;

// std::map keeps its keys sorted, so the tests list expected paths in sorted order, not in the
// order they were saved.
Strings keys(const std::map<std::string, std::string>& saved) {
    Strings keys;
    for (const auto& [key, value] : saved)
        keys.push_back(key);
    return keys;
}

// The log line written when the routine asks whether to add a second shortcut on the Desktop.
const std::string kAlsoDesktop = "confirm Möchten Sie auch ein Symbol auf dem Desktop einfügen?";

// Reads an Exec value as a launcher does: the entry's string escapes, then the quoting of the
// arguments, then "%%". Fails (returns nothing) on anything the entry format does not allow.
std::optional<Strings> parseExec(std::string_view value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            unescaped += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        switch (value[i]) {
        case 's':
            unescaped += ' ';
            break;
        case 'n':
            unescaped += '\n';
            break;
        case 't':
            unescaped += '\t';
            break;
        case 'r':
            unescaped += '\r';
            break;
        case '\\':
            unescaped += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    // Second pass: only a space separates arguments, so a tab outside quotes stays part of the
    // argument. Double quotes group text, and text right after a closing quote goes on in the same
    // argument. For example, the text "a b" c gives the two arguments a b and c.
    Strings arguments;
    std::string current;
    bool inArgument = false;
    // The double quote is listed here but handled by the branch above first, so this check rejects
    // only the other characters when they appear unquoted. An unquoted % is taken as a plain
    // character.
    const std::string_view reserved = "\"'\\><~|&;$*?#()`";
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (c == ' ') {
            if (inArgument)
                arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else if (c == '"') {
            // Setting inArgument at the opening quote means an empty pair of quotes still gives
            // one empty argument.
            inArgument = true;
            // On the closing quote the loop breaks with i on the quote, and the outer loop's ++i
            // steps past it.
            for (++i;; ++i) {
                if (i == unescaped.size())
                    return std::nullopt; // unterminated quote
                const char q = unescaped[i];
                if (q == '"')
                    break;
                // Inside quotes, a backslash may only come before a double quote, a backtick, a
                // dollar sign or another backslash. ++i then takes that character as it is.
                if (q == '\\') {
                    if (i + 1 == unescaped.size() ||
                        std::string_view("\"`$\\").find(unescaped[i + 1]) == std::string::npos)
                        return std::nullopt;
                    current += unescaped[++i];
                } else if (q == '%') {
                    if (i + 1 == unescaped.size() || unescaped[i + 1] != '%')
                        return std::nullopt; // a field code inside quotes is not allowed
                    current += '%';
                    ++i;
                } else if (q == '`' || q == '$') {
                    return std::nullopt; // must have been escaped
                } else {
                    current += q;
                }
            }
        } else if (reserved.find(c) != std::string_view::npos) {
            return std::nullopt; // reserved characters only inside quotes
        } else {
            inArgument = true;
            current += c;
        }
    }
    // The last argument has no space after it, so it is added here.
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}

std::string execLine(const std::string& entry) {
    // Searching for the newline first skips a first line of the text that starts with Exec=.
    // Entries start with a group header, so that does not matter here. The 6 skips the newline and
    // "Exec=".
    const auto start = entry.find("\nExec=");
    if (start == std::string::npos)
        return {};
    // If Exec is the last line with no newline after it, end is npos. The length then becomes very
    // large, and substr clamps it to the end of the text.
    const auto end = entry.find('\n', start + 1);
    return entry.substr(start + 6, end - start - 6);
}

} // namespace

class TestDesktopShortcut : public QObject {
    Q_OBJECT
private slots:
    // In the joined path, one separator is dropped when both sides have one, one is added when
    // neither has one, and nothing is added when either side is empty. For example, "/a//" and
    // "//b" together hold four slashes, and the result keeps three. A backslash is not treated as
    // a separator.
    void joinPath_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << "/home/kind"
                               << "Desktop"
                               << "/home/kind/Desktop";
        QTest::newRow("both separators") << "/home/kind/"
                                         << "/Desktop"
                                         << "/home/kind/Desktop";
        QTest::newRow("trailing separator") << "/home/kind/"
                                            << "Desktop"
                                            << "/home/kind/Desktop";
        QTest::newRow("leading separator") << "/home/kind"
                                           << "/Desktop"
                                           << "/home/kind/Desktop";
        QTest::newRow("only one removed") << "/a//"
                                          << "//b"
                                          << "/a///b";
        QTest::newRow("empty folder") << ""
                                      << "/Desktop/"
                                      << "/Desktop/";
        QTest::newRow("empty name") << "/home/kind"
                                    << ""
                                    << "/home/kind";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "";
        QTest::newRow("root") << "/"
                              << "x"
                              << "/x";
        QTest::newRow("backslash is a name character") << "C:\\a\\"
                                                       << "b"
                                                       << "C:\\a\\/b";
    }
    void joinPath() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, joined);
        QCOMPARE(
            QString::fromStdString(numerilo::joinPath(folder.toStdString(), name.toStdString())),
            joined);
    }

    // The text from the last dot on is dropped, and a slash becomes "-". "Version 1.0/Beta" loses
    // ".0/Beta" with the extension, so no "-" is left. ".hidden" gives an empty name. The
    // program's file name is used only when the link name itself is empty, and then without its
    // extension, ignoring dots in the folders.
    void fileName_data() {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("product name") << "BKS Numerilo" << kTarget << "BKS Numerilo";
        QTest::newRow("slash") << "Rechnen/Üben" << kTarget << "Rechnen-Üben";
        QTest::newRow("dot") << "Numerilo 2.5" << kTarget << "Numerilo 2";
        QTest::newRow("slash after dot") << "Version 1.0/Beta" << kTarget << "Version 1";
        QTest::newRow("two dots") << "a.b.c" << kTarget << "a.b";
        QTest::newRow("only an extension") << ".hidden" << kTarget << "";
        QTest::newRow("empty, program without extension") << "" << kTarget << "numerilo";
        QTest::newRow("empty, program with extension") << ""
                                                       << "/opt/x.y/numerilo.bin"
                                                       << "numerilo";
        QTest::newRow("empty, dot in folder only") << ""
                                                   << "/opt/x.y/numerilo"
                                                   << "numerilo";
    }
    void fileName() {
        QFETCH(QString, linkName);
        QFETCH(QString, target);
        QFETCH(QString, fileName);
        QCOMPARE(
            QString::fromStdString(shortcutFileName(linkName.toStdString(), target.toStdString())),
            fileName);
    }

    // Program paths holding characters that need escaping or quoting in an Exec value. Each one
    // must survive the round trip through desktopEntryText and parseExec unchanged.
    void execQuoting_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/usr/bin/numerilo";
        QTest::newRow("blanks") << "/home/kind/Meine Programme/numerilo";
        QTest::newRow("double quote") << "/home/kind/\"x\"/numerilo";
        QTest::newRow("single quote") << "/home/kind/it's/numerilo";
        QTest::newRow("dollar") << "/home/kind/$HOME/${PATH}/numerilo";
        QTest::newRow("backtick") << "/home/kind/`reboot`/numerilo";
        QTest::newRow("backslash") << "/home/kind/a\\b\\\\/numerilo";
        QTest::newRow("percent") << "/home/kind/100%/%f %U %%/numerilo";
        QTest::newRow("shell characters") << "/home/kind/a;b|c&d<e>f*g?h#i(j)k~l/numerilo";
        QTest::newRow("tab and newline") << "/home/kind/a\tb\nc/numerilo";
        QTest::newRow("umlauts") << "/home/kind/Übungen für Jörg/numerilo";
    }
    // Checks that the Exec value stays on one line, so a newline in the path must be escaped, and
    // that a launcher-style parse gives back exactly one argument equal to the path.
    void execQuoting() {
        QFETCH(QString, path);
        const std::string target = path.toStdString();
        const std::string entry = desktopEntryText("BKS Numerilo", target, "");
        const std::string exec = execLine(entry);
        QVERIFY(!exec.empty());
        QVERIFY2(exec.find('\n') == std::string::npos, exec.c_str());
        const auto arguments = parseExec(exec);
        QVERIFY2(arguments, exec.c_str());
        QCOMPARE(*arguments, Strings{target});
    }

    // The backslash in Name is doubled by the entry escapes, Exec holds the quoted path, and a
    // Path with a blank is written without quotes. The second check shows that an empty working
    // folder leaves the Path line out.
    void entryText() {
        QCOMPARE(desktopEntryText("BKS\\Numerilo", "/usr/bin/numerilo", "/home/kind/a b"),
                 "[Desktop Entry]\n"
                 "Version=1.4\n"
                 "Type=Application\n"
                 "Name=BKS\\\\Numerilo\n"
                 "Exec=\"/usr/bin/numerilo\"\n"
                 "Icon=de.numerilo.Numerilo\n"
                 "Path=/home/kind/a b\n"
                 "Terminal=false\n");
        QVERIFY(desktopEntryText("N", "/x", "").find("Path=") == std::string::npos);
    }

    // Lines in the user-dirs format. A value is an absolute path or one starting with $HOME.
    // Blanks before the key and CR LF line ends are accepted, comments are skipped, and a later
    // line overrides an earlier one. An empty result means the value was refused or the key was
    // not found.
    void userDirs_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("desktop");
        QTest::newRow("home relative") << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                       << "/home/kind/Schreibtisch";
        QTest::newRow("absolute") << "XDG_DESKTOP_DIR=\"/srv/desk\""
                                  << "/srv/desk";
        QTest::newRow("unquoted") << "XDG_DESKTOP_DIR=$HOME/Desk"
                                  << "/home/kind/Desk";
        QTest::newRow("home itself") << "XDG_DESKTOP_DIR=\"$HOME/\""
                                     << "/home/kind/";
        QTest::newRow("escapes") << "XDG_DESKTOP_DIR=\"$HOME/a \\\"b\\\" \\$c\""
                                 << "/home/kind/a \"b\" $c";
        QTest::newRow("comments and others")
            << "# XDG_DESKTOP_DIR=\"/wrong\"\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\r\n"
               "  XDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\n"
            << "/home/kind/Desktop";
        QTest::newRow("later line wins")
            << "XDG_DESKTOP_DIR=\"$HOME/A\"\nXDG_DESKTOP_DIR=\"$HOME/B\""
            << "/home/kind/B";
        QTest::newRow("relative refused") << "XDG_DESKTOP_DIR=\"Desktop\""
                                          << "";
        // $HOMEX is refused, so $HOME is not matched when it is only the start of a longer
        // variable name.
        QTest::newRow("other variable refused") << "XDG_DESKTOP_DIR=\"$HOMEX/a\""
                                                << "";
        // The key must match in full: XDG_DESKTOP_DIRS is not taken for XDG_DESKTOP_DIR.
        QTest::newRow("key prefix only") << "XDG_DESKTOP_DIRS=\"/x\""
                                         << "";
        QTest::newRow("missing") << "XDG_MUSIC_DIR=\"$HOME/Musik\""
                                 << "";
    }
    void userDirs() {
        QFETCH(QString, config);
        QFETCH(QString, desktop);
        QCOMPARE(QString::fromStdString(
                     userDirFromConfig(config.toStdString(), "XDG_DESKTOP_DIR", "/home/kind")),
                 desktop);
    }

    // By default the Desktop is HOME/Desktop, Programs and Start Menu share the applications
    // folder under HOME/.local/share, and Quick Launch and SendTo have no folder here. The config
    // file's Desktop is returned even though that folder is not in the fake's folder list, so the
    // result is not checked for existence.
    void userFolders() {
        FakeFiles files;
        QCOMPARE(userFolder("Desktop", files), "/home/kind/Desktop");
        QCOMPARE(userFolder("Programs", files), "/home/kind/.local/share/applications");
        QCOMPARE(userFolder("Start Menu", files), "/home/kind/.local/share/applications");
        QCOMPARE(userFolder("Quick Launch", files), "");
        QCOMPARE(userFolder("SendTo", files), "");

        files.texts["/home/kind/.config/user-dirs.dirs"] =
            "XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"";
        QCOMPARE(userFolder("Desktop", files), "/home/kind/Arbeitsfläche");
        // XDG_CONFIG_HOME moves where user-dirs.dirs is read from, and XDG_DATA_HOME moves the
        // applications folder.
        files.env["XDG_CONFIG_HOME"] = "/etc/kind";
        files.env["XDG_DATA_HOME"] = "/data/kind";
        files.texts["/etc/kind/user-dirs.dirs"] = "XDG_DESKTOP_DIR=\"/srv/tisch\"";
        QCOMPARE(userFolder("Desktop", files), "/srv/tisch");
        QCOMPARE(userFolder("Programs", files), "/data/kind/applications");

        // With HOME empty, the Desktop lookup gives nothing, even though the config file under
        // XDG_CONFIG_HOME still names an absolute folder.
        files.env["HOME"] = "";
        QCOMPARE(userFolder("Desktop", files), "");
    }

    // The "Schulprogramme" subfolder does not exist and the flag is true, so the shortcut goes
    // straight onto the Desktop, no dialog is shown, and the Exec value is the quoted target.
    void directlyOnDesktop() {
        FakeFiles files;
        FakeDialogs dialogs;
        QVERIFY(createShortcut(kTarget, "", "BKS Numerilo", "Schulprogramme",
                               ShortcutLocation::Desktop, true, files, dialogs));
        QCOMPARE(keys(files.saved), Strings{"/home/kind/Desktop/BKS Numerilo.desktop"});
        QCOMPARE(execLine(files.saved.begin()->second), "\"/opt/numerilo/numerilo\"");
        QVERIFY(dialogs.log.empty());
    }

    void schoolProgramsFolder_data() {
        QTest::addColumn<bool>("alsoDesktop");
        QTest::newRow("second link: yes") << true;
        QTest::newRow("second link: no") << false;
    }
    // When the subfolder exists, the shortcut is saved inside it and the confirm question follows.
    // A yes adds a second file on the Desktop. keys() sorts, so the Desktop path comes first in
    // expected.
    void schoolProgramsFolder() {
        QFETCH(bool, alsoDesktop);
        FakeFiles files;
        files.folders.insert("/home/kind/Desktop/Schulprogramme");
        FakeDialogs dialogs;
        dialogs.answerConfirm = alsoDesktop;
        QVERIFY(createShortcut(kTarget, "", "BKS Numerilo", "Schulprogramme",
                               ShortcutLocation::Desktop, true, files, dialogs));
        Strings expected{"/home/kind/Desktop/Schulprogramme/BKS Numerilo.desktop"};
        if (alsoDesktop)
            expected.insert(expected.begin(), "/home/kind/Desktop/BKS Numerilo.desktop");
        QCOMPARE(keys(files.saved), expected);
        QCOMPARE(dialogs.log, Strings{kAlsoDesktop});
    }

    // Without a home, no folder can be found, so nothing is tried and a message is shown even
    // though the flag is true.
    void noDesktop() {
        FakeFiles files;
        files.env["HOME"] = "";
        FakeDialogs dialogs;
        QVERIFY(!createShortcut(kTarget, "", "BKS Numerilo", "Schulprogramme",
                                ShortcutLocation::Desktop, true, files, dialogs));
        QVERIFY(files.attempts.empty());
        QCOMPARE(dialogs.log, Strings{"message Could not determine where to create new shortcut!"});
    }

    void failingSaves_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("savedAs");
        QTest::newRow("first save fails") << 1 << "BKS Numerilo (1).desktop";
        QTest::newRow("two saves fail") << 2 << "BKS Numerilo (2).desktop";
        QTest::newRow("all three fail") << 3 << "";
    }
    // Saves are tried as the plain name, then " (1)", then " (2)", and never more than three
    // times. For example, with failures = 2 there are three attempts and the third is kept. With
    // three failures nothing is saved and a message names the target. A success shows nothing.
    void failingSaves() {
        QFETCH(int, failures);
        QFETCH(QString, savedAs);
        const Strings names{"/home/kind/Desktop/BKS Numerilo.desktop",
                            "/home/kind/Desktop/BKS Numerilo (1).desktop",
                            "/home/kind/Desktop/BKS Numerilo (2).desktop"};
        FakeFiles files;
        for (int i = 0; i < failures; ++i)
            files.failing.insert(names[i]);
        FakeDialogs dialogs;
        const bool created = createShortcut(kTarget, "", "BKS Numerilo", "Schulprogramme",
                                            ShortcutLocation::Desktop, true, files, dialogs);
        QCOMPARE(created, !savedAs.isEmpty());
        QCOMPARE(files.attempts, Strings(names.begin(), names.begin() + std::min(failures + 1, 3)));
        if (created) {
            QCOMPARE(keys(files.saved), Strings{"/home/kind/Desktop/" + savedAs.toStdString()});
            QVERIFY(dialogs.log.empty());
        } else {
            QVERIFY(files.saved.empty());
            QCOMPARE(dialogs.log,
                     Strings{"message Could not create shortcut to /opt/numerilo/numerilo"});
        }
    }

    void subfolderFailsDesktopDecides_data() {
        QTest::addColumn<bool>("desktopWorks");
        QTest::newRow("desktop saves") << true;
        QTest::newRow("desktop fails too") << false;
    }
    // All three subfolder names fail, so a failure message comes first, and the Desktop copy is
    // still offered. The Desktop save then decides the result. If it fails too, a second message,
    // specific to the Desktop, follows.
    void subfolderFailsDesktopDecides() {
        QFETCH(bool, desktopWorks);
        FakeFiles files;
        files.folders.insert("/home/kind/Desktop/Schulprogramme");
        for (const char* suffix : {"", " (1)", " (2)"}) {
            files.failing.insert(std::string("/home/kind/Desktop/Schulprogramme/BKS Numerilo") +
                                 suffix + ".desktop");
            if (!desktopWorks)
                files.failing.insert(std::string("/home/kind/Desktop/BKS Numerilo") + suffix +
                                     ".desktop");
        }
        FakeDialogs dialogs;
        QCOMPARE(createShortcut(kTarget, "", "BKS Numerilo", "Schulprogramme",
                                ShortcutLocation::Desktop, true, files, dialogs),
                 desktopWorks);
        Strings expected{"message Could not create shortcut to /opt/numerilo/numerilo",
                         kAlsoDesktop};
        if (!desktopWorks)
            expected.push_back(
                "message Could not create desktop shortcut to /opt/numerilo/numerilo");
        QCOMPARE(dialogs.log, expected);
    }

    // The row names give the location each number selects. The link name is empty, so the target's
    // file name is used. folder is where the first save must go: Quick Launch and SendTo end up on
    // the Desktop, and the two menu locations end up in the applications folder. Every row whose
    // log holds the confirm question also ends with the success message for the Desktop copy.
    void reportsWhenNotQuiet_data() {
        QTest::addColumn<int>("location");
        QTest::addColumn<bool>("subfolderExists");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("log");
        const QString also = QString::fromStdString(kAlsoDesktop);
        QTest::newRow("desktop")
            << 0 << false << "/home/kind/Desktop"
            << QStringList{"message \"Sub\" is not a subfolder of the Desktop. Added the shortcut "
                           "directly instead."};
        QTest::newRow("desktop subfolder")
            << 0 << true << "/home/kind/Desktop/Sub"
            << QStringList{"message Added shortcut \"numerilo\" to the Desktop in the subfolder "
                           "\"Sub\"",
                           also,
                           "message Desktop shortcut to /opt/numerilo/numerilo successfully "
                           "created!"};
        QTest::newRow("quick launch: desktop, subfolder ignored")
            << 1 << true << "/home/kind/Desktop"
            << QStringList{
                   "message Added shortcut \"numerilo\" to the Quick Launch (SysTray) area"};
        QTest::newRow("send-to: desktop")
            << 2 << false << "/home/kind/Desktop"
            << QStringList{"message \"Sub\" is not a subfolder of the SendTo menu. Added the "
                           "shortcut directly instead."};
        QTest::newRow("start menu: subfolder ignored")
            << 3 << true << "/home/kind/.local/share/applications"
            << QStringList{"message Added shortcut \"numerilo\" to the Start Menu", also,
                           "message Desktop shortcut to /opt/numerilo/numerilo successfully "
                           "created!"};
        QTest::newRow("programs")
            << 4 << false << "/home/kind/.local/share/applications"
            << QStringList{"message \"Sub\" is not a subfolder of the \"Start | Programs\" menu. "
                           "Added the shortcut directly instead.",
                           also,
                           "message Desktop shortcut to /opt/numerilo/numerilo successfully "
                           "created!"};
    }
    void reportsWhenNotQuiet() {
        QFETCH(int, location);
        QFETCH(bool, subfolderExists);
        QFETCH(QString, folder);
        QFETCH(QStringList, log);
        FakeFiles files;
        // The applications folder is made to exist, and with subfolderExists a "Sub" folder exists
        // under both the Desktop and the applications folder, so the rows can show where the
        // subfolder is used and where it is ignored.
        files.folders.insert("/home/kind/.local/share/applications");
        if (subfolderExists) {
            files.folders.insert("/home/kind/Desktop/Sub");
            files.folders.insert("/home/kind/.local/share/applications/Sub");
        }
        FakeDialogs dialogs;
        QVERIFY(createShortcut(kTarget, "", "", "Sub", static_cast<ShortcutLocation>(location),
                               false, files, dialogs));
        // Only the first attempt is checked: where the main shortcut went. A Desktop copy that
        // follows would be a later attempt.
        QCOMPARE(files.attempts.front(), folder.toStdString() + "/numerilo.desktop");
        Strings expected;
        for (const QString& line : log)
            expected.push_back(line.toStdString());
        QCOMPARE(dialogs.log, expected);
    }

    // The working folder is written as Path only when it is a known folder. "/home/kind" is in the
    // fake's folder list, "/nowhere" is not, so the second entry has no Path line.
    void workingFolder() {
        FakeFiles files;
        FakeDialogs dialogs;
        QVERIFY(createShortcut(kTarget, "/home/kind", "N", "", ShortcutLocation::Desktop, true,
                               files, dialogs));
        QVERIFY(files.saved.begin()->second.find("\nPath=/home/kind\n") != std::string::npos);
        files.saved.clear();
        QVERIFY(createShortcut(kTarget, "/nowhere", "N", "", ShortcutLocation::Desktop, true, files,
                               dialogs));
        QVERIFY(files.saved.begin()->second.find("Path=") == std::string::npos);
    }

    // The offer beeps, then asks with the product name as the caption. A no returns false before
    // any save is tried.
    void offerAnsweredNo() {
        FakeFiles files;
        FakeDialogs dialogs;
        dialogs.answerAsk = false;
        QVERIFY(!offerDesktopShortcut("BKS Numerilo", kTarget, files, dialogs));
        QVERIFY(files.attempts.empty());
        QCOMPARE(dialogs.log,
                 (Strings{"beep", "ask BKS Numerilo | Möchtest du ein Programmsymbol "
                                  "zum Starten des Programms auf dem Desktop anlegen?"}));
    }

    // The offer names its file with the same rules as fileName, and an empty product name falls
    // back to the program's file name. The success message quotes the product name as given, even
    // when the file name differs from it.
    void offerNames_data() {
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("file");
        QTest::newRow("product name") << "BKS Numerilo"
                                      << "BKS Numerilo.desktop";
        QTest::newRow("slash and dot") << "Numerilo 2.0/Beta"
                                       << "Numerilo 2.desktop";
        QTest::newRow("empty") << ""
                               << "numerilo.desktop";
    }
    void offerNames() {
        QFETCH(QString, productName);
        QFETCH(QString, file);
        const std::string name = productName.toStdString();
        FakeFiles files;
        FakeDialogs dialogs;
        QVERIFY(offerDesktopShortcut(name, kTarget, files, dialogs));
        QCOMPARE(keys(files.saved), Strings{"/home/kind/Desktop/" + file.toStdString()});
        QCOMPARE(
            dialogs.log,
            (Strings{"beep",
                     "ask " + name +
                         " | Möchtest du ein Programmsymbol zum Starten des "
                         "Programms auf dem Desktop anlegen?",
                     "message Auf dem Desktop wurde ein Programmsymbol mit dem Namen\r\"" + name +
                         "\" angelegt.\r\rDu kannst das Programm zukünftig durch Klick auf "
                         "dieses Symbol starten."}));
    }

    // Four log lines are expected: the beep, the question, the failure message of the save
    // routine, and then the offer's own failure message.
    void offerFails() {
        FakeFiles files;
        files.folders.clear(); // still tried: the saves decide
        for (const char* suffix : {"", " (1)", " (2)"})
            files.failing.insert(std::string("/home/kind/Desktop/BKS Numerilo") + suffix +
                                 ".desktop");
        FakeDialogs dialogs;
        QVERIFY(!offerDesktopShortcut("BKS Numerilo", kTarget, files, dialogs));
        QCOMPARE(dialogs.log.size(), 4u);
        QCOMPARE(dialogs.log[2], "message Could not create shortcut to /opt/numerilo/numerilo");
        QCOMPARE(dialogs.log[3], "message Programmsymbol konnte nicht angelegt werden.");
    }

    // A program path that no desktop entry can hold: nothing is saved, the failure is reported.
    void unusableProgramPath_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("not UTF-8") << QByteArray("/opt/nume\xffrilo/numerilo");
        QTest::newRow("cut-off UTF-8") << QByteArray("/opt/numerilo/m\xc3");
        QTest::newRow("empty") << QByteArray();
    }
    // The subfolder exists and the confirm is answered yes, so every path that would lead to a
    // save is open, and still nothing may be saved. The last log line must be the offer's failure
    // message.
    void unusableProgramPath() {
        QFETCH(QByteArray, target);
        FakeFiles files;
        files.folders.insert("/home/kind/Desktop/Schulprogramme");
        FakeDialogs dialogs;
        dialogs.answerConfirm = true;
        QVERIFY(!offerDesktopShortcut("BKS Numerilo", target.toStdString(), files, dialogs));
        QVERIFY(files.saved.empty());
        QCOMPARE(dialogs.log.back(), "message Programmsymbol konnte nicht angelegt werden.");
    }
};

// Builds main without a QApplication. No test here needs one.
QTEST_APPLESS_MAIN(TestDesktopShortcut)
#include "tst_DesktopShortcut.moc"
