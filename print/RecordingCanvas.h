#pragma once
// A page canvas that keeps every call: the page document of the preview, which is painted again
// for every view and every print run, and the canvas the layout tests read.

#include "print/PageCanvas.h"

#include <functional>
#include <string>
#include <vector>

namespace numerilo {

enum class TCanvasOpKind {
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
    RoundRect,
};

// One recorded call. Every call also carries the font, pen and brush current at that moment.
struct TCanvasOp {
    TCanvasOpKind Kind = TCanvasOpKind::TextLeft;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double CornerWidth = 0, CornerHeight = 0; // RoundRect
    double Angle = 0;                         // TextRotated
    std::string Text;                         // texts and JobTitle
    TPaperSize PaperSize = TPaperSize::A4;
    TOrientation Orientation = TOrientation::Portrait;
    TFont Font;
    TPen Pen;
    TBrush Brush;
};

class TRecordingCanvas : public IPageCanvas {
public:
    // Measures a text for TextWidth (centimetres). Without one, TextWidth estimates half the
    // font size per character, which is near the average of a proportional font.
    using TMeasure = std::function<double(const TFont& font, const std::string& text)>;

    TRecordingCanvas() = default;
    explicit TRecordingCanvas(TMeasure measure) : measure_(std::move(measure)) {}

    // Empties the document: one empty page remains and is current; title and paper stay.
    void Clear();
    // Starts a new page; the following calls go to it.
    void NewPage();
    int PageCount() const { return int(pages_.size()); }
    // Calls of a page, 0-based; empty for an index out of range.
    const std::vector<TCanvasOp>& Page(int index) const;
    // Repeats the calls of a page on another canvas, state calls included.
    void ReplayPage(int index, IPageCanvas& target) const;

    const std::string& JobTitle() const { return jobTitle_; }
    TPaperSize PaperSize() const { return paperSize_; }
    TOrientation Orientation() const { return orientation_; }

    void SetJobTitle(const std::string& title) override;
    void SetPaper(TPaperSize size, TOrientation orientation) override;
    void SetFont(const TFont& font) override;
    void SetPen(const TPen& pen) override;
    void SetBrush(const TBrush& brush) override;
    void TextLeft(double x, double y, const std::string& text) override;
    void TextRight(double x, double y, const std::string& text) override;
    void TextCentred(double x, double y, const std::string& text) override;
    void TextRotated(double x, double y, double angle, const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Rectangle(double x1, double y1, double x2, double y2) override;
    void RoundRect(double x1, double y1, double x2, double y2, double cornerWidth,
                   double cornerHeight) override;
    double TextWidth(const std::string& text) override;

private:
    TCanvasOp& Add(TCanvasOpKind kind);

    TMeasure measure_;
    std::vector<std::vector<TCanvasOp>> pages_{1};
    std::string jobTitle_;
    TPaperSize paperSize_ = TPaperSize::A4;
    TOrientation orientation_ = TOrientation::Portrait;
    TFont font_;
    TPen pen_;
    TBrush brush_;
};

} // namespace numerilo
