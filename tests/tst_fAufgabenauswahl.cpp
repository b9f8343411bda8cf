// The task-type dialog: its tree against the catalogue, the choice, confirming and closing.

#include "series/fAufgabenauswahl.h"
#include "tasks/bkAufgaben.h"

#include "DialogTestHelpers.h"

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace numerilo;
using numerilo::test::WhenShown;

namespace {

// Looks the tree up by its object name, so a renamed widget yields nullptr and the caller's first
// dereference fails.
QTreeWidget* Tree(QWidget* dialog) {
    return dialog->findChild<QTreeWidget*>("tvFormu");
}

QToolButton* OkButton(QWidget* dialog) {
    return dialog->findChild<QToolButton*>("btOK");
}

// Searches every level of the tree for an exact text match and accepts only a single hit, so a
// caption that occurs twice or not at all gives nullptr instead of an arbitrary item.
QTreeWidgetItem* Node(QWidget* dialog, const QString& text) {
    const auto found = Tree(dialog)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.first() : nullptr;
}

// Clicks a node as the child would; its group must be open for a task type to be visible.
void Click(QWidget* dialog, const QString& text) {
    QTreeWidget* tree = Tree(dialog);
    QTreeWidgetItem* node = Node(dialog, text);
    // QVERIFY2 returns only from this helper on failure; the calling test records the failure but
    // keeps running its remaining lines.
    QVERIFY2(node, qPrintable(text));
    const QRect rect = tree->visualItemRect(node);
    QVERIFY2(rect.isValid(), qPrintable(text + " is not visible"));
    // Mouse events go to the viewport, not the tree widget itself, at the centre of the item's
    // visible rectangle.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

void DoubleClick(QWidget* dialog, const QString& text) {
    QTreeWidget* tree = Tree(dialog);
    QTreeWidgetItem* node = Node(dialog, text);
    QVERIFY2(node, qPrintable(text));
    const QRect rect = tree->visualItemRect(node);
    QVERIFY2(rect.isValid(), qPrintable(text + " is not visible"));
    // A double click begins with a click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    // The press pair is needed because mouseDClick alone sends only the double-click event,
    // without the first press and release.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestAufgabenauswahl : public QObject {
    Q_OBJECT

private slots:
    void treeHoldsTheCatalogue();
    void okWithNothingChosen();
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
};

// The stored tree: five groups with their task types in catalogue order, group and leaf
// pictures, nothing selected and no group open.
void TestAufgabenauswahl::treeHoldsTheCatalogue() {
    // The dialog is built but never shown: the tree is filled during construction, before Execute.
    TfrmAufgabenauswahl dialog;
    QTreeWidget* tree = Tree(&dialog);
    QVERIFY(tree);
    const auto& catalogue = Catalogue();
    QCOMPARE(tree->topLevelItemCount(), int(catalogue.size()));
    // One 16×16 rendering of the first group and of its first child serves as the reference; every
    // other group and leaf must match these pixel for pixel.
    const QImage groupPicture = tree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    const QImage leafPicture = tree->topLevelItem(0)->child(0)->icon(0).pixmap(16, 16).toImage();
    QVERIFY(!groupPicture.isNull() && !leafPicture.isNull());
    QVERIFY(groupPicture != leafPicture);

    // Counts leaves across all groups so the total of 21 task types is checked independently of
    // the per-group counts.
    int leaves = 0;
    for (int g = 0; g < int(catalogue.size()); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        QCOMPARE(group->text(0).toStdString(), std::string(catalogue[g].Caption));
        QCOMPARE(group->childCount(), int(catalogue[g].Types.size()));
        QVERIFY(!group->isExpanded());
        QCOMPARE(group->icon(0).pixmap(16, 16).toImage(), groupPicture);
        for (int t = 0; t < group->childCount(); ++t) {
            QTreeWidgetItem* leaf = group->child(t);
            QCOMPARE(leaf->text(0).toStdString(), std::string(catalogue[g].Types[t]));
            QCOMPARE(leaf->childCount(), 0);
            QCOMPARE(leaf->icon(0).pixmap(16, 16).toImage(), leafPicture);
            // Each leaf caption must also be accepted by IsCatalogueType, so the tree offers only
            // types the catalogue recognises.
            QVERIFY(IsCatalogueType(leaf->text(0).toStdString()));
            ++leaves;
        }
    }
    QCOMPARE(leaves, 21);
    QVERIFY(tree->selectedItems().isEmpty());
    // Without edit triggers, a double click cannot start renaming an item; it only confirms or
    // folds.
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The dialog has no cancel: OK before any choice is the way out, and returns an empty text.
void TestAufgabenauswahl::okWithNothingChosen() {
    TfrmAufgabenauswahl dialog;
    // The checks run while Execute is blocking, so they are registered before Execute is called.
    WhenShown([](QDialog* shown) {
        QVERIFY(OkButton(shown)->isEnabled());
        QTest::mouseClick(OkButton(shown), Qt::LeftButton);
        QVERIFY(!shown->isVisible());
    });
    // Execute yields the chosen task type as text, and an empty QString when nothing was chosen.
    QCOMPARE(dialog.Execute(), QString());
}

void TestAufgabenauswahl::groupEmptiesTheChoice() {
    TfrmAufgabenauswahl dialog;
    WhenShown([](QDialog* shown) {
        Click(shown, "Dividieren");
        QVERIFY(!OkButton(shown)->isEnabled());
        OkButton(shown)->click(); // disabled: nothing happens
        QVERIFY(shown->isVisible());
        shown->accept(); // confirmed with a group selected: nothing chosen
    });
    QCOMPARE(dialog.Execute(), QString());
}

void TestAufgabenauswahl::leafThenGroup() {
    TfrmAufgabenauswahl dialog;
    WhenShown([](QDialog* shown) {
        // Opening the group makes the leaf visible; choosing the leaf and then another group
        // discards that leaf, so OK is disabled again and accepting returns nothing.
        Click(shown, "Dividieren");
        Click(shown, "Dividieren bis 100");
        QVERIFY(OkButton(shown)->isEnabled());
        Click(shown, "Multiplizieren");
        QVERIFY(!OkButton(shown)->isEnabled());
        shown->accept();
    });
    QCOMPARE(dialog.Execute(), QString());
}

// Each row names a group and one of its leaves; the group is clicked first because a leaf under a
// closed group has no valid rectangle.
void TestAufgabenauswahl::okReturnsTheChosenLeaf_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("leaf");
    QTest::newRow("one-number times table") << "Einmaleins"
                                            << "Einmaleins einer Zahl";
    // The ü must survive the path from the catalogue through the tree to the returned QString
    // unchanged.
    QTest::newRow("umlaut") << "Addieren und Subtrahieren"
                            << "Addieren und Subtrahieren bis 20 ohne Zehnerübergang";
    QTest::newRow("last leaf") << "Gemischte Aufgaben"
                               << "Gemischte Aufgaben bis 1000";
}

void TestAufgabenauswahl::okReturnsTheChosenLeaf() {
    QFETCH(QString, group);
    QFETCH(QString, leaf);
    TfrmAufgabenauswahl dialog;
    // Captured by reference so the lambda sees the fetched row values.
    WhenShown([&](QDialog* shown) {
        Click(shown, group);
        Click(shown, leaf);
        QTest::mouseClick(OkButton(shown), Qt::LeftButton);
    });
    QCOMPARE(dialog.Execute(), leaf);
}

// A selected group opens; the group that loses the selection closes, the group of a selected
// task type stays open.
void TestAufgabenauswahl::selectionOpensOnlyItsGroup() {
    TfrmAufgabenauswahl dialog;
    WhenShown([](QDialog* shown) {
        Click(shown, "Dividieren");
        QVERIFY(Node(shown, "Dividieren")->isExpanded());
        Click(shown, "Dividieren durch Zehnerzahl");
        QVERIFY(Node(shown, "Dividieren")->isExpanded());
        Click(shown, "Multiplizieren");
        QVERIFY(!Node(shown, "Dividieren")->isExpanded());
        QVERIFY(Node(shown, "Multiplizieren")->isExpanded());
        // Keys move the selection the same way.
        QTest::keyClick(Tree(shown), Qt::Key_Up);
        // value(0) returns nullptr on an empty selection instead of failing. Up from
        // Multiplizieren lands on the Dividieren group itself because its leaves are folded away.
        QCOMPARE(Tree(shown)->selectedItems().value(0), Node(shown, "Dividieren"));
        QVERIFY(Node(shown, "Dividieren")->isExpanded());
        QVERIFY(!Node(shown, "Multiplizieren")->isExpanded());
    });
    // Only the fold states matter here; the returned text is ignored.
    dialog.Execute();
}

void TestAufgabenauswahl::doubleClickOnLeafConfirms() {
    TfrmAufgabenauswahl dialog;
    WhenShown([](QDialog* shown) {
        Click(shown, "Einmaleins");
        // The double click on a visible leaf both chooses and confirms it, closing the dialog.
        DoubleClick(shown, "Großes Einmaleins");
    });
    QCOMPARE(dialog.Execute(), QString("Großes Einmaleins"));
}

void TestAufgabenauswahl::doubleClickOnGroupOnlyFolds() {
    TfrmAufgabenauswahl dialog;
    bool stayedOpen = false;
    WhenShown([&](QDialog* shown) {
        DoubleClick(shown, "Dividieren");
        // Visibility is recorded inside the lambda because after Execute returns only the result
        // text can be inspected.
        stayedOpen = shown->isVisible();
        QVERIFY(!OkButton(shown)->isEnabled());
    });
    QCOMPARE(dialog.Execute(), QString());
    QVERIFY(stayedOpen);
}

// Closed through the window system with a task type selected: not a choice.
void TestAufgabenauswahl::closingReturnsEmpty() {
    TfrmAufgabenauswahl dialog;
    WhenShown([](QDialog* shown) {
        Click(shown, "Einmaleins");
        Click(shown, "Kleines Einmaleins");
        QVERIFY(OkButton(shown)->isEnabled());
        // close() takes the window-system path, neither OK nor accept, so the enabled choice is
        // dropped.
        shown->close();
    });
    QCOMPARE(dialog.Execute(), QString());
}

void TestAufgabenauswahl::escapeDoesNothing() {
    TfrmAufgabenauswahl dialog;
    bool stayedOpen = false;
    WhenShown([&](QDialog* shown) {
        Click(shown, "Dividieren");
        Click(shown, "Dividieren bis 100");
        // A plain QDialog would reject on Escape; here the dialog stays up and the leaf stays
        // selected, so the following OK still returns it.
        QTest::keyClick(Tree(shown), Qt::Key_Escape);
        stayedOpen = shown->isVisible();
        QTest::mouseClick(OkButton(shown), Qt::LeftButton);
    });
    QCOMPARE(dialog.Execute(), QString("Dividieren bis 100"));
    QVERIFY(stayedOpen);
}

void TestAufgabenauswahl::borderlessAndModal() {
    TfrmAufgabenauswahl dialog;
    // Size and tree geometry are fixed values; modality is checked only while the dialog is
    // running, since it is read inside the lambda.
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.size(), QSize(538, 436));
    QCOMPARE(Tree(&dialog)->geometry(), QRect(9, 40, 504, 321));
    bool modal = false;
    WhenShown([&](QDialog* shown) { modal = shown->isModal(); });
    dialog.Execute();
    QVERIFY(modal);
}

QTEST_MAIN(TestAufgabenauswahl)
#include "tst_fAufgabenauswahl.moc"
