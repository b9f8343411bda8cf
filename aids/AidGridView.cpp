// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/AidGridView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace numerilo {

namespace {

// Width in pixels of each grid line. cellRect and cellAt add it after every column and row, so
// each cell is followed by one line to its right and one below.
constexpr int kLineWidth = 1;

QColor toColor(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont fontOf(const CellStyle& style) {
    // The face name is taken as UTF-8 with an explicit length, so the string needs no terminator.
    // The size is set in pixels from the style's points.
    QFont font(QString::fromUtf8(style.fontFace.data(), qsizetype(style.fontFace.size())));
    font.setPixelSize(pointsToPixels(style.fontPoints));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

// What a screen reader learns of the grid: its name, the cursor cell and its text as the value,
// and how to work it. The cell editor, which holds the focus, is named after the cursor cell.
class AidGridAccessible : public QAccessibleWidget {
public:
    explicit AidGridAccessible(AidGridView* view) : QAccessibleWidget(view, QAccessible::Table) {}

    QString text(QAccessible::Text t) const override {
        // The static_cast holds because aidGridAccessibleFactory creates this interface only for
        // AidGridView objects.
        const auto* view = static_cast<const AidGridView*>(widget());
        switch (t) {
        case QAccessible::Name:
            return view->accessibleName().isEmpty()
                       ? QCoreApplication::translate("AidGridView", "Rechenkästchen")
                       : view->accessibleName();
        case QAccessible::Value:
            return view->cursorDescription();
        case QAccessible::Description:
            return view->accessibleDescription().isEmpty()
                       ? QCoreApplication::translate(
                             "AidGridView", "Ziffern eintippen; Pfeiltasten und Tab wechseln das "
                                            "Kästchen; Alt+Z übernimmt das Ergebnis")
                       : view->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// The factory answers only for AidGridView widgets. For every other class it returns nullptr,
// which leaves Qt to build that object's interface by other means.
QAccessibleInterface* aidGridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(AidGridView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AidGridAccessible(static_cast<AidGridView*>(object));
    return nullptr;
}

} // namespace

AidGridView::AidGridView(QWidget* parent) : QWidget(parent), editor_(new QLineEdit(this)) {
    // The function-local static runs the lambda once per process, so the factory is installed by
    // the first view only, however many views are created.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(aidGridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Opaque painting is possible because paintEvent fills the whole rectangle with white before
    // drawing, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the grid lands on the editor. event() relies on this when it decides whether
    // a key still has to be sent on to the editor.
    setFocusProxy(editor_);
    editor_->setFrame(false);
    editor_->setAccessibleDescription(QCoreApplication::translate("AidGridView", "Rechenkästchen"));
    editor_->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The filter lets forwardKey see each key press aimed at the editor before the editor itself
    // handles it.
    editor_->installEventFilter(this);
    editor_->hide();
    // textEdited is emitted for the user's edits only, not for setText, so refresh writing the
    // model's text back into the editor does not call takeEditorText again.
    connect(editor_, &QLineEdit::textEdited, this, &AidGridView::takeEditorText);
}

void AidGridView::setModel(AidGrid* model) {
    model_ = model;
    // The scroll position is reset before refresh, so firstVisible starts the new model from its
    // top-left cell.
    topRow_ = 0;
    leftCol_ = 0;
    editor_->setVisible(model_ != nullptr);
    if (model_)
        refresh(true);
    else
        update();
}

QString AidGridView::cursorPlace() const {
    if (!model_)
        return {};
    // The model counts from 0. With the cursor at column 2, row 1, the text reads "Zeile 2, Spalte
    // 3".
    return QCoreApplication::translate("AidGridView", "Zeile %1, Spalte %2")
        .arg(model_->cursorRow() + 1)
        .arg(model_->cursorCol() + 1);
}

QString AidGridView::cursorDescription() const {
    if (!model_)
        return {};
    const QString text =
        QString::fromStdString(model_->cell(model_->cursorCol(), model_->cursorRow()));
    return cursorPlace() + QStringLiteral(": ") + (text.isEmpty() ? QStringLiteral("leer") : text);
}

QRect AidGridView::cellRect(int col, int row) const {
    // Cells above or left of the first visible row or column give an empty rectangle. Cells past
    // the right or bottom edge still get one, lying outside the widget.
    if (!model_ || !model_->contains(col, row) || col < leftCol_ || row < topRow_)
        return {};
    int x = 0;
    // Each earlier visible column adds its width plus one line. With leftCol_ 0 and widths 30 and
    // 40, column 2 starts at x = 30+1+40+1 = 72.
    for (int c = leftCol_; c < col; ++c)
        x += model_->colWidth(c) + kLineWidth;
    int y = 0;
    for (int r = topRow_; r < row; ++r)
        y += model_->rowHeight(r) + kLineWidth;
    return {x, y, model_->colWidth(col), model_->rowHeight(row)};
}

QPoint AidGridView::cellAt(const QPoint& pos) const {
    if (!model_)
        return {-1, -1};
    int col = -1;
    // x first grows by the column's width, then by its line. With widths 30 and 40, x 0..29 gives
    // column 0, x 30 is on a line and gives -1, and x 31..70 gives column 1. A negative x fails
    // the first test and breaks at once.
    for (int c = leftCol_, x = 0; c < model_->colCount(); ++c) {
        x += model_->colWidth(c);
        if (pos.x() >= 0 && pos.x() < x) {
            col = c;
            break;
        }
        x += kLineWidth;
        if (pos.x() < x)
            break; // on a grid line
    }
    int row = -1;
    for (int r = topRow_, y = 0; r < model_->rowCount(); ++r) {
        y += model_->rowHeight(r);
        if (pos.y() >= 0 && pos.y() < y) {
            row = r;
            break;
        }
        y += kLineWidth;
        if (pos.y() < y)
            break;
    }
    // A point on a line, left of or above the control, or past the last column or row gives (-1,
    // -1).
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

bool AidGridView::event(QEvent* event) {
    // Every key, Tab included, goes through the cell editor: keys aimed at the control are
    // handed on to it. A key the editor leaves alone comes back here as its parent and then
    // goes on upwards.
    if (model_ && !forwarding_ && QApplication::focusWidget() != editor_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        // The flag is set around sendEvent because a key the editor leaves alone propagates back
        // to this widget's event(). There the flag stops it from being sent to the editor a second
        // time.
        forwarding_ = true;
        QApplication::sendEvent(editor_, event);
        forwarding_ = false;
        return true;
    }
    return QWidget::event(event);
}

bool AidGridView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true from forwardKey stops the editor from seeing the key. The editor then shows
    // only what refresh copies from the model.
    if (watched == editor_ && event->type() == QEvent::KeyPress)
        return forwardKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool AidGridView::forwardKey(QKeyEvent* event) {
    if (!model_)
        return false;
    const int key = event->key();
    // Only the letter case below uses the Control state.
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Tab:
        model_->navigate(NavigationKey::Tab);
        break;
    case Qt::Key_Backtab:
        model_->navigate(NavigationKey::BackTab);
        break;
    case Qt::Key_Left:
        model_->navigate(NavigationKey::Left);
        break;
    case Qt::Key_Right:
        model_->navigate(NavigationKey::Right);
        break;
    case Qt::Key_Up:
        model_->navigate(NavigationKey::Up);
        break;
    case Qt::Key_Down:
        model_->navigate(NavigationKey::Down);
        break;
    case Qt::Key_Delete:
        // The model's editing rule first; then the editor deletes as editors do.
        model_->editKeyPressed(EditKey::Delete);
        // refresh(false) leaves the editor's caret where it is. Returning false lets the editor
        // delete as well, and if its text changes, textEdited hands the result to the model
        // through takeEditorText.
        refresh(false);
        return false;
    case Qt::Key_Backspace:
        // Backspace reaches the model twice, as an edit key and as a typed character, and is not
        // passed to the editor.
        model_->editKeyPressed(EditKey::Backspace);
        model_->keyTyped(kCharBackspace);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        model_->keyTyped(kCharEnter);
        break;
    case Qt::Key_Escape:
        model_->keyTyped(U'\x1b');
        break;
    default:
        // Qt::Key_A to Qt::Key_Z are consecutive, so the offset plus one maps A to 1 and Z to 26.
        if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
            // Ctrl+letter types a control character (Ctrl+V is character 22).
            model_->keyTyped(static_cast<char32_t>(key - Qt::Key_A + 1));
        } else if (const QString text = event->text(); !text.isEmpty()) {
            // Only the first code point of the text is typed. toUcs4 keeps a character outside the
            // BMP as one value rather than two halves.
            model_->keyTyped(text.toUcs4().value(0));
        } else {
            return false; // Home, End, function keys: left to the editor
        }
    }
    // Every consumed key ends with the whole text of the cursor cell selected, whether or not the
    // cursor moved.
    refresh(true);
    return true;
}

void AidGridView::takeEditorText(const QString& text) {
    if (!model_)
        return;
    // The whole editor text replaces the cursor cell. refresh(false) then keeps the child's caret
    // and selection, and it rewrites the editor only when the model stored something different.
    model_->setCursorCellText(text.toStdString());
    refresh(false);
}

void AidGridView::refresh(bool selectText) {
    if (!model_)
        return;
    // Scrolling comes first, because cellRect below depends on the new topRow_ and leftCol_.
    // Without this order the editor would sit on the cell's old place.
    topRow_ =
        firstVisible(model_->rowHeights(), kLineWidth, height(), topRow_, model_->cursorRow());
    leftCol_ =
        firstVisible(model_->colWidths(), kLineWidth, width(), leftCol_, model_->cursorCol());
    editor_->setGeometry(cellRect(model_->cursorCol(), model_->cursorRow()));
    const QString text =
        QString::fromStdString(model_->cell(model_->cursorCol(), model_->cursorRow()));
    // Calling setText only on a difference keeps the caret during ordinary typing.
    if (editor_->text() != text)
        editor_->setText(text);
    if (selectText)
        editor_->selectAll();
    showCursorLook();
    // The focused editor carries the cursor cell's place and text as its name ("Zeile 2,
    // Spalte 3: leer"), so a screen reader says where the child types; the grid tells it too.
    const QString said = cursorDescription();
    if (editor_->accessibleName() != said)
        editor_->setAccessibleName(said);
    update();
    // changed is emitted last, so its listeners, such as the aid window's face, see the finished
    // state.
    emit changed();
}

// The method reads model_ without a check; its only caller, refresh, returns early without a
// model.
void AidGridView::showCursorLook() {
    // The editor covers the cursor cell, so it wears the cell's tint and frame. The rule names
    // the editor's class only: the editor's context menu keeps the normal menu look.
    const CellStyle style = model_->style(model_->cursorCol(), model_->cursorRow());
    const QColor fill = toColor(style.fill);
    const QColor frame = toColor(kCursorFrameColor);
    const QString sheet =
        style.cursorFrame
            ? QStringLiteral("QLineEdit { background-color: %1; border: %2px solid %3; }")
                  .arg(fill.name())
                  .arg(kCursorFrameWidth)
                  .arg(frame.name())
            : QStringLiteral("QLineEdit { background-color: %1; border: none; }").arg(fill.name());
    // Comparing first avoids re-applying the style sheet on every key when the cell's look is
    // unchanged.
    if (editor_->styleSheet() != sheet)
        editor_->setStyleSheet(sheet);
}

// After a resize only the scroll position and the editor's place are recomputed. The editor's text
// is not touched, and changed is not emitted.
void AidGridView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (model_) {
        topRow_ =
            firstVisible(model_->rowHeights(), kLineWidth, height(), topRow_, model_->cursorRow());
        leftCol_ =
            firstVisible(model_->colWidths(), kLineWidth, width(), leftCol_, model_->cursorCol());
        editor_->setGeometry(cellRect(model_->cursorCol(), model_->cursorRow()));
    }
}

void AidGridView::mousePressEvent(QMouseEvent* event) {
    if (!model_ || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Focus is set before the hit test, so a click on a grid line or on empty space still focuses
    // the editor but leaves the cursor where it was.
    editor_->setFocus(Qt::MouseFocusReason);
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    model_->moveTo(cell.x(), cell.y());
    refresh(true);
}

void AidGridView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!model_)
        return;
    const QColor windowText = palette().color(QPalette::WindowText);
    // Each cell is painted in order: its lines, its fill, its clipped text, its bar, then its
    // cursor frame, so each later layer lies over the earlier ones.
    for (int row = topRow_; row < model_->rowCount(); ++row) {
        for (int col = leftCol_; col < model_->colCount(); ++col) {
            const QRect cell = cellRect(col, row);
            // continue rather than break, because the loop also visits later columns and rows that
            // lie off-screen.
            if (cell.left() >= width() || cell.top() >= height())
                continue;
            // The grid lines right of and below the cell.
            painter.fillRect(cell.right() + 1, cell.top(), kLineWidth, cell.height() + kLineWidth,
                             QColor(kGridLineColor));
            painter.fillRect(cell.left(), cell.bottom() + 1, cell.width() + kLineWidth, kLineWidth,
                             QColor(kGridLineColor));
            const CellStyle style = model_->style(col, row);
            // Unlike QRect's right() and bottom(), this Rect's right and bottom are exclusive
            // (left + width).
            const Rect r{cell.left(), cell.top(), cell.left() + cell.width(),
                         cell.top() + cell.height()};
            painter.fillRect(cell, toColor(style.fill));
            const QString text = QString::fromStdString(model_->cell(col, row));
            if (!text.isEmpty()) {
                const QFont font = fontOf(style);
                const QFontMetrics metrics(font);
                const Point origin =
                    textOrigin(style, r, metrics.horizontalAdvance(text), metrics.height());
                painter.setFont(font);
                // A style without its own font colour falls back to the palette's window text
                // colour.
                painter.setPen(style.fontColor ? toColor(*style.fontColor) : windowText);
                // The clip keeps text that is wider than the cell from spilling into its
                // neighbours. It is cleared again straight after drawing.
                painter.setClipRect(cell);
                // drawText places text by its baseline, so the ascent is added to the top from
                // textOrigin.
                painter.drawText(QPoint(origin.x, origin.y + metrics.ascent()), text);
                painter.setClipping(false);
            }
            if (style.bar) {
                const Rect bar = barRect(r);
                painter.fillRect(QRect(bar.left, bar.top, bar.width(), bar.height()), Qt::black);
            }
            if (style.cursorFrame) {
                const int w = kCursorFrameWidth;
                // The pen is centred on the rectangle's edge, so insetting by half the width keeps
                // the whole frame inside the cell; a width of 2 gives an inset of 1 on each side.
                const QRectF inside = QRectF(cell).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
                painter.setPen(QPen(toColor(kCursorFrameColor), w));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(inside);
            }
        }
    }
}

} // namespace numerilo
