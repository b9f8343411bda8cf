#include "print/RecordingCanvas.h"

namespace numerilo {

TPaperExtent PaperExtent(TPaperSize, TOrientation orientation) {
    // A4 is the only paper the program knows.
    constexpr double shortSide = 21.0, longSide = 29.7;
    if (orientation == TOrientation::Landscape)
        return {longSide, shortSide};
    return {shortSide, longSide};
}

void TRecordingCanvas::Clear() {
    pages_.assign(1, {});
}

void TRecordingCanvas::NewPage() {
    pages_.emplace_back();
}

const std::vector<TCanvasOp>& TRecordingCanvas::Page(int index) const {
    static const std::vector<TCanvasOp> none;
    if (index < 0 || index >= PageCount())
        return none;
    return pages_[std::size_t(index)];
}

void TRecordingCanvas::ReplayPage(int index, IPageCanvas& target) const {
    for (const TCanvasOp& op : Page(index)) {
        switch (op.Kind) {
        case TCanvasOpKind::JobTitle:
            target.SetJobTitle(op.Text);
            break;
        case TCanvasOpKind::Paper:
            target.SetPaper(op.PaperSize, op.Orientation);
            break;
        case TCanvasOpKind::Font:
            target.SetFont(op.Font);
            break;
        case TCanvasOpKind::Pen:
            target.SetPen(op.Pen);
            break;
        case TCanvasOpKind::Brush:
            target.SetBrush(op.Brush);
            break;
        case TCanvasOpKind::TextLeft:
            target.TextLeft(op.X1, op.Y1, op.Text);
            break;
        case TCanvasOpKind::TextRight:
            target.TextRight(op.X1, op.Y1, op.Text);
            break;
        case TCanvasOpKind::TextCentred:
            target.TextCentred(op.X1, op.Y1, op.Text);
            break;
        case TCanvasOpKind::TextRotated:
            target.TextRotated(op.X1, op.Y1, op.Angle, op.Text);
            break;
        case TCanvasOpKind::Line:
            target.Line(op.X1, op.Y1, op.X2, op.Y2);
            break;
        case TCanvasOpKind::Rectangle:
            target.Rectangle(op.X1, op.Y1, op.X2, op.Y2);
            break;
        case TCanvasOpKind::RoundRect:
            target.RoundRect(op.X1, op.Y1, op.X2, op.Y2, op.CornerWidth, op.CornerHeight);
            break;
        }
    }
}

TCanvasOp& TRecordingCanvas::Add(TCanvasOpKind kind) {
    TCanvasOp& op = pages_.back().emplace_back();
    op.Kind = kind;
    op.Font = font_;
    op.Pen = pen_;
    op.Brush = brush_;
    return op;
}

void TRecordingCanvas::SetJobTitle(const std::string& title) {
    jobTitle_ = title;
    Add(TCanvasOpKind::JobTitle).Text = title;
}

void TRecordingCanvas::SetPaper(TPaperSize size, TOrientation orientation) {
    paperSize_ = size;
    orientation_ = orientation;
    TCanvasOp& op = Add(TCanvasOpKind::Paper);
    op.PaperSize = size;
    op.Orientation = orientation;
}

void TRecordingCanvas::SetFont(const TFont& font) {
    font_ = font;
    Add(TCanvasOpKind::Font);
}

void TRecordingCanvas::SetPen(const TPen& pen) {
    pen_ = pen;
    Add(TCanvasOpKind::Pen);
}

void TRecordingCanvas::SetBrush(const TBrush& brush) {
    brush_ = brush;
    Add(TCanvasOpKind::Brush);
}

void TRecordingCanvas::TextLeft(double x, double y, const std::string& text) {
    TCanvasOp& op = Add(TCanvasOpKind::TextLeft);
    op.X1 = x;
    op.Y1 = y;
    op.Text = text;
}

void TRecordingCanvas::TextRight(double x, double y, const std::string& text) {
    TCanvasOp& op = Add(TCanvasOpKind::TextRight);
    op.X1 = x;
    op.Y1 = y;
    op.Text = text;
}

void TRecordingCanvas::TextCentred(double x, double y, const std::string& text) {
    TCanvasOp& op = Add(TCanvasOpKind::TextCentred);
    op.X1 = x;
    op.Y1 = y;
    op.Text = text;
}

void TRecordingCanvas::TextRotated(double x, double y, double angle, const std::string& text) {
    TCanvasOp& op = Add(TCanvasOpKind::TextRotated);
    op.X1 = x;
    op.Y1 = y;
    op.Angle = angle;
    op.Text = text;
}

void TRecordingCanvas::Line(double x1, double y1, double x2, double y2) {
    TCanvasOp& op = Add(TCanvasOpKind::Line);
    op.X1 = x1;
    op.Y1 = y1;
    op.X2 = x2;
    op.Y2 = y2;
}

void TRecordingCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    TCanvasOp& op = Add(TCanvasOpKind::Rectangle);
    op.X1 = x1;
    op.Y1 = y1;
    op.X2 = x2;
    op.Y2 = y2;
}

void TRecordingCanvas::RoundRect(double x1, double y1, double x2, double y2, double cornerWidth,
                                 double cornerHeight) {
    TCanvasOp& op = Add(TCanvasOpKind::RoundRect);
    op.X1 = x1;
    op.Y1 = y1;
    op.X2 = x2;
    op.Y2 = y2;
    op.CornerWidth = cornerWidth;
    op.CornerHeight = cornerHeight;
}

double TRecordingCanvas::TextWidth(const std::string& text) {
    if (measure_)
        return measure_(font_, text);
    // Count characters, not UTF-8 bytes.
    std::size_t characters = 0;
    for (unsigned char byte : text)
        characters += (byte & 0xC0) != 0x80;
    constexpr double cmPerPoint = 2.54 / 72.0;
    return double(characters) * font_.Size * 0.5 * cmPerPoint;
}

} // namespace numerilo
