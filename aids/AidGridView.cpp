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

constexpr int LineWidth = 1;

QColor ToColor(const TRgb& rgb) {
    return QColor(rgb.R, rgb.G, rgb.B);
}

QFont FontOf(const TCellStyle& style) {
    QFont font(QString::fromUtf8(style.FontFace.data(), qsizetype(style.FontFace.size())));
    font.setPixelSize(PointsToPixels(style.FontPoints));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    return font;
}

// What a screen reader learns of the grid: its name, the cursor cell and its text as the value,
// and how to work it. The cell editor, which holds the focus, is named after the cursor cell.
class TAidGridAccessible : public QAccessibleWidget {
public:
    explicit TAidGridAccessible(TAidGridView* view) : QAccessibleWidget(view, QAccessible::Table) {}

    QString text(QAccessible::Text t) const override {
        const auto* view = static_cast<const TAidGridView*>(widget());
        switch (t) {
        case QAccessible::Name:
            return view->accessibleName().isEmpty() ? QStringLiteral("Rechenkästchen")
                                                    : view->accessibleName();
        case QAccessible::Value:
            return view->CursorDescription();
        case QAccessible::Description:
            return view->accessibleDescription().isEmpty()
                       ? QStringLiteral("Ziffern eintippen; Pfeiltasten und Tab wechseln das "
                                        "Kästchen; Alt+Z übernimmt das Ergebnis")
                       : view->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* AidGridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("numerilo::TAidGridView") && object && object->isWidgetType())
        return new TAidGridAccessible(static_cast<TAidGridView*>(object));
    return nullptr;
}

} // namespace

TAidGridView::TAidGridView(QWidget* parent) : QWidget(parent), editor_(new QLineEdit(this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AidGridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(editor_);
    editor_->setFrame(false);
    editor_->setAccessibleDescription(QStringLiteral("Rechenkästchen"));
    editor_->setContextMenuPolicy(Qt::DefaultContextMenu);
    editor_->installEventFilter(this);
    editor_->hide();
    connect(editor_, &QLineEdit::textEdited, this, &TAidGridView::EditorEdited);
}

void TAidGridView::SetModel(TAidGrid* model) {
    model_ = model;
    topRow_ = 0;
    leftCol_ = 0;
    editor_->setVisible(model_ != nullptr);
    if (model_)
        Refresh(true);
    else
        update();
}

QString TAidGridView::CursorPlace() const {
    if (!model_)
        return {};
    return QStringLiteral("Zeile %1, Spalte %2").arg(model_->Row() + 1).arg(model_->Col() + 1);
}

QString TAidGridView::CursorDescription() const {
    if (!model_)
        return {};
    const QString text = QString::fromStdString(model_->Cell(model_->Col(), model_->Row()));
    return CursorPlace() + QStringLiteral(": ") + (text.isEmpty() ? QStringLiteral("leer") : text);
}

QRect TAidGridView::CellRect(int col, int row) const {
    if (!model_ || !model_->Contains(col, row) || col < leftCol_ || row < topRow_)
        return {};
    int x = 0;
    for (int c = leftCol_; c < col; ++c)
        x += model_->ColWidth(c) + LineWidth;
    int y = 0;
    for (int r = topRow_; r < row; ++r)
        y += model_->RowHeight(r) + LineWidth;
    return {x, y, model_->ColWidth(col), model_->RowHeight(row)};
}

QPoint TAidGridView::CellAt(const QPoint& pos) const {
    if (!model_)
        return {-1, -1};
    int col = -1;
    for (int c = leftCol_, x = 0; c < model_->ColCount(); ++c) {
        x += model_->ColWidth(c);
        if (pos.x() >= 0 && pos.x() < x) {
            col = c;
            break;
        }
        x += LineWidth;
        if (pos.x() < x)
            break; // on a grid line
    }
    int row = -1;
    for (int r = topRow_, y = 0; r < model_->RowCount(); ++r) {
        y += model_->RowHeight(r);
        if (pos.y() >= 0 && pos.y() < y) {
            row = r;
            break;
        }
        y += LineWidth;
        if (pos.y() < y)
            break;
    }
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

bool TAidGridView::event(QEvent* event) {
    // Every key, Tab included, goes through the cell editor: keys aimed at the control are
    // handed on to it. A key the editor leaves alone comes back here as its parent and then
    // goes on upwards.
    if (model_ && !forwarding_ && QApplication::focusWidget() != editor_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        forwarding_ = true;
        QApplication::sendEvent(editor_, event);
        forwarding_ = false;
        return true;
    }
    return QWidget::event(event);
}

bool TAidGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress)
        return HandleKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool TAidGridView::HandleKey(QKeyEvent* event) {
    if (!model_)
        return false;
    const int key = event->key();
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Tab:
        model_->Navigate(TNavKey::Tab);
        break;
    case Qt::Key_Backtab:
        model_->Navigate(TNavKey::BackTab);
        break;
    case Qt::Key_Left:
        model_->Navigate(TNavKey::Left);
        break;
    case Qt::Key_Right:
        model_->Navigate(TNavKey::Right);
        break;
    case Qt::Key_Up:
        model_->Navigate(TNavKey::Up);
        break;
    case Qt::Key_Down:
        model_->Navigate(TNavKey::Down);
        break;
    case Qt::Key_Delete:
        // The key-down rule first; then the editor deletes as editors do.
        model_->KeyDown(TKeyDown::Delete);
        Refresh(false);
        return false;
    case Qt::Key_Backspace:
        model_->KeyDown(TKeyDown::Backspace);
        model_->KeyPress(CharBackspace);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        model_->KeyPress(CharEnter);
        break;
    case Qt::Key_Escape:
        model_->KeyPress(U'\x1b');
        break;
    default:
        if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
            // Ctrl+letter types a control character (Ctrl+V is character 22).
            model_->KeyPress(static_cast<char32_t>(key - Qt::Key_A + 1));
        } else if (const QString text = event->text(); !text.isEmpty()) {
            model_->KeyPress(text.toUcs4().value(0));
        } else {
            return false; // Home, End, function keys: left to the editor
        }
    }
    Refresh(true);
    return true;
}

