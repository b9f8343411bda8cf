// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's way out when the session ends: SIGTERM and SIGHUP end it whatever is open, also
// with an aid open whose closing would ask its "Warnung" question; and the desktop file name.

#include "aids/AidWindow.h"
#include "app/Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace numerilo;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void endsWithAidOpen_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void endsWithAidOpen() {
        QFETCH(int, signal);
        QTemporaryDir folder;
        StartupParts parts;
        parts.runtimeFolder = folder.path();
        parts.adminConfig = folder.filePath("keine.conf");
        bool aidOpen = false;
        bool asked = false;
        QString desktopFileName;
        parts.createMainWindow = [&] {
            auto* window = new QWidget;
            QTimer::singleShot(0, window, [&, window] {
                desktopFileName = QGuiApplication::desktopFileName();
                AidWindow aid(Aid::Addition, 345, 278, "+", window);
                QTimer::singleShot(100, &aid, [&] {
                    aidOpen = aid.isVisible();
                    std::raise(signal);
                });
                aid.run();
            });
            // Any question shown is answered "Ja", which would keep the program running; it
            // is ended after a while so that the test reports instead of hanging.
            auto* watch = new QTimer(window);
            QObject::connect(watch, &QTimer::timeout, window, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = true;
                    box->done(QMessageBox::Yes);
                }
            });
            watch->start(20);
            QTimer::singleShot(10000, window, [] { QCoreApplication::exit(3); });
            return window;
        };
        char name[] = "tst_Startup";
        char* argv[] = {name, nullptr};
        int argc = 1;
        QCOMPARE(runNumerilo(argc, argv, parts), 0);
        QVERIFY(aidOpen);
        QVERIFY(!asked);
        QCOMPARE(desktopFileName, "de.numerilo.Numerilo");
    }

    // Qt's own texts (the buttons of message boxes, the print dialog) are German.
    void germanQtTexts() {
        int argc = 1;
        char name[] = "tst_Startup";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        QVERIFY(loadQtTranslations(app));
        QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), "&Ja");
        QCOMPARE(box.button(QMessageBox::No)->text(), "&Nein");
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_Startup.moc"
