// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's preview from the print module: without the module a German message says so and
// nothing crashes; with it, the name is asked and the worksheet opens in the preview window over
// the main window, which is gone again when the call returns.

#include "app/ModulePreview.h"
#include "desktop/ModuleLoader.h"
#include "tasks/Series.h"

#include "support/ModalDriver.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace numerilo;
using numerilo::test::ModalDriver;

class TestModulePreview : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingModuleIsExplained();
    void moduleShowsThePreview();

private:
    QWidget* mainWindow_ = nullptr;
};

void TestModulePreview::init() {
    mainWindow_ = new QWidget;
    mainWindow_->setGeometry(200, 150, 640, 480);
    mainWindow_->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow_));
}

void TestModulePreview::cleanup() {
    delete mainWindow_;
    mainWindow_ = nullptr;
}

// Runs first, before the module is loaded into this process.
void TestModulePreview::missingModuleIsExplained() {
    QTemporaryDir empty;
    setModuleFolder(empty.path());
    if (!findModule(QStringLiteral("numerilo-print")).isEmpty())
        QSKIP("a print module is installed on this machine");

    QString message;
    QWidget* parentOfMessage = nullptr;
    ModalDriver driver({[&](QWidget* modal) {
        message = test::messageText(modal);
        parentOfMessage = modal->parentWidget();
        test::clickButton(modal, QStringLiteral("OK"));
    }});
    Series series(3);
    series.fillUp();
    showPreviewFromModule("Aufgabenblatt", series, mainWindow_);
    QCOMPARE(message, QStringLiteral("Das Aufgabenblatt kann nicht angezeigt und gedruckt "
                                     "werden: Das Druckmodul (numerilo-print.so) fehlt oder "
                                     "passt nicht zu diesem Programm.\nBitte installieren Sie "
                                     "BKS Numerilo neu."));
    QCOMPARE(parentOfMessage, mainWindow_);
    QCOMPARE(driver.unexpected, 0);
}

void TestModulePreview::moduleShowsThePreview() {
    setModuleFolder(QStringLiteral(NUMERILO_MODULE_FOLDER));
    QVERIFY(QFileInfo(findModule(QStringLiteral("numerilo-print"))).absolutePath() ==
            QDir(QStringLiteral(NUMERILO_MODULE_FOLDER)).absolutePath());

    QString previewClass;
    QWidget* parentOfPreview = nullptr;
    ModalDriver driver({[](QWidget* modal) {
                            auto* prompt = qobject_cast<QInputDialog*>(modal);
                            QVERIFY(prompt);
                            prompt->setTextValue(QStringLiteral("Lena"));
                            prompt->accept();
                        },
                        [&](QWidget* modal) {
                            previewClass = QString::fromLatin1(modal->metaObject()->className());
                            parentOfPreview = modal->parentWidget();
                            modal->close();
                        }});
    Series series(3);
    series.fillUp();
    showPreviewFromModule("Aufgabenblatt", series, mainWindow_);
    QCOMPARE(previewClass, QStringLiteral("numerilo::PreviewWindow"));
    QCOMPARE(parentOfPreview, mainWindow_);
    QCOMPARE(driver.unexpected, 0);
    QVERIFY(driver.steps.empty());
    // The window was destroyed when the call returned.
    QVERIFY(mainWindow_->findChildren<QDialog*>().isEmpty());
}

QTEST_MAIN(TestModulePreview)
#include "tst_ModulePreview.moc"
