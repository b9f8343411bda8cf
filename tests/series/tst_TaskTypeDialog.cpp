// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The task-type dialog: its tree against the catalogue, the choice, confirming and closing.

#include "series/TaskTypeDialog.h"
#include "tasks/TaskTypes.h"

#include "support/ModalDriver.h"

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace numerilo;
using numerilo::test::whenShown;

namespace {

// Found by object name; the result is null if no such tree exists.
QTreeWidget* treeOf(QWidget* dialog) {
    return dialog->findChild<QTreeWidget*>("typeTree");
}

QToolButton* okButton(QWidget* dialog) {
    return dialog->findChild<QToolButton*>("okButton");
}

// Matches exact texts at any depth. It returns null unless exactly one node matches, so the group
// "Einmaleins" is not mixed up with leaves that only start with it.
QTreeWidgetItem* nodeOf(QWidget* dialog, const QString& text) {
    const auto found = treeOf(dialog)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.first() : nullptr;
}

// Clicks a node as the child would; its group must be open for a task type to be visible.
void click(QWidget* dialog, const QString& text) {
    QTreeWidget* tree = treeOf(dialog);
    QTreeWidgetItem* node = nodeOf(dialog, text);
    // QVERIFY here returns only from this helper, not from the test; callers must check for
    // failure themselves.
    QVERIFY2(node, qPrintable(text));
    const QRect rect = tree->visualItemRect(node);
    // A task type inside a closed group has an invalid rect, so its group has to be opened by an
    // earlier click.
    QVERIFY2(rect.isValid(), qPrintable(text + " is not visible"));
    // Tree items are not widgets; the click goes to the viewport at the item's centre.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

// A double click begins with a click.
void doubleClick(QWidget* dialog, const QString& text) {
    click(dialog, text);
    // Stops here when the first click already failed, so no second lookup or double click follows.
    if (QTest::currentTestFailed())
        return;
    QTreeWidget* tree = treeOf(dialog);
    const QRect rect = tree->visualItemRect(nodeOf(dialog, text));
    // The click before supplies the selection; this adds the double-click event at the same point.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestTaskTypeDialog : public QObject {
    Q_OBJECT

private slots:
    void treeHoldsTheCatalogue();
    void firstDownReachesTheFirstType();
    void groupEmptiesTheChoice();
    void leafThenGroup();
    void okReturnsTheChosenLeaf_data();
    void okReturnsTheChosenLeaf();
    void selectionOpensOnlyItsGroup();
    void doubleClickOnLeafConfirms();
    void doubleClickOnGroupOnlyFolds();
    void closingReturnsEmpty();
    void escapeDoesNothing();
    void borderlessAndModal();
    void hardTasksEntry_data();
    void hardTasksEntry();
};

// The stored tree: five groups with their task types in catalogue order, group and leaf
// pictures; only the first group selected and open.
void TestTaskTypeDialog::treeHoldsTheCatalogue() {
    TaskTypeDialog dialog;
    QTreeWidget* tree = treeOf(&dialog);
    QVERIFY(tree);
    // The tree is checked against this catalogue, group by group and type by type.
    const auto& catalogue = numerilo::catalogue();
    QCOMPARE(tree->topLevelItemCount(), int(catalogue.size()));
    // Pictures are compared as 16x16 images, because icons themselves are not compared by content.
    const QImage groupPicture = tree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    const QImage leafPicture = tree->topLevelItem(0)->child(0)->icon(0).pixmap(16, 16).toImage();
    QVERIFY(!groupPicture.isNull() && !leafPicture.isNull());
    QVERIFY(groupPicture != leafPicture);

    int leaves = 0;
    for (int g = 0; g < int(catalogue.size()); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        QCOMPARE(group->text(0).toStdString(), std::string(catalogue[g].caption));
        QCOMPARE(group->childCount(), int(catalogue[g].types.size()));
        // Only group 0 starts open.
        QCOMPARE(group->isExpanded(), g == 0);
        QCOMPARE(group->icon(0).pixmap(16, 16).toImage(), groupPicture);
        for (int t = 0; t < group->childCount(); ++t) {
            QTreeWidgetItem* leaf = group->child(t);
            QCOMPARE(leaf->text(0).toStdString(), std::string(catalogue[g].types[t]));
            QCOMPARE(leaf->childCount(), 0);
            QCOMPARE(leaf->icon(0).pixmap(16, 16).toImage(), leafPicture);
            // Every leaf text is accepted by isCatalogueType, so each leaf can be returned as a
            // choice.
            QVERIFY(isCatalogueType(leaf->text(0).toStdString()));
            ++leaves;
        }
    }
    // The catalogue's groups hold 21 task types in all.
    QCOMPARE(leaves, 21);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->topLevelItem(0)});
    // Items cannot be edited in place, so a double click does not rename them.
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The dialog opens on its first group, selected, so the first Down arrow goes to the first
// task type and not past it. A group is no choice: OK waits for a task type.
void TestTaskTypeDialog::firstDownReachesTheFirstType() {
    TaskTypeDialog dialog;
    whenShown([](QDialog* shown) {
        QTreeWidget* tree = treeOf(shown);
        // The tree has the focus on show, so arrow keys reach it without a click.
        QVERIFY(tree->hasFocus());
        QCOMPARE(tree->selectedItems().value(0), nodeOf(shown, "Einmaleins"));
        // OK is disabled while a group is selected.
        QVERIFY(!okButton(shown)->isEnabled());
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->selectedItems().value(0), nodeOf(shown, "Kleines Einmaleins"));
        QVERIFY(okButton(shown)->isEnabled());
        // Return in the tree confirms the selected task type.
        QTest::keyClick(tree, Qt::Key_Return);
    });
    QCOMPARE(dialog.run(), std::string("Kleines Einmaleins"));
}

