// The version record and the start-up lock of the program password.

#include "services/ProgramRecord.h"

#include <QTest>

#include <vector>

using namespace numerilo;

namespace {

// A stand-in digest: 32 bytes that differ for every password and salt the tests use.
std::string FakeDigest(std::string_view password, std::string_view salt, int iterations) {
    // Joins the iterations, salt and password with '|' and pads with '.' or cuts to 32 bytes. For
    // example, 7, "s4lt" and "Geheim" give "7|s4lt|Geheim" (13 bytes) followed by 19 dots.
    // Different passwords therefore give different digests as long as the joined text stays under
    // 32 bytes.
    std::string digest =
        std::to_string(iterations) + "|" + std::string(salt) + "|" + std::string(password);
    digest.resize(32, '.');
    return digest;
}

// The check must recompute the digest with the salt and count read from this line. Only then does
// FakeDigest of the typed text equal the stored hash.
std::string SettingFor(std::string_view password) {
    TPasswordHash hash;
    hash.Iterations = 7;
    hash.Salt = "s4lt";
    hash.Hash = FakeDigest(password, hash.Salt, hash.Iterations);
    return FormatPasswordHash(hash);
}

// Records every title the ask port receives and every message shown. Each ask returns the same
// Typed text.
struct FakeStart {
    std::string Typed;
    std::vector<std::string> Asked;
    std::vector<std::string> Messages;

    // The ports are, in order: ask with a title, digest, show a message. The lambdas capture this,
    // so the FakeStart must outlive the ports it returns.
    TPasswordCheckPorts Ports() {
        return {[this](const std::string& title) {
                    Asked.push_back(title);
                    return Typed;
                },
                FakeDigest, [this](const std::string& text) { Messages.push_back(text); }};
    }
};

} // namespace

class TestProgramRecord : public QObject {
    Q_OBJECT
private slots:
    // A value loses a trailing "\r", and comment lines, blank lines and unknown keys are skipped.
    // A last line without a newline is still read.
    void versionRecord() {
        const auto record = ParseVersionRecord("# comment\r\n"
                                               "ProductName=BKS Numerilo\r\n"
                                               "Other=x\n"
                                               "\n"
                                               "ProductVersion=1.0.0\n"
                                               "FileVersion=1.0.0.0");
        QCOMPARE(record.ProductName, "BKS Numerilo");
        QCOMPARE(record.ProductVersion, "1.0.0");
        QCOMPARE(record.FileVersion, "1.0.0.0");
    }

    // Keys that are absent stay empty, and a line without "=" is ignored. Empty input gives an
    // all-empty record.
    void versionRecordMissingKeys() {
        const auto record = ParseVersionRecord("ProductVersion=2.1\nnonsense line\n");
        QCOMPARE(record.ProductName, "");
        QCOMPARE(record.ProductVersion, "2.1");
        QCOMPARE(ParseVersionRecord("").ProductName, "");
    }

    // The format is "sha256:<iterations>:<salt hex>:<hash hex>" in lower case. A salt holding a
    // zero byte survives because the string is built with an explicit length. Parsing accepts a
    // trailing "\r", as left by a CRLF file, and returns the exact bytes.
    void passwordHashRoundTrip() {
        TPasswordHash hash;
        hash.Iterations = 100000;
        hash.Salt = std::string("\x00\xff\x10", 3);
        hash.Hash = std::string(32, '\xab');
        const std::string line = FormatPasswordHash(hash);
        std::string hex;
        for (int i = 0; i < 32; ++i)
            hex += "ab";
        QCOMPARE(line, "sha256:100000:00ff10:" + hex);
        const auto back = ParsePasswordHash(line + "\r");
        QVERIFY(back);
        QCOMPARE(back->Iterations, 100000);
        QCOMPARE(back->Salt, hash.Salt);
        QCOMPARE(back->Hash, hash.Hash);
    }

    // Each field is checked. The scheme must be sha256. Iterations must be digits only and not 0
    // or above 10000000, and a number too large for the type is refused, not wrapped. The salt
    // must be non-empty, even-length hex. The hash must be exactly 64 hex digits.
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
        QVERIFY(!ParsePasswordHash(line.toStdString()));
    }

    // Different lengths never match, even as a prefix, and two empty strings match.
    void sameBytes() {
        QVERIFY(SameBytes("abc", "abc"));
        QVERIFY(!SameBytes("abc", "abd"));
        QVERIFY(!SameBytes("abc", "ab"));
        QVERIFY(SameBytes("", ""));
    }

    void noPasswordNoDialog_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("no setting") << false;
        QTest::newRow("empty setting") << true;
    }
    // An absent setting and an empty one both mean no password. The check returns true and never
    // calls the ask or message port.
    void noPasswordNoDialog() {
        QFETCH(bool, present);
        FakeStart start;
        // A default-constructed setting is absent; one holding an empty string is present but
        // empty.
        const TPasswordSetting setting =
            present ? TPasswordSetting(std::string()) : TPasswordSetting();
        QVERIFY(CheckProgramPassword(setting, start.Ports()));
        QVERIFY(start.Asked.empty());
        QVERIFY(start.Messages.empty());
    }

    // Case matters, and nothing typed is refused. A setting that is not a hash line, here the
    // plain password, refuses even the same text typed.
    void passwordTyped_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        const QString set = QString::fromStdString(SettingFor("Geheim"));
        QTest::newRow("right") << set << "Geheim" << true;
        QTest::newRow("other case") << set << "geheim" << false;
        QTest::newRow("wrong") << set << "Falsch" << false;
        QTest::newRow("nothing typed") << set << "" << false;
        QTest::newRow("unreadable setting, typed as stored") << "Geheim"
                                                             << "Geheim" << false;
    }
    void passwordTyped() {
        QFETCH(QString, setting);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        FakeStart start;
        start.Typed = typed.toStdString();
        QCOMPARE(CheckProgramPassword(setting.toStdString(), start.Ports()), accepted);
        // Whatever the outcome, the ask port is called exactly once, with the title
        // "Programmkennwort".
        QCOMPARE(start.Asked, std::vector<std::string>{"Programmkennwort"});
        if (accepted) {
            QVERIFY(start.Messages.empty());
        } else {
            QCOMPARE(start.Messages,
                     std::vector<std::string>{"Sie haben ein ungültiges Kennwort eingegeben\r"
                                              "und dürfen das Programm nicht verwenden."});
        }
    }
};

// No application object is created; every check runs through the ports, without widgets.
QTEST_APPLESS_MAIN(TestProgramRecord)
#include "tst_ProgramRecord.moc"
