// The rule that finds a sound by name in any letter case.

#include "services/SoundNames.h"

#include <QTest>

#include <string>
#include <vector>

using namespace numerilo;

class TestSoundNames : public QObject {
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void onlyLettersFold_data();
    void onlyLettersFold();
};

// In the index column, -1 means no name matched.
void TestSoundNames::find_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // -1: not found

    QTest::newRow("lower") << "richtig" << 1;
    QTest::newRow("upper") << "RICHTIG" << 1;
    QTest::newRow("mixed") << "fAlScH" << 0;
    // "HUPE" at index 2 and "Hupe" at index 3 both match, and index 2 is expected. The search
    // therefore runs front to back and stops at the first match.
    QTest::newRow("duplicate-in-other-case-first-wins") << "hupe" << 2;
    // Only whole names match. A prefix, a longer name, an extension or a leading blank finds
    // nothing, and the empty name matches none.
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("prefix") << "richti" << -1;
    QTest::newRow("longer") << "richtiger" << -1;
    QTest::newRow("with-extension") << "richtig.wav" << -1;
    QTest::newRow("blank") << " richtig" << -1;
    QTest::newRow("unknown") << "applaus" << -1;
}

void TestSoundNames::find() {
    QFETCH(QString, name);
    QFETCH(int, index);
    // The order of this list fixes the indexes expected in find_data.
    const std::vector<std::string> names{"FALSCH", "RICHTIG", "HUPE", "Hupe"};
    const auto found = findSoundName(names, name.toStdString());
    QCOMPARE(found ? int(*found) : -1, index);
}

// Only ASCII letters are folded. Digits, '_' and other bytes compare exactly, and names of
// different length never match.
void TestSoundNames::onlyLettersFold_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("letters") << QByteArray("Abc_1") << QByteArray("aBC_1") << true;
    // These pairs differ only in bit 5, like 'A' and 'a', but are not letters.
    QTest::newRow("bracket-brace") << QByteArray("[") << QByteArray("{") << false;
    QTest::newRow("at-backtick") << QByteArray("@") << QByteArray("`") << false;
    QTest::newRow("caret-tilde") << QByteArray("^") << QByteArray("~") << false;
    // Bytes of other scripts compare exactly: "Ä" and "ä" in UTF-8.
    QTest::newRow("umlaut") << QByteArray("\xc3\x84") << QByteArray("\xc3\xa4") << false;
    // Identical non-ASCII bytes still match while the ASCII X/x pair folds.
    QTest::newRow("umlaut-same") << QByteArray("\xc3\xa4X") << QByteArray("\xc3\xa4x") << true;
    QTest::newRow("length") << QByteArray("ab") << QByteArray("abc") << false;
}

void TestSoundNames::onlyLettersFold() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    QCOMPARE(sameSoundName(a.toStdString(), b.toStdString()), same);
    // Both argument orders are checked, so the comparison must give the same answer either way
    // round.
    QCOMPARE(sameSoundName(b.toStdString(), a.toStdString()), same);
}

QTEST_APPLESS_MAIN(TestSoundNames)
#include "tst_SoundNames.moc"
