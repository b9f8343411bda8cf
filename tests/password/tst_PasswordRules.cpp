// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program password: the system's hashing, the earlier hash line, the administrator's file
// and the start-up lock.

#include "password/PasswordRules.h"

#include <QTest>

#include <vector>

using namespace numerilo;

namespace {

// A stand-in digest: 32 bytes that differ for every password and salt the tests use.
std::string fakeDigest(std::string_view password, std::string_view salt, int iterations) {
    // The number of iterations, the salt and the password are joined with "|" and brought to
    // exactly 32 bytes: shorter strings are padded with dots and longer ones are cut. For example,
    // 7, "s4lt" and "x" give "7|s4lt|x" followed by 24 dots.
    std::string digest =
        std::to_string(iterations) + "|" + std::string(salt) + "|" + std::string(password);
    digest.resize(32, '.');
    return digest;
}

// Fixed iterations and salt, so the same password always yields the same line in the
// "sha256:iterations:salt-hex:digest-hex" form that formatPasswordHash writes.
std::string legacySettingFor(std::string_view password) {
    PasswordHash hash;
    hash.iterations = 7;
    hash.salt = "s4lt";
    hash.hash = fakeDigest(password, hash.salt, hash.iterations);
    return formatPasswordHash(hash);
}

// A yescrypt hash of "Geheim 7" as "mkpasswd -m yescrypt" writes it.
constexpr char kKnownHash[] =
    "$y$j9T$Numerilo.Test.Salz.1$M0GyPu2eMBTULNLuMfEDkkURQRAl8ii0naitHDb5KGA";

// A usable setting with no problems, as if a file holding this hash had been parsed.
PasswordSetting hashSetting(const std::string& hash) {
    PasswordSetting setting;
    setting.state = PasswordSetting::State::Hash;
    setting.hash = hash;
    return setting;
}

// Records every dialog title and note, every message and the number of digests computed; the
// dialog always answers with typed.
struct FakeStart {
    std::string typed;
    std::vector<std::string> asked;
    std::vector<std::string> notes;
    std::vector<std::string> messages;
    int digests = 0;

    // The lambdas capture this, so the returned ports must not outlive the FakeStart. They are
    // given in the order PasswordCheckPorts takes them: dialog, digest, message.
    PasswordCheckPorts ports() {
        return {[this](const std::string& title, const std::string& note) {
                    asked.push_back(title);
                    notes.push_back(note);
                    return typed;
                },
                [this](std::string_view password, std::string_view salt, int iterations) {
                    // Only hashes in the earlier form reach this port; the passwordTyped rows with
                    // system hashes expect zero calls.
                    ++digests;
                    return fakeDigest(password, salt, iterations);
                },
                [this](const std::string& text) { messages.push_back(text); }};
    }
};

} // namespace

class TestPasswordRules : public QObject {
    Q_OBJECT
private slots:
    // A salt with a NUL byte and a 0xff byte shows that salt and digest are written as hex bytes,
    // not as text.
    void passwordHashRoundTrip() {
        PasswordHash hash;
        hash.iterations = 100000;
        hash.salt = std::string("\x00\xff\x10", 3);
        hash.hash = std::string(32, '\xab');
        const std::string line = formatPasswordHash(hash);
        std::string hex;
        // 32 bytes of 0xab become 64 hex digits.
        for (int i = 0; i < 32; ++i)
            hex += "ab";
        QCOMPARE(line, "sha256:100000:00ff10:" + hex);
        // A trailing carriage return, as left by a CRLF file, must not spoil the parse.
        const auto back = parsePasswordHash(line + "\r");
        QVERIFY(back);
        QCOMPARE(back->iterations, 100000);
        QCOMPARE(back->salt, hash.salt);
        QCOMPARE(back->hash, hash.hash);
    }

    // Taken together, the rows require the scheme "sha256", decimal iterations within bounds (0
    // and 1000001 are refused, 100000 is accepted), a non-empty salt of an even number of hex
    // digits, and exactly 64 hex digits of hash.
    void passwordHashRefused_data() {
        QTest::addColumn<QString>("line");
        const QString hash64(64, 'a');
        QTest::newRow("empty") << "";
        QTest::newRow("other scheme") << "md5:1:00:" + hash64;
        QTest::newRow("no iterations") << "sha256::00:" + hash64;
        QTest::newRow("zero iterations") << "sha256:0:00:" + hash64;
        QTest::newRow("too many iterations") << "sha256:1000001:00:" + hash64;
        // A number too large for any integer type must be refused rather than wrap into the
        // allowed range.
        QTest::newRow("overflowing iterations") << "sha256:99999999999999999999:00:" + hash64;
        QTest::newRow("iterations with text") << "sha256:12x:00:" + hash64;
        QTest::newRow("empty salt") << "sha256:1::" + hash64;
        QTest::newRow("odd salt") << "sha256:1:0:" + hash64;
        QTest::newRow("non-hex hash") << "sha256:1:00:" + QString(64, 'g');
        QTest::newRow("short hash") << "sha256:1:00:" + QString(62, 'a');
        QTest::newRow("missing hash") << "sha256:1:00";
        QTest::newRow("plain password") << "geheim";
    }
    void passwordHashRefused() {
        QFETCH(QString, line);
        QVERIFY(!parsePasswordHash(line.toStdString()));
    }

