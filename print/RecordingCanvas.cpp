// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/RecordingCanvas.h"

namespace numerilo {

// The PaperSize argument is not read; orientation alone decides the order of the two sides, so
// Landscape gives {29.7, 21.0} and Portrait gives {21.0, 29.7}.
PaperExtent paperExtent(PaperSize, Orientation orientation) {
    // A4 is the only paper the program knows.
    constexpr double shortSide = 21.0, longSide = 29.7;
    if (orientation == Orientation::Landscape)
        return {longSide, shortSide};
    return {shortSide, longSide};
}

void RecordingCanvas::clear() {
    // This leaves exactly one empty page, so record() can always append to pages_.back(). Font,
    // pen and brush are not reset either, so ops recorded afterwards still carry the state set
    // before clear().
    pages_.assign(1, {});
}

void RecordingCanvas::newPage() {
    // The current font, pen and brush carry over, but the new page starts with no state ops of its
    // own.
    pages_.emplace_back();
}

const std::vector<CanvasOp>& RecordingCanvas::page(int index) const {
    // A function-local static gives out-of-range callers a reference that stays valid, without
    // adding a page.
    static const std::vector<CanvasOp> none;
    if (index < 0 || index >= pageCount())
        return none;
    return pages_[std::size_t(index)];
}

void RecordingCanvas::replayPage(int index, PageCanvas& target) const {
    // Each kind passes on only the fields its draw call filled in. The font, pen and brush
    // snapshots on drawing ops are not applied, so the target's state changes only through the
    // Font, Pen and Brush ops in the sequence.
    for (const CanvasOp& op : page(index)) {
        switch (op.kind) {
        case CanvasOpKind::JobTitle:
            target.setJobTitle(op.text);
            break;
        case CanvasOpKind::Paper:
            target.setPaper(op.paperSize, op.orientation);
            break;
        case CanvasOpKind::Font:
            target.setFont(op.font);
            break;
        case CanvasOpKind::Pen:
            target.setPen(op.pen);
            break;
        case CanvasOpKind::Brush:
            target.setBrush(op.brush);
            break;
        case CanvasOpKind::TextLeft:
            target.drawTextLeft(op.x1, op.y1, op.text);
            break;
        case CanvasOpKind::TextRight:
            target.drawTextRight(op.x1, op.y1, op.text);
            break;
        case CanvasOpKind::TextCentred:
            target.drawTextCentred(op.x1, op.y1, op.text);
            break;
        case CanvasOpKind::TextRotated:
            target.drawTextRotated(op.x1, op.y1, op.angle, op.text);
            break;
        case CanvasOpKind::Line:
            target.drawLine(op.x1, op.y1, op.x2, op.y2);
            break;
        case CanvasOpKind::Rectangle:
            target.drawRectangle(op.x1, op.y1, op.x2, op.y2);
            break;
        case CanvasOpKind::RoundedRect:
            target.drawRoundedRect(op.x1, op.y1, op.x2, op.y2, op.cornerWidth, op.cornerHeight);
            break;
        }
    }
}

CanvasOp& RecordingCanvas::record(CanvasOpKind kind) {
    // Appends to the last page. The returned reference holds only until the next record() on the
    // same page, because emplace_back may reallocate, so every caller fills it in at once.
    CanvasOp& op = pages_.back().emplace_back();
    op.kind = kind;
    op.font = font_;
    op.pen = pen_;
    op.brush = brush_;
    return op;
}

void RecordingCanvas::setJobTitle(const std::string& title) {
    jobTitle_ = title;
    // The title is recorded as well as stored, so replaying a page also sets the title on the
    // target.
    record(CanvasOpKind::JobTitle).text = title;
}

void RecordingCanvas::setPaper(PaperSize size, Orientation orientation) {
    paperSize_ = size;
    orientation_ = orientation;
    CanvasOp& op = record(CanvasOpKind::Paper);
    op.paperSize = size;
    op.orientation = orientation;
}

void RecordingCanvas::setFont(const Font& font) {
    // font_ is assigned before record(), so the Font op's snapshot holds the new font that
    // replayPage hands to setFont. Pen and brush follow the same order.
    font_ = font;
    record(CanvasOpKind::Font);
}

void RecordingCanvas::setPen(const Pen& pen) {
    pen_ = pen;
    record(CanvasOpKind::Pen);
}

void RecordingCanvas::setBrush(const Brush& brush) {
    brush_ = brush;
    record(CanvasOpKind::Brush);
}

void RecordingCanvas::drawTextLeft(double x, double y, const std::string& text) {
    CanvasOp& op = record(CanvasOpKind::TextLeft);
    op.x1 = x;
    op.y1 = y;
    op.text = text;
}

void RecordingCanvas::drawTextRight(double x, double y, const std::string& text) {
    CanvasOp& op = record(CanvasOpKind::TextRight);
    op.x1 = x;
    op.y1 = y;
    op.text = text;
}

void RecordingCanvas::drawTextCentred(double x, double y, const std::string& text) {
    CanvasOp& op = record(CanvasOpKind::TextCentred);
    op.x1 = x;
    op.y1 = y;
    op.text = text;
}

void RecordingCanvas::drawTextRotated(double x, double y, double angle, const std::string& text) {
    CanvasOp& op = record(CanvasOpKind::TextRotated);
    op.x1 = x;
    op.y1 = y;
    op.angle = angle;
    op.text = text;
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2) {
    CanvasOp& op = record(CanvasOpKind::Line);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
}

void RecordingCanvas::drawRectangle(double x1, double y1, double x2, double y2) {
    CanvasOp& op = record(CanvasOpKind::Rectangle);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
}

void RecordingCanvas::drawRoundedRect(double x1, double y1, double x2, double y2,
                                      double cornerWidth, double cornerHeight) {
    CanvasOp& op = record(CanvasOpKind::RoundedRect);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.cornerWidth = cornerWidth;
    op.cornerHeight = cornerHeight;
}

double RecordingCanvas::textWidth(const std::string& text) {
    if (measure_)
        return measure_(font_, text);
    // Count characters, not UTF-8 bytes.
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "äb" is three bytes
    // but two characters.
    for (unsigned char byte : text)
        characters += (byte & 0xC0) != 0x80;
    constexpr double cmPerPoint = 2.54 / 72.0;
    // Half the point size per character, converted to centimetres: four characters at 12 pt give 4
    // × 12 × 0.5 × 2.54 / 72 ≈ 0.85 cm.
    return double(characters) * font_.size * 0.5 * cmPerPoint;
}

} // namespace numerilo
