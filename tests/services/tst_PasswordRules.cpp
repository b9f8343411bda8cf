// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program password: its stored hash line and the start-up lock.

#include "services/PasswordRules.h"

#include <QTest>

#include <vector>

using namespace numerilo;

namespace {

// A stand-in digest: 32 bytes that differ for every password and salt the tests use.
std::string fakeDigest(std::string_view password, std::string_view salt, int iterations) {
    // Joins iterations, salt and password, then pads or cuts to 32 bytes with '.'. For example, 7,
    // "s4lt" and "Geheim" give "7|s4lt|Geheim" followed by 19 dots. This keeps the result at the
    // 32-byte length a stored hash has.
    std::string digest =
        std::to_string(iterations) + "|" + std::string(salt) + "|" + std::string(password);
    digest.resize(32, '.');
    return digest;
}

// Fixed iterations and salt make the line for a given password the same in every call, so table
// rows can be built once.
std::string settingFor(std::string_view password) {
    PasswordHash hash;
    hash.iterations = 7;
    hash.salt = "s4lt";
    hash.hash = fakeDigest(password, hash.salt, hash.iterations);
    return formatPasswordHash(hash);
}

// Records what checkProgramPassword does through its ports: every title it asks with and every
// message it shows. typed is the answer returned to each question.
struct FakeStart {
    std::string typed;
    std::vector<std::string> asked;
    std::vector<std::string> messages;

    // The ports are given in the order ask, digest, message. The ask and message lambdas capture
    // this, so the FakeStart must outlive every use of the returned ports.
    PasswordCheckPorts ports() {
        return {[this](const std::string& title) {
                    asked.push_back(title);
                    return typed;
                },
                fakeDigest, [this](const std::string& text) { messages.push_back(text); }};
    }
};

} // namespace

class TestPasswordRules : public QObject {
    Q_OBJECT
private slots:
    // The salt holds a zero byte and is built with an explicit length of 3, so the zero is kept.
    // The line shows salt and hash as lowercase hex after the scheme and count. Parsing the line
    // with a trailing "\r", as from a CRLF file, must still give back the same fields.
    void passwordHashRoundTrip() {
        PasswordHash hash;
        hash.iterations = 100000;
        hash.salt = std::string("\x00\xff\x10", 3);
        hash.hash = std::string(32, '\xab');
        const std::string line = formatPasswordHash(hash);
        std::string hex;
        for (int i = 0; i < 32; ++i)
            hex += "ab";
        QCOMPARE(line, "sha256:100000:00ff10:" + hex);
        const auto back = parsePasswordHash(line + "\r");
        QVERIFY(back);
        QCOMPARE(back->iterations, 100000);
        QCOMPARE(back->salt, hash.salt);
        QCOMPARE(back->hash, hash.hash);
    }

    // Each row breaks exactly one part of the line. These are the scheme; the iteration count
    // (empty, zero, above 10000000, overflowing, or with trailing text); the salt (empty or an odd
    // number of hex digits); or the hash (non-hex, 62 digits instead of 64, or missing). The last
    // row is a bare password.
    void passwordHashRefused_data() {
        QTest::addColumn<QString>("line");
        const QString hash64(64, 'a');
        QTest::newRow("empty") << "";
        QTest::newRow("other scheme") << "md5:1:00:" + hash64;
        QTest::newRow("no iterations") << "sha256::00:" + hash64;
        QTest::newRow("zero iterations") << "sha256:0:00:" + hash64;
        QTest::newRow("too many iterations") << "sha256:10000001:00:" + hash64;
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

    // Unequal lengths compare unequal even when one string is a prefix of the other. Two empty
    // strings compare equal.
    void sameBytes() {
        QVERIFY(numerilo::sameBytes("abc", "abc"));
        QVERIFY(!numerilo::sameBytes("abc", "abd"));
        QVERIFY(!numerilo::sameBytes("abc", "ab"));
        QVERIFY(numerilo::sameBytes("", ""));
    }

    void noPasswordNoDialog_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("no setting") << false;
        QTest::newRow("empty setting") << true;
    }
    // An absent setting and an empty one both let the program start without asking for a password
    // and without showing a message.
    void noPasswordNoDialog() {
        QFETCH(bool, present);
        FakeStart start;
        const PasswordSetting setting =
            present ? PasswordSetting(std::string()) : PasswordSetting();
        QVERIFY(checkProgramPassword(setting, start.ports()));
        QVERIFY(start.asked.empty());
        QVERIFY(start.messages.empty());
    }

    void passwordTyped_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        const QString set = QString::fromStdString(settingFor("Geheim"));
        QTest::newRow("right") << set << "Geheim" << true;
        QTest::newRow("other case") << set << "geheim" << false;
        QTest::newRow("wrong") << set << "Falsch" << false;
        QTest::newRow("nothing typed") << set << "" << false;
        QTest::newRow("unreadable setting, typed as stored") << "Geheim"
                                                             << "Geheim" << false;
    }
    // Every row asks exactly once, under the title "Programmkennwort". In the last row the setting
    // holds the plain password: it cannot be parsed, so even typing that same text is refused.
    // Refusals report one message, with "\r" between its two lines.
    void passwordTyped() {
        QFETCH(QString, setting);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        FakeStart start;
        start.typed = typed.toStdString();
        QCOMPARE(checkProgramPassword(setting.toStdString(), start.ports()), accepted);
        QCOMPARE(start.asked, std::vector<std::string>{"Programmkennwort"});
        if (accepted) {
            QVERIFY(start.messages.empty());
        } else {
            QCOMPARE(start.messages,
                     std::vector<std::string>{"Sie haben ein ungültiges Kennwort eingegeben\r"
                                              "und dürfen das Programm nicht verwenden."});
        }
    }
};

// QTEST_APPLESS_MAIN creates no application object, since the rules work only on std::string
// values and the ports.
QTEST_APPLESS_MAIN(TestPasswordRules)
#include "tst_PasswordRules.moc"