    // Strings of different length are unequal even where one is a prefix of the other; two empty
    // strings are equal.
    void sameBytes() {
        QVERIFY(numerilo::sameBytes("abc", "abc"));
        QVERIFY(!numerilo::sameBytes("abc", "abd"));
        QVERIFY(!numerilo::sameBytes("abc", "ab"));
        QVERIFY(numerilo::sameBytes("", ""));
    }

    // Uses a non-ASCII password, so the bytes of "é" are hashed and compared as given.
    void systemHash() {
        const std::string hash = hashPassword("Gehéim 1");
        QVERIFY2(hash.starts_with("$y$"), hash.c_str());
        QVERIFY(isSystemPasswordHash(hash));
        QVERIFY(hashPassword("Gehéim 1") != hash); // a fresh salt every time
        FakeStart start;
        // The system form is checked without the digest port; the ports are only passed through.
        QVERIFY(passwordMatches("Gehéim 1", hash, start.ports()));
        QVERIFY(!passwordMatches("gehéim 1", hash, start.ports()));
        QVERIFY(passwordMatches("Geheim 7", kKnownHash, start.ports()));
        // One byte over kMaxHashedPasswordBytes gives an empty string instead of a hash; exactly
        // the limit still hashes.
        QVERIFY(hashPassword(std::string(kMaxHashedPasswordBytes + 1, 'a')).empty());
        QVERIFY(!hashPassword(std::string(kMaxHashedPasswordBytes, 'a')).empty());
    }

    void invalidSystemHash_data() {
        QTest::addColumn<QString>("hash");
        const QString known = kKnownHash;
        // Every row must fail both the form check and the comparison, even where the typed
        // password matches the plain text.
        QTest::newRow("cut short") << known.left(known.size() - 3);
        QTest::newRow("longer") << known + "AAA";
        QTest::newRow("unknown method") << "$q$" + known.mid(3);
        QTest::newRow("no method") << "$";
        QTest::newRow("old DES form") << "abJnggxhB/yWI";
        QTest::newRow("plain password") << "Geheim 7";
    }
    void invalidSystemHash() {
        QFETCH(QString, hash);
        QVERIFY(!isSystemPasswordHash(hash.toStdString()));
        FakeStart start;
        QVERIFY(!passwordMatches("Geheim 7", hash.toStdString(), start.ports()));
    }