void TAidGridView::EditorEdited(const QString& text) {
    if (!model_)
        return;
    model_->SetEditText(text.toStdString());
    Refresh(false);
}

void TAidGridView::Refresh(bool selectText) {
    if (!model_)
        return;
    topRow_ = FirstVisible(model_->RowHeights(), LineWidth, height(), topRow_, model_->Row());
    leftCol_ = FirstVisible(model_->ColWidths(), LineWidth, width(), leftCol_, model_->Col());
    editor_->setGeometry(CellRect(model_->Col(), model_->Row()));
    const QString text = QString::fromStdString(model_->Cell(model_->Col(), model_->Row()));
    if (editor_->text() != text)
        editor_->setText(text);
    if (selectText)
        editor_->selectAll();
    // The focused editor carries the cursor cell's place as its name, so a screen reader says
    // where the child types whenever the cursor moves; the grid tells the cell's text too.
    const QString place = CursorPlace();
    if (editor_->accessibleName() != place)
        editor_->setAccessibleName(place);
    update();
    emit Changed();
}

void TAidGridView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (model_) {
        topRow_ = FirstVisible(model_->RowHeights(), LineWidth, height(), topRow_, model_->Row());
        leftCol_ = FirstVisible(model_->ColWidths(), LineWidth, width(), leftCol_, model_->Col());
        editor_->setGeometry(CellRect(model_->Col(), model_->Row()));
    }
}

void TAidGridView::mousePressEvent(QMouseEvent* event) {
    if (!model_ || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    editor_->setFocus(Qt::MouseFocusReason);
    const QPoint cell = CellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    model_->MoveTo(cell.x(), cell.y());
    Refresh(true);
}

void TAidGridView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!model_)
        return;
    const QColor windowText = palette().color(QPalette::WindowText);
    for (int row = topRow_; row < model_->RowCount(); ++row) {
        for (int col = leftCol_; col < model_->ColCount(); ++col) {
            const QRect cell = CellRect(col, row);
            if (cell.left() >= width() || cell.top() >= height())
                continue;
            // The grid lines right of and below the cell.
            painter.fillRect(cell.right() + 1, cell.top(), LineWidth, cell.height() + LineWidth,
                             QColor(GridLineColor));
            painter.fillRect(cell.left(), cell.bottom() + 1, cell.width() + LineWidth, LineWidth,
                             QColor(GridLineColor));
            const TCellStyle style = model_->Style(col, row);
            const TRect r{cell.left(), cell.top(), cell.left() + cell.width(),
                          cell.top() + cell.height()};
            painter.fillRect(cell, ToColor(style.Fill));
            const QString text = QString::fromStdString(model_->Cell(col, row));
            if (!text.isEmpty()) {
                const QFont font = FontOf(style);
                const QFontMetrics metrics(font);
                const TPoint origin =
                    TextOrigin(style, r, metrics.horizontalAdvance(text), metrics.height());
                painter.setFont(font);
                painter.setPen(style.FontColor ? ToColor(*style.FontColor) : windowText);
                painter.setClipRect(cell);
                painter.drawText(QPoint(origin.X, origin.Y + metrics.ascent()), text);
                painter.setClipping(false);
            }
            if (style.Bar) {
                const TRect bar = BarRect(r);
                painter.fillRect(QRect(bar.Left, bar.Top, bar.Width(), bar.Height()), Qt::black);
            }
        }
    }
}

} // namespace numerilo
