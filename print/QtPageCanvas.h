#pragma once
// The page canvas on Qt's painter: centimetres from the paper's top-left corner, converted to
// the paint device's own units, so a printer, a PDF writer and the preview's page all get the
// same sheet. The painter is never scaled: every position is converted here, fonts keep their
// point size on the device, and rotated text gets a transform of its own.

#include "print/PageCanvas.h"
#include "print/RecordingCanvas.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPointF>
#include <QString>

class QPagedPaintDevice;

namespace numerilo {

QFont ToQFont(const TFont& font);
QPageLayout ToPageLayout(TPaperSize size, TOrientation orientation);

class TQtPageCanvas : public IPageCanvas {
public:
    // painter must be active on a device whose origin is the paper's top-left corner (a
    // printer in full-page mode, a PDF writer without margins, an image of the sheet).
    explicit TQtPageCanvas(QPainter& painter);

    // The job title and paper are the document's; the caller sets them on the device before
    // painting begins. They are kept here for reading.
    void SetJobTitle(const std::string& title) override { jobTitle_ = title; }
    void SetPaper(TPaperSize, TOrientation) override {}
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

    const std::string& JobTitle() const { return jobTitle_; }

private:
    QPointF At(double x, double y) const;
    // Draws text with the top of its character cell at the device point.
    void DrawTextAt(QPointF topLeft, const QString& text);

    QPainter& painter_;
    double dotsPerCmX_;
    double dotsPerCmY_;
    QColor fontColor_;
    std::string jobTitle_;
};

// Measures text as the Qt canvas prints it, for a recording canvas whose drawing is painted
// later: the width in centimetres on paper, independent of any screen's resolution.
TRecordingCanvas::TMeasure QtTextMeasure();

// Paints the pages from..to (1-based, inclusive) of the document on an active painter whose
// device is the paged device, starting a new sheet for every page after the first.
void PaintPages(const TRecordingCanvas& document, QPainter& painter, QPagedPaintDevice& device,
                int from, int to);

// Writes all pages of the document as a PDF file. The file is written under a temporary name
// in the same folder and renamed at the end, so a failure leaves no partial file. On failure
// returns false and sets error to a message for the user.
bool WriteDocumentPdf(const TRecordingCanvas& document, const QString& path, QString& error);

} // namespace numerilo