    // The administrator's file, as it may be written by hand.
    void config_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("problem"); // a part of the one expected problem, or empty
        const QString known = kKnownHash;
        const int none = int(PasswordSetting::State::None);
        const int set = int(PasswordSetting::State::Hash);
        const int unusable = int(PasswordSetting::State::Unusable);
        // The rows cover hand-written files: key and section names in any case, blanks around the
        // key and value, CRLF line ends, lines starting with ";" or "#", and a value in double
        // quotes.
        QTest::newRow("hash") << "[Programm]\nKennwort=" + known + "\n" << set << known << "";
        QTest::newRow("names in other case, blanks, CRLF, comments")
            << "; Numerilo\r\n[programm]\r\n# Kennwort\r\n  KENNWORT = " + known + " \r\n"
            << set << known << "";
        QTest::newRow("quoted value") << "[Programm]\nKennwort=\"" + known + "\"\n"
                                      << set << known << "";
        QTest::newRow("earlier sha256 form")
            << "[Programm]\nKennwort=" + QString::fromStdString(legacySettingFor("x")) << set
            << QString::fromStdString(legacySettingFor("x")) << "";
        // An empty value switches the password off without a problem, while a missing key gives
        // the same state but reports a problem.
        QTest::newRow("empty value: off") << "[Programm]\nKennwort=\n"
                                          << none << ""
                                          << "";
        QTest::newRow("no key") << "[Programm]\n"
                                << none << ""
                                << "kein Schlüssel Kennwort";
        QTest::newRow("empty file") << "" << unusable << ""
                                    << "die Datei ist leer";
        // A key outside the section is not taken as the password; its line is reported as not
        // understood.
        QTest::newRow("key in another section") << "[Andere]\nKennwort=" + known + "\n"
                                                << unusable << ""
                                                << "Zeile 1 wird nicht verstanden";
        // A value that is not a valid hash is still kept in hash, so the problem can be traced.
        QTest::newRow("not a hash") << "[Programm]\nKennwort=geheim\n"
                                    << unusable << "geheim"
                                    << "kein gültiger Kennwort-Hash";
        QTest::newRow("list") << "[Programm]\nKennwort=a,b\n"
                              << unusable << "a,b"
                              << "kein gültiger Kennwort-Hash";
        QTest::newRow("cut-off hash") << "[Programm]\nKennwort=" + known.left(40) << unusable
                                      << known.left(40) << "kein gültiger Kennwort-Hash";
        // A repeated key makes the setting unusable, and hash keeps the first value.
        QTest::newRow("twice") << "[Programm]\nKennwort=x\nKennwort=" + known + "\n"
                               << unusable << "x"
                               << "mehrmals";
        QTest::newRow("line without '='") << "[Programm]\nKennwort " + known + "\n"
                                          << unusable << ""
                                          << "Zeile 2 wird nicht verstanden";
    }
    void config() {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QString, hash);
        QFETCH(QString, problem);
        const PasswordSetting setting = parsePasswordConfig(text.toStdString());
        QCOMPARE(int(setting.state), state);
        QCOMPARE(QString::fromStdString(setting.hash), hash);
        // The problems are joined with line breaks, so a row matches a part of any one of them,
        // and the full list is printed if a check fails.
        std::string problems;
        for (const auto& line : setting.problems)
            problems += line + "\n";
        if (problem.isEmpty())
            QVERIFY2(setting.problems.empty(), problems.c_str());
        else
            QVERIFY2(QString::fromStdString(problems).contains(problem), problems.c_str());
    }

    void noPasswordNoDialog() {
        FakeStart start;
        // A default PasswordSetting lets the program start without a dialog and without a message.
        QVERIFY(checkProgramPassword(PasswordSetting(), start.ports()));
        QVERIFY(start.asked.empty());
        QVERIFY(start.messages.empty());
    }

    void passwordTyped_data() {
        QTest::addColumn<QString>("stored"); // empty: an unusable setting
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("digests"); // of the earlier form
        const QString legacy = QString::fromStdString(legacySettingFor("Geheim"));
        QTest::newRow("right") << QString(kKnownHash) << QByteArray("Geheim 7") << true << 0;
        QTest::newRow("other case") << QString(kKnownHash) << QByteArray("geheim 7") << false << 0;
        QTest::newRow("nothing typed") << QString(kKnownHash) << QByteArray() << false << 0;
        QTest::newRow("earlier form, right") << legacy << QByteArray("Geheim") << true << 1;
        QTest::newRow("earlier form, wrong") << legacy << QByteArray("Falsch") << false << 1;
        // An unusable setting still opens the dialog once, with a note, and refuses whatever is
        // typed.
        QTest::newRow("unusable setting") << QString() << QByteArray("Geheim 7") << false << 0;
        // Too long: refused without hashing, even where the stored hash is of exactly that text.
        const QByteArray longText(int(kMaxPasswordBytes) + 1, 'a');
        // The stored line is a real hash of the long text, so only the length limit can refuse it;
        // the zero digests show that the refusal comes before any hashing.
        QTest::newRow("too long, earlier form")
            << QString::fromStdString(legacySettingFor(longText.toStdString())) << longText << false
            << 0;
        // 1024 bytes are accepted and cost exactly one digest.
        QTest::newRow("longest allowed, earlier form")
            << QString::fromStdString(legacySettingFor(longText.left(1024).toStdString()))
            << longText.left(1024) << true << 1;
        // 32767 characters, the default maximum length of a QLineEdit, are refused without
        // hashing.
        QTest::newRow("pasted 32767 characters")
            << QString(kKnownHash) << QByteArray(32767, 'x') << false << 0;
    }
    void passwordTyped() {
        QFETCH(QString, stored);
        QFETCH(QByteArray, typed);
        QFETCH(bool, accepted);
        QFETCH(int, digests);
        FakeStart start;
        start.typed = typed.toStdString();
        // An empty stored value becomes an unusable setting in the next step.
        PasswordSetting setting = hashSetting(stored.toStdString());
        if (stored.isEmpty())
            setting.state = PasswordSetting::State::Unusable;
        QCOMPARE(checkProgramPassword(setting, start.ports()), accepted);
        // Every row, the unusable one included, opens exactly one dialog with this title.
        QCOMPARE(start.asked, std::vector<std::string>{"Programmkennwort"});
        QCOMPARE(start.notes.size(), 1u);
        // An unusable setting says so under the field; a usable one says nothing there.
        QCOMPARE(start.notes.front().empty(), !stored.isEmpty());
        QCOMPARE(start.digests, digests);
        if (accepted) {
            QVERIFY(start.messages.empty());
        } else {
            // A refusal shows exactly one message, whose two sentences are joined by a carriage
            // return.
            QCOMPARE(start.messages,
                     std::vector<std::string>{"Sie haben ein ungültiges Kennwort eingegeben\r"
                                              "und dürfen das Programm nicht verwenden."});
        }
    }
};

// No QApplication is needed, because every dialog and message goes through the fake ports.
QTEST_APPLESS_MAIN(TestPasswordRules)
#include "tst_PasswordRules.moc"
