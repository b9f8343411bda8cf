// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translate.h"
#include "record/LearningTexts.h"
#include "tasks/SpokenText.h"
#include "tasks/TaskTypes.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

using namespace numerilo;

// Registers Language with Qt's meta-type system so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(numerilo::Language)

namespace {
QString shown(std::string_view caption) {
    // shownCaption returns std::string; converting to QString lets QCOMPARE print both sides when
    // they differ.
    return QString::fromStdString(shownCaption(caption));
}

// The learning record's words of one round: its summary, a hard cell of the map, a time.
QStringList recordWords() {
    // The summaries show 30 of 40 tasks right on the first try as 75 %. MapCell{5, 3, true} reads
    // as practised 5 times, 3 times right at once, hard, and a default MapCell reads as not yet
    // practised. 3240 is expected as 3,2 s in German and 3.2 s in English, so the decimal mark
    // follows the installed language.
    LearningOverview overview;
    overview.series = 1;
    overview.tasks = 40;
    overview.rightFirstTry = 30;
    return {summaryText(overview), mapCellText(7, 8, MapCell{5, 3, true}), secondsText(3240),
            mapCellText(1, 1, MapCell{})};
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // The rows expect the first tag, in list order, that names a translated language to decide:
    // fr:en gives English and fr:de:en gives German. Region and script parts, an underscore and
    // letter case do not matter. A tag that only begins with the same letters, such as eng, is not
    // English. C, an empty list or no match give German.
    void choice_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("language");
        using L = Language;
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << L::German;
        QTest::newRow("Austrian") << QStringList{"de-AT", "de-Latn-AT"} << L::German;
        QTest::newRow("American") << QStringList{"en-US", "en-Latn-US", "en"} << L::English;
        QTest::newRow("British") << QStringList{"en-GB", "en-Latn-GB"} << L::English;
        QTest::newRow("underscore, any case") << QStringList{"EN_au"} << L::English;
        QTest::newRow("C and POSIX") << QStringList{"C"} << L::German;
        QTest::newRow("none") << QStringList{} << L::German;
        QTest::newRow("no translation") << QStringList{"fr-FR", "fr"} << L::German;
        QTest::newRow("LANGUAGE=fr:en") << QStringList{"fr", "fr-FR", "en", "en-US"} << L::English;
        QTest::newRow("LANGUAGE=fr:de:en") << QStringList{"fr", "de", "en"} << L::German;
        QTest::newRow("not English, only starts alike")
            << QStringList{"eng", "enx-US"} << L::German;
    }
    void choice() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, language);
        QCOMPARE(languageFor(uiLanguages), language);
    }

    void argumentsAreFilledInOrder() {
        // withArguments reads the whole number after %, so %10 takes the tenth argument rather
        // than %1 followed by 0. Arguments are counted from 1.
        QCOMPARE(
            withArguments("%2 von %1, %10", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}),
            std::string("b von a, j"));
        // A placeholder used twice is filled twice, and %3 with only two arguments is left as
        // written.
        QCOMPARE(withArguments("%1%1 %3", {"x", "y"}), std::string("xx %3"));
    }

    // German is the program's own language: no translation is asked for, every text stays as
    // the sources write it. Runs before English is installed in this process.
    void germanLeavesEveryTextAsItIs() {
        int argc = 1;
        char name[] = "tst_Language";
        char* argv[] = {name, nullptr};
        // argc and argv must stay valid as long as the application exists. The application is
        // static, so it outlives this slot and englishTranslatesTheCoreAndQt can reach it through
        // QCoreApplication::instance(). QTest runs slots in declaration order, so this slot
        // creates it.
        static QCoreApplication app(argc, argv);
        QVERIFY(installLanguage(app, Language::German));
        QCOMPARE(QLocale().language(), QLocale::German);
        // translation gives an empty optional when there is nothing to translate with; with German
        // installed no text has a translation.
        QVERIFY(!translation("TaskType", "Kleines Einmaleins"));
        QCOMPARE(shown("Kleines Einmaleins"), QString("Kleines Einmaleins"));
        QCOMPARE(shown("Einmaleins der Zahl 7 (1 bis 10)"),
                 QString("Einmaleins der Zahl 7 (1 bis 10)"));
        QCOMPARE(QString::fromStdString(spokenTask("7 • 8 =")), QString("7 mal 8 gleich"));
        QCOMPARE(recordWords(),
                 QStringList({"1 Serie, 40 Aufgaben, davon 75 % beim ersten Versuch richtig",
                              "7 mal 8: 5 mal geübt, 3 mal sofort richtig, schwer", "3,2 s",
                              "1 mal 1: noch nicht geübt"}));
        // Qt's own texts are German.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    }

    void englishTranslatesTheCoreAndQt() {
        auto& app = *QCoreApplication::instance();
        // Installing English replaces the German set-up in the same application, so the texts
        // below change without a new process.
        QVERIFY(installLanguage(app, Language::English));
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(shown("Kleines Einmaleins"), QString("Small times table"));
        QCOMPARE(shown("Schwere Aufgaben"), QString("Hard tasks"));
        QCOMPARE(shown("Einmaleins der Zahl 7 (1 bis 10)"), QString("Times table of 7 (1 to 10)"));
        // A composed caption is translated part by part: the numbers and the range are carried
        // over, and the plural form of "Zahl" becomes "tables".
        QCOMPARE(shown("Einmaleins der Zahlen 3, 4, 17 (2 bis 9)"),
                 QString("Times tables of 3, 4, 17 (2 to 9)"));
        // A text that merely looks like a composed caption is shown as it is.
        QCOMPARE(shown("Einmaleins der Zahlen 3 (1 bis 10)"),
                 QString("Einmaleins der Zahlen 3 (1 bis 10)"));
        // A single trailing blank is enough to keep a caption from being recognised as composed,
        // so this one is also shown unchanged.
        QCOMPARE(shown("Einmaleins der Zahl 7 (1 bis 10) "),
                 QString("Einmaleins der Zahl 7 (1 bis 10) "));
        // The spoken words follow the installed language as well.
        QCOMPARE(QString::fromStdString(spokenTask("7 • 8 =")), QString("7 times 8 equals"));
        QCOMPARE(QString::fromStdString(spokenTask("72 : 8 =")), QString("72 divided by 8 equals"));
        QCOMPARE(recordWords(), QStringList({"1 round, 40 tasks, 75% of them right first time",
                                             "7 times 8: practised: 5, right first time: 3, hard",
                                             "3.2 s", "1 times 1: not practised yet"}));
        // Plural forms come from the translation.
        QCOMPARE(QString::fromStdString(*translation(
                     "TaskTypeDialog", "Schwere Aufgaben üben (%n Aufgabe(n))", nullptr, 1)),
                 QString("Practise hard tasks (1 task)"));
        // The last argument is the count n. 1 selects the singular and 12 the plural, both from
        // the same source text with %n.
        QCOMPARE(QString::fromStdString(*translation(
                     "TaskTypeDialog", "Schwere Aufgaben üben (%n Aufgabe(n))", nullptr, 12)),
                 QString("Practise hard tasks (12 tasks)"));
    }
};

QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_Language.moc"
