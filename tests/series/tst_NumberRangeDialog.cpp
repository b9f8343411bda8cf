// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number-range dialog: its fields and limits, the two change rules as the child meets
// them, the labels and how it closes.

#include "series/NumberRangeDialog.h"

#include "support/ModalDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace numerilo;
using numerilo::test::whenShown;

namespace {

QSpinBox* Field(QWidget* dialog, const char* name) {
    return dialog->findChild<QSpinBox*>(name);
}

QString labelText(QWidget* dialog, const char* name) {
    return dialog->findChild<QLabel*>(name)->text();
}

// Replaces the field's text by typing, as the child does.
void type(QSpinBox* field, const QString& text) {
    auto* edit = field->findChild<QLineEdit*>();
    field->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

const QString kBullet = QString::fromUtf8("\u2022 ");

} // namespace

class TestNumberRangeDialog : public QObject {
    Q_OBJECT

private slots:
    void fieldsMatchTheRules_data();
    void fieldsMatchTheRules();
    void typedMultipliersKeepTheRangeInOrder();
    void numberOnlyBySpinning();
    void labelsFollowNumber();
    void typedValuesOutsideTheLimits_data();
    void typedValuesOutsideTheLimits();
    void nextButtonConfirms();
    void closedOtherwiseStillGivesTheValues();
};

// The stored fields start where the core's rules start and have the core's limits.
void TestNumberRangeDialog::fieldsMatchTheRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    const NumberRange start;
    QTest::newRow("numberSpin") << "numberSpin" << kNumberLimits.min << kNumberLimits.max
                                << start.number;
    QTest::newRow("fromSpin") << "fromSpin" << kFromLimits.min << kFromLimits.max << start.from;
    QTest::newRow("toSpin") << "toSpin" << kToLimits.min << kToLimits.max << start.to;
}

void TestNumberRangeDialog::fieldsMatchTheRules() {
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    NumberRangeDialog dialog;
    QSpinBox* field = Field(&dialog, qPrintable(name));
    QVERIFY(field);
    QCOMPARE(field->minimum(), minimum);
    QCOMPARE(field->maximum(), maximum);
    QCOMPARE(field->value(), start);
}

// 12 typed as the smallest multiplier against a largest of 10 makes the largest 13; then 12
// typed as the largest makes the smallest 1.
void TestNumberRangeDialog::typedMultipliersKeepTheRangeInOrder() {
    NumberRangeDialog dialog;
    whenShown([](QDialog* shown) {
        type(Field(shown, "fromSpin"), "12");
        QCOMPARE(Field(shown, "fromSpin")->value(), 12);
        QCOMPARE(Field(shown, "toSpin")->value(), 13);
        type(Field(shown, "toSpin"), "12");
        QCOMPARE(Field(shown, "toSpin")->value(), 12);
        QCOMPARE(Field(shown, "fromSpin")->value(), 1);
        // The arrow key counts like typing: the smallest up to the largest pushes the largest.
        type(Field(shown, "fromSpin"), "11");
        QTest::keyClick(Field(shown, "fromSpin"), Qt::Key_Up);
        QCOMPARE(Field(shown, "fromSpin")->value(), 12);
        QCOMPARE(Field(shown, "toSpin")->value(), 13);
    });
    dialog.run();
    QCOMPARE(dialog.values().from, 12);
    QCOMPARE(dialog.values().to, 13);
}

