// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A name too long for the worksheet's name field is cut between characters as a reader sees
// them: never between a letter and its marks, inside an emoji sequence or a flag.

#include "print/RecordingCanvas.h"
#include "print/WorksheetLayout.h"
#include "tasks/Series.h"

#include <QTest>

#include <optional>

using namespace numerilo;

class TestNameCut : public QObject {
    Q_OBJECT
private slots:
    void cutKeepsClustersWhole_data() {
        QTest::addColumn<QString>("cluster"); // repeated until far too long
        QTest::newRow("letter and accent") << QString("e") + QChar(0x0301);
        QTest::newRow("letter and two marks") << QString("a") + QChar(0x0323) + QChar(0x0302);
        QTest::newRow("family emoji")
            << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                 "\xF0\x9F\x91\xA7");
        QTest::newRow("thumb with skin tone")
            << QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
        QTest::newRow("flag") << QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
        QTest::newRow("Devanagari syllable") << QString::fromUtf8("\xE0\xA4\x95\xE0\xA4\xBF");
    }
    void cutKeepsClustersWhole() {
        QFETCH(QString, cluster);
        const std::string unit = cluster.toStdString();
        std::string name = "x"; // a flag's pairs must not depend on the start
        for (int i = 0; i < 150; ++i)
            name += unit;
        // Every code point as wide as an "a".
        const auto measure = [](const Font& font, const std::string& text) {
            const auto points = QString::fromStdString(text).toUcs4().size();
            return double(points) * 0.556 * font.size * 2.54 / 72;
        };
        Series set(4711);
        set.presentNext();
        RecordingCanvas canvas(measure);
        WorksheetLayout(set, canvas, [&] { return name; }).drawWorksheet();
        std::optional<std::string> written;
        for (const CanvasOp& op : canvas.page(0))
            if (op.kind == CanvasOpKind::TextRight && std::abs(op.x1 - 19.0) < 1e-9 &&
                op.y1 > 2.0 && op.y1 < 2.3)
                written = op.text;
        QVERIFY(written);
        const std::string ellipsis = "\u2026";
        QVERIFY(written->size() > ellipsis.size() + 1);
        QCOMPARE(written->substr(written->size() - ellipsis.size()), ellipsis);
        const std::string head = written->substr(0, written->size() - ellipsis.size());
        // What is kept is "x" and whole clusters.
        QCOMPARE((head.size() - 1) % unit.size(), 0u);
        QCOMPARE(name.substr(0, head.size()), head);
    }
};

QTEST_APPLESS_MAIN(TestNameCut)
#include "tst_NameCut.moc"