void TestTaskTypeDialog::groupEmptiesTheChoice() {
    TaskTypeDialog dialog;
    whenShown([](QDialog* shown) {
        click(shown, "Dividieren");
        QVERIFY(!okButton(shown)->isEnabled());
        okButton(shown)->click(); // disabled: nothing happens
        QVERIFY(shown->isVisible());
        // accept() goes around the disabled OK; run() then returns an empty string, because a
        // group is selected.
        shown->accept(); // confirmed with a group selected: nothing chosen
    });
    QCOMPARE(dialog.run(), std::string());
}

void TestTaskTypeDialog::leafThenGroup() {
    TaskTypeDialog dialog;
    whenShown([](QDialog* shown) {
        click(shown, "Dividieren");
        click(shown, "Dividieren bis 100");
        QVERIFY(okButton(shown)->isEnabled());
        // Selecting a group after a task type disables OK again and drops the earlier choice.
        click(shown, "Multiplizieren");
        QVERIFY(!okButton(shown)->isEnabled());
        shown->accept();
    });
    QCOMPARE(dialog.run(), std::string());
}

void TestTaskTypeDialog::okReturnsTheChosenLeaf_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("leaf");
    // The umlaut row checks that non-ASCII text survives the trip from QString to std::string and
    // back.
    QTest::newRow("one-number times table") << "Einmaleins"
                                            << "Einmaleins einer Zahl";
    QTest::newRow("umlaut") << "Addieren und Subtrahieren"
                            << "Addieren und Subtrahieren bis 20 ohne Zehnerübergang";
    QTest::newRow("last leaf") << "Gemischte Aufgaben"
                               << "Gemischte Aufgaben bis 1000";
}

void TestTaskTypeDialog::okReturnsTheChosenLeaf() {
    QFETCH(QString, group);
    QFETCH(QString, leaf);
    TaskTypeDialog dialog;
    whenShown([&](QDialog* shown) {
        // The group is clicked first so that it opens and its leaf becomes visible.
        click(shown, group);
        click(shown, leaf);
        QTest::mouseClick(okButton(shown), Qt::LeftButton);
    });
    QCOMPARE(QString::fromStdString(dialog.run()), leaf);
}

// A selected group opens; the group that loses the selection closes, the group of a selected
// task type stays open.
void TestTaskTypeDialog::selectionOpensOnlyItsGroup() {
    TaskTypeDialog dialog;
    whenShown([](QDialog* shown) {
        // Selecting a closed group opens it.
        click(shown, "Dividieren");
        QVERIFY(nodeOf(shown, "Dividieren")->isExpanded());
        click(shown, "Dividieren durch Zehnerzahl");
        QVERIFY(nodeOf(shown, "Dividieren")->isExpanded());
        click(shown, "Multiplizieren");
        QVERIFY(!nodeOf(shown, "Dividieren")->isExpanded());
        QVERIFY(nodeOf(shown, "Multiplizieren")->isExpanded());
        // Keys move the selection the same way.
        QTest::keyClick(treeOf(shown), Qt::Key_Up);
        // Dividieren closed when Multiplizieren was selected, so Up lands on the Dividieren group
        // itself; it reopens and Multiplizieren closes.
        QCOMPARE(treeOf(shown)->selectedItems().value(0), nodeOf(shown, "Dividieren"));
        QVERIFY(nodeOf(shown, "Dividieren")->isExpanded());
        QVERIFY(!nodeOf(shown, "Multiplizieren")->isExpanded());
    });
    dialog.run();
}

