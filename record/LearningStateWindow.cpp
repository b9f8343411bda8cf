// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LearningStateWindow.h"

#include "record/LearningCharts.h"
#include "record/LearningTexts.h"
#include "tasks/TaskTypes.h"
#include "widgets/Fonts.h"

#include "ui_LearningStateWindow.h"

#include <QHeaderView>
#include <QTimer>

namespace numerilo {

namespace {

// The item is enabled and selectable but not editable, so the tables show figures the child cannot
// change. Vertical centring is always added to the given horizontal alignment, and the table that
// receives the item through setItem takes ownership of it.
QTableWidgetItem* readOnlyItem(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

// The constructor chooses one of two pages. It shows the empty page when a problem text is given
// or the overview holds nothing, and otherwise fills the figures page from overview.
// setPrintReport and offerPractise test which page is current, so they only work as intended after
// this constructor has chosen it.
LearningStateWindow::LearningStateWindow(const LearningOverview& overview, const QString& problem,
                                         QWidget* parent)
    : FixedDialog(parent, Frame::WindowSystem), ui_(std::make_unique<::Ui::LearningStateWindow>()) {
    ui_->setupUi(this);
    setFontPixelSize(this, 12);
    setFontPixelSize(ui_->titleLabel, 19);
    setFontPixelSize(ui_->summaryLabel, 13);
    for (QLabel* title :
         {ui_->mapTitleLabel, ui_->trendTitleLabel, ui_->hardTitleLabel, ui_->typeTitleLabel})
        setFontPixelSize(title, 13);
    setFontPixelSize(ui_->emptyLabel, 16);
    fixSize();

    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The choice is stored before accept so that run returns PractiseHardTasks. The close button
    // leaves choice_ at the Close that run set.
    connect(ui_->practiseButton, &QPushButton::clicked, this, [this] {
        choice_ = Choice::PractiseHardTasks;
        accept();
    });
    // The callback gets the window as its parent; while no callback is set, a click does nothing.
    connect(ui_->printButton, &QPushButton::clicked, this, [this] {
        if (printReport_)
            printReport_(this);
    });
    // The print button stays hidden until setPrintReport supplies a callback.
    ui_->printButton->setVisible(false);

    // When a problem text is given, it takes the summary's place, and the empty page gets its own
    // message. The practise button is hidden because there are no figures to practise from. The
    // early return leaves the map, trend and tables unfilled.
    if (!problem.isEmpty()) {
        ui_->summaryLabel->setText(problem);
        ui_->emptyLabel->setText(tr("Der Lernstand kann gerade nicht gelesen werden."));
        ui_->pages->setCurrentWidget(ui_->emptyPage);
        ui_->practiseButton->setVisible(false);
        return;
    }
    // An empty overview keeps the empty page's text as the form defines it.
    if (overview.empty()) {
        ui_->pages->setCurrentWidget(ui_->emptyPage);
        ui_->practiseButton->setVisible(false);
        return;
    }
    ui_->pages->setCurrentWidget(ui_->figuresPage);
    ui_->summaryLabel->setText(summaryText(overview));
    fillMap(overview);
    ui_->trendChart->setDays(overview.days);
    fillTypes(overview);
    fillHardest(overview);
    // The button stays visible but disabled when no hard task is known. hardCount counts every
    // hard task, not only the ones in the list.
    ui_->practiseButton->setEnabled(overview.hardCount > 0);
}

LearningStateWindow::~LearningStateWindow() = default;

void LearningStateWindow::setPrintReport(std::function<void(QWidget*)> print) {
    printReport_ = std::move(print);
    // The button appears only with a callback and on the figures page; passing an empty function
    // hides it again.
    ui_->printButton->setVisible(printReport_ && ui_->pages->currentWidget() == ui_->figuresPage);
}

void LearningStateWindow::offerPractise(bool offered) {
    ui_->practiseButton->setVisible(offered && ui_->pages->currentWidget() == ui_->figuresPage);
}

// choice_ is reset on every run, so a window shown twice does not return an earlier choice. Moving
// focus to the map before exec triggers the FocusIn that eventFilter handles.
LearningStateWindow::Choice LearningStateWindow::run() {
    choice_ = Choice::Close;
    if (ui_->pages->currentWidget() == ui_->figuresPage)
        ui_->mapTable->setFocus();
    exec();
    return choice_;
}

bool LearningStateWindow::eventFilter(QObject* watched, QEvent* event) {
    // Whenever the map takes the keyboard (the window coming up, being activated, Tab), its
    // current cell is made current anew once the table's own focus is told: a cell made current
    // while the map has the focus is what a screen reader says, not just the table.
    if (watched == ui_->mapTable && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, ui_->mapTable, [map = ui_->mapTable] {
            // currentRow and currentColumn are -1 when no cell is current, so the clamp falls back
            // to the top-left cell.
            const int row = std::max(0, map->currentRow());
            const int column = std::max(0, map->currentColumn());
            // Clearing the current cell first makes the next call a real change even when the cell
            // was already current, so the view reports it again.
            map->setCurrentCell(-1, -1);
            map->setCurrentCell(row, column);
        });
    }
    return FixedDialog::eventFilter(watched, event);
}

// Builds a kMapSize by kMapSize grid whose 1-based row r and column c hold r times c. Each cell
// carries its colour and hard flag for the delegate, and its spoken description as both tooltip
// and accessible text. The event filter is installed only after every cell exists.
void LearningStateWindow::fillMap(const LearningOverview& overview) {
    QTableWidget& map = *ui_->mapTable;
    constexpr int size = LearningOverview::kMapSize;
    map.setRowCount(size);
    map.setColumnCount(size);
    // The delegate is parented to the map, so it is deleted together with the table.
    map.setItemDelegate(new MapCellDelegate(&map));
    map.setEditTriggers(QAbstractItemView::NoEditTriggers);
    map.setSelectionMode(QAbstractItemView::SingleSelection);
    map.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    map.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    map.setShowGrid(false);
    // Tab leaves the map for the next control; the arrow keys walk its cells.
    map.setTabKeyNavigation(false);
    map.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    map.verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The header labels count from 1, while the table's sections count from 0.
    for (int i = 1; i <= size; ++i) {
        map.setHorizontalHeaderItem(i - 1, new QTableWidgetItem(QString::number(i)));
        map.setVerticalHeaderItem(i - 1, new QTableWidgetItem(QString::number(i)));
    }
    for (int row = 1; row <= size; ++row) {
        for (int column = 1; column <= size; ++column) {
            const MapCell& cell = overview.cell(row, column);
            const QString text = mapCellText(row, column, cell);
            // For example, row 7 and column 8 show "56" and read "7 mal 8: …" from mapCellText.
            // The overview's cells are 1-based, so the item goes to table cell (6, 7).
            auto* item = readOnlyItem(QString::number(row * column), Qt::AlignCenter);
            item->setData(MapCellDelegate::kColourRole, toQColor(cellColour(cell)));
            item->setData(MapCellDelegate::kHardRole, cell.hard);
            item->setData(Qt::ToolTipRole, text);
            item->setData(Qt::AccessibleTextRole, text);
            map.setItem(row - 1, column - 1, item);
        }
    }
    // Starting on the cell for 1 times 1 gives the arrow keys a place to begin and gives
    // eventFilter a valid cell to refresh.
    map.setCurrentCell(0, 0);
    map.installEventFilter(this);
}

// Adds one row per TypeFigures, in the order the overview lists them. The caption column
// stretches, and the four figure columns fit their contents and are right-aligned.
void LearningStateWindow::fillTypes(const LearningOverview& overview) {
    QTableWidget& table = *ui_->typeTable;
    table.setColumnCount(5);
    table.setHorizontalHeaderLabels({tr("Aufgabenart"), tr("Serien"), tr("Aufgaben"),
                                     tr("Sofort richtig"), tr("Zeit je Aufgabe")});
    table.setRowCount(static_cast<int>(overview.types.size()));
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        table.horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    int row = 0;
    for (const TypeFigures& type : overview.types) {
        const Qt::Alignment right = Qt::AlignRight;
        table.setItem(row, 0, readOnlyItem(QString::fromStdString(shownCaption(type.taskType))));
        table.setItem(row, 1, readOnlyItem(QString::number(type.series), right));
        table.setItem(row, 2, readOnlyItem(QString::number(type.tasks), right));
        // The share is taken of all tasks of the type, so it matches the summary's "sofort
        // richtig" for the whole record.
        table.setItem(row, 3, readOnlyItem(percentText(type.rightFirstTry, type.tasks), right));
        table.setItem(row, 4, readOnlyItem(secondsText(type.medianMs), right));
        ++row;
    }
}

// The grid is computed from the list's size at the time of the call. For example, a list 308 wide
// and 156 high gives cells of 150 by 30, which is two columns of five.
void LearningStateWindow::fillHardest(const LearningOverview& overview) {
    QListWidget& list = *ui_->hardList;
    // Two columns of five, hardest first down the left one.
    list.setFlow(QListView::TopToBottom);
    list.setWrapping(true);
    const QSize cell((list.width() - 8) / 2, (list.height() - 6) / 5);
    list.setGridSize(cell);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each item exactly its cell: an item taller than the grid would stand out of it, and the
    // first one would be cut at the list's top.
    const auto add = [&](const QString& text) {
        auto* item = new QListWidgetItem(text, &list);
        item->setSizeHint(cell);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    // With no hard task at all, a single placeholder item fills the first cell.
    if (overview.hardest.empty()) {
        add(tr("Keine – prima!"));
        return;
    }
    for (const HardTask& task : overview.hardest)
        add(hardTaskText(task));
}

} // namespace numerilo
