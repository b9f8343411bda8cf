// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work put off until the first key or mouse button: nothing else starts it, it runs once, and
// it runs before the press reaches the widget.

#include "desktop/FirstInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace numerilo;

namespace {

// A field that notes how often the job had run when each press reached it.
class Field : public QLineEdit {
public:
    explicit Field(const int& runs) : runs_(runs) {}
    QList<int> runsAtPress;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        runsAtPress << runs_;
        QLineEdit::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        runsAtPress << runs_;
        QLineEdit::mousePressEvent(event);
    }

private:
    const int& runs_;
};

} // namespace

class FirstInputTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnceBeforeTheFirstPress_data() {
        QTest::addColumn<std::function<void(QWidget&)>>("press");
        QTest::newRow("key") << std::function<void(QWidget&)>(
            [](QWidget& w) { QTest::keyClick(&w, Qt::Key_5); });
        QTest::newRow("Enter") << std::function<void(QWidget&)>(
            [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); });
        QTest::newRow("mouse button") << std::function<void(QWidget&)>(
            [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); });
    }

    void runsOnceBeforeTheFirstPress() {
        QFETCH(std::function<void(QWidget&)>, press);
        int runs = 0;
        Field field(runs);
        runAtFirstInput(*QCoreApplication::instance(), [&runs] { ++runs; });
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // Showing, painting, focus, the pointer moving and timers are no input.
        field.setFocus();
        QTest::mouseMove(&field, QPoint(5, 5));
        field.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);

        press(field);
        QCOMPARE(runs, 1);
        QVERIFY(!field.runsAtPress.isEmpty());
        QCOMPARE(field.runsAtPress.first(), 1); // the job came before the press was handled

        press(field);
        QTest::keyClick(&field, Qt::Key_A);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(FirstInputTest)
#include "tst_FirstInput.moc"