void TestTaskTypeDialog::doubleClickOnLeafConfirms() {
    TaskTypeDialog dialog;
    whenShown([](QDialog* shown) {
        // Opens Einmaleins so that "Großes Einmaleins" has a visible rect to double-click.
        click(shown, "Einmaleins");
        doubleClick(shown, "Großes Einmaleins");
    });
    QCOMPARE(dialog.run(), std::string("Großes Einmaleins"));
}

void TestTaskTypeDialog::doubleClickOnGroupOnlyFolds() {
    TaskTypeDialog dialog;
    bool stayedOpen = false;
    whenShown([&](QDialog* shown) {
        doubleClick(shown, "Dividieren");
        // Visibility is recorded inside the callback and checked after run(), once the dialog has
        // closed.
        stayedOpen = shown->isVisible();
        QVERIFY(!okButton(shown)->isEnabled());
    });
    QCOMPARE(dialog.run(), std::string());
    QVERIFY(stayedOpen);
}

// Closed through the window system with a task type selected: not a choice.
void TestTaskTypeDialog::closingReturnsEmpty() {
    TaskTypeDialog dialog;
    whenShown([](QDialog* shown) {
        click(shown, "Einmaleins");
        click(shown, "Kleines Einmaleins");
        QVERIFY(okButton(shown)->isEnabled());
        // Closing through the window system with a task type selected is no confirmation; run()
        // returns an empty string.
        shown->close();
    });
    QCOMPARE(dialog.run(), std::string());
}

void TestTaskTypeDialog::escapeDoesNothing() {
    TaskTypeDialog dialog;
    bool stayedOpen = false;
    whenShown([&](QDialog* shown) {
        click(shown, "Dividieren");
        click(shown, "Dividieren bis 100");
        // Escape neither closes the dialog nor clears the selection; OK afterwards still returns
        // the task type.
        QTest::keyClick(treeOf(shown), Qt::Key_Escape);
        stayedOpen = shown->isVisible();
        QTest::mouseClick(okButton(shown), Qt::LeftButton);
    });
    QCOMPARE(dialog.run(), std::string("Dividieren bis 100"));
    QVERIFY(stayedOpen);
}

void TestTaskTypeDialog::borderlessAndModal() {
    TaskTypeDialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Size and tree geometry are fixed pixel values, checked before the dialog is shown.
    QCOMPARE(dialog.size(), QSize(538, 436));
    QCOMPARE(treeOf(&dialog)->geometry(), QRect(9, 40, 504, 321));
    bool modal = false;
    // Modality is read while run() shows the dialog.
    whenShown([&](QDialog* shown) { modal = shown->isModal(); });
    dialog.run();
    QVERIFY(modal);
}

// With hard tasks, one more leaf below the five groups, its count in its text, drawn as a task
// type; chosen by keyboard it answers the hard tasks' caption. Without, the tree is the catalogue.
void TestTaskTypeDialog::hardTasksEntry_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1 << "Schwere Aufgaben üben (1 Aufgabe)";
    QTest::newRow("many") << 17 << "Schwere Aufgaben üben (17 Aufgaben)";
}

void TestTaskTypeDialog::hardTasksEntry() {
    QFETCH(int, count);
    QFETCH(QString, text);
    // The second argument is the number of hard tasks, which decides whether the extra entry
    // exists.
    TaskTypeDialog dialog(nullptr, count);
    QTreeWidget* tree = treeOf(&dialog);
    const int groups = int(numerilo::catalogue().size());
    // One extra top-level item only for a positive count; with 17 this is the catalogue's group
    // count plus one.
    QCOMPARE(tree->topLevelItemCount(), groups + (count > 0 ? 1 : 0));
    if (count == 0)
        return;
    // The entry comes after the last group.
    QTreeWidgetItem* entry = tree->topLevelItem(groups);
    QCOMPARE(entry->text(0), text);
    QCOMPARE(entry->childCount(), 0);
    // It uses the same picture as a task type, not a group's.
    QCOMPARE(entry->icon(0).pixmap(16, 16).toImage(),
             tree->topLevelItem(0)->child(0)->icon(0).pixmap(16, 16).toImage());
    whenShown([&](QDialog* shown) {
        // End moves the selection to the last item, which is the entry.
        QTest::keyClick(treeOf(shown), Qt::Key_End);
        QCOMPARE(treeOf(shown)->selectedItems().value(0)->text(0), text);
        QVERIFY(okButton(shown)->isEnabled());
        QTest::keyClick(treeOf(shown), Qt::Key_Return);
    });
    // The result is the hard tasks' caption, not the shown text with its count.
    QCOMPARE(dialog.run(), std::string(numerilo::kCaptionHardTasks));
}

QTEST_MAIN(TestTaskTypeDialog)
#include "tst_TaskTypeDialog.moc"