void TestNumberRangeDialog::numberOnlyBySpinning() {
    NumberRangeDialog dialog;
    whenShown([](QDialog* shown) {
        QSpinBox* number = Field(shown, "numberSpin");
        type(number, "5");
        QTest::keyClick(number->findChild<QLineEdit*>(), Qt::Key_Backspace);
        QCOMPARE(number->value(), 9);
        QCOMPARE(number->text(), QString("9"));
        QTest::keyClick(number, Qt::Key_Down);
        QCOMPARE(number->value(), 8);
        QWheelEvent wheel(QPointF(10, 10), number->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(number, &wheel);
        QCOMPARE(number->value(), 9);
    });
    dialog.run();
}

void TestNumberRangeDialog::labelsFollowNumber() {
    NumberRangeDialog dialog;
    whenShown([](QDialog* shown) {
        // On opening both labels already read "• 9", and the panel has the focus.
        QCOMPARE(labelText(shown, "fromTimesLabel"), kBullet + "9");
        QCOMPARE(labelText(shown, "toTimesLabel"), kBullet + "9");
        QCOMPARE(QApplication::focusWidget(), shown->findChild<QWidget*>("frame"));
        Field(shown, "numberSpin")->setValue(7);
        QCOMPARE(labelText(shown, "fromTimesLabel"), kBullet + "7");
        QCOMPARE(labelText(shown, "toTimesLabel"), kBullet + "7");
        QTest::keyClick(Field(shown, "numberSpin"), Qt::Key_Up);
        QCOMPARE(labelText(shown, "fromTimesLabel"), kBullet + "8");
        QCOMPARE(labelText(shown, "toTimesLabel"), kBullet + "8");
        // For a screen reader the dot is a word, and the focused panel names the whole choice.
        QCOMPARE(shown->findChild<QLabel*>("toTimesLabel")->accessibleName(), QString("mal 8"));
        Field(shown, "toSpin")->setValue(12);
        QCOMPARE(shown->findChild<QWidget*>("frame")->accessibleName(),
                 QString("Einmaleins der Zahl 8, Zahlenbereich von 1 mal 8 bis 12 mal 8"));
    });
    dialog.run();
    QCOMPARE(dialog.values().number, 8);
}

// A typed value outside a field's limits comes back to the nearer limit when the field is left.
void TestNumberRangeDialog::typedValuesOutsideTheLimits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ug");
    QTest::addColumn<int>("og");
    QTest::newRow("largest below 5") << "toSpin"
                                     << "3" << 1 << 5;
    QTest::newRow("smallest 0") << "fromSpin"
                                << "0" << 1 << 10;
    // The digit that would lead above the limit is refused as it is typed.
    QTest::newRow("smallest 25") << "fromSpin"
                                 << "25" << 2 << 10;
}

void TestNumberRangeDialog::typedValuesOutsideTheLimits() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(int, ug);
    QFETCH(int, og);
    NumberRangeDialog dialog;
    whenShown([&](QDialog* shown) {
        QSpinBox* field = Field(shown, qPrintable(name));
        type(field, typed);
        Field(shown, "numberSpin")->setFocus(); // leaving the field
        QCOMPARE(Field(shown, "fromSpin")->value(), ug);
        QCOMPARE(Field(shown, "toSpin")->value(), og);
        QVERIFY(field->value() >= field->minimum() && field->value() <= field->maximum());
    });
    dialog.run();
    QCOMPARE(dialog.values().from, ug);
    QCOMPARE(dialog.values().to, og);
}

void TestNumberRangeDialog::nextButtonConfirms() {
    NumberRangeDialog dialog;
    whenShown([](QDialog* shown) {
        QTest::keyClick(shown, Qt::Key_Escape); // no cancel
        QVERIFY(shown->isVisible());
        QTest::mouseClick(shown->findChild<QToolButton*>("okButton"), Qt::LeftButton);
    });
    QVERIFY(dialog.run());
}

void TestNumberRangeDialog::closedOtherwiseStillGivesTheValues() {
    NumberRangeDialog dialog;
    whenShown([](QDialog* shown) {
        Field(shown, "numberSpin")->setValue(7);
        Field(shown, "fromSpin")->setValue(3);
        shown->close();
    });
    QVERIFY(!dialog.run());
    const NumberRange values = dialog.values();
    QCOMPARE(values.number, 7);
    QCOMPARE(values.from, 3);
    QCOMPARE(values.to, 10);
}

QTEST_MAIN(TestNumberRangeDialog)
#include "tst_NumberRangeDialog.moc"
