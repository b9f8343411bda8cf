// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page canvas that keeps every call: the page document of the preview, which is painted again
// for every view and every print run, and the canvas the layout tests read.

#include "print/PageCanvas.h"

#include <functional>
#include <string>
#include <vector>

namespace numerilo {

enum class CanvasOpKind {
    JobTitle,
    Paper,
    Font,
    Pen,
    Brush,
    TextLeft,
    TextRight,
    TextCentred,
    TextRotated,
    Line,
    Rectangle,
    RoundedRect,
};

// One recorded call. Every call also carries the font, pen and brush current at that moment.
struct CanvasOp {
    CanvasOpKind kind = CanvasOpKind::TextLeft;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cornerWidth = 0, cornerHeight = 0; // drawRoundedRect
    double angle = 0;                         // drawTextRotated
    std::string text;                         // texts and jobTitle
    PaperSize paperSize = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    Font font;
    Pen pen;
    Brush brush;
};

class RecordingCanvas : public PageCanvas {
public:
    // Measures a text for textWidth (centimetres). Without one, textWidth estimates half the
    // font size per character, which is near the average of a proportional font.
    using Measure = std::function<double(const Font& font, const std::string& text)>;

    RecordingCanvas() = default;
    explicit RecordingCanvas(Measure measure) : measure_(std::move(measure)) {}

    // Empties the document: one empty page remains and is current; title and paper stay.
    void clear();
    // Starts a new page; the following calls go to it.
    void newPage();
    int pageCount() const { return int(pages_.size()); }
    // Calls of a page, 0-based; empty for an index out of range.
    const std::vector<CanvasOp>& page(int index) const;
    // Repeats the calls of a page on another canvas, state calls included.
    void replayPage(int index, PageCanvas& target) const;

    const std::string& jobTitle() const { return jobTitle_; }
    PaperSize paperSize() const { return paperSize_; }
    Orientation orientation() const { return orientation_; }

    void setJobTitle(const std::string& title) override;
    void setPaper(PaperSize size, Orientation orientation) override;
    void setFont(const Font& font) override;
    void setPen(const Pen& pen) override;
    void setBrush(const Brush& brush) override;
    void drawTextLeft(double x, double y, const std::string& text) override;
    void drawTextRight(double x, double y, const std::string& text) override;
    void drawTextCentred(double x, double y, const std::string& text) override;
    void drawTextRotated(double x, double y, double angle, const std::string& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRectangle(double x1, double y1, double x2, double y2) override;
    void drawRoundedRect(double x1, double y1, double x2, double y2, double cornerWidth,
                         double cornerHeight) override;
    double textWidth(const std::string& text) override;

private:
    CanvasOp& record(CanvasOpKind kind);

    Measure measure_;
    std::vector<std::vector<CanvasOp>> pages_{1};
    std::string jobTitle_;
    PaperSize paperSize_ = PaperSize::A4;
    Orientation orientation_ = Orientation::Portrait;
    Font font_;
    Pen pen_;
    Brush brush_;
};

} // namespace numerilo
