// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

QFont toQFont(const Font& font);
QPageLayout toPageLayout(PaperSize size, Orientation orientation);

class QtPageCanvas : public PageCanvas {
public:
    // painter must be active on a device whose origin is the paper's top-left corner (a
    // printer in full-page mode, a PDF writer without margins, an image of the sheet).
    explicit QtPageCanvas(QPainter& painter);

    // The job title and paper are the document's; the caller sets them on the device before
    // painting begins. They are kept here for reading.
    void setJobTitle(const std::string& title) override { jobTitle_ = title; }
    void setPaper(PaperSize, Orientation) override {}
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

    const std::string& jobTitle() const { return jobTitle_; }

private:
    QPointF toDevice(double x, double y) const;
    // Draws text with the top of its character cell at the device point.
    void drawTextAt(QPointF topLeft, const QString& text);

    QPainter& painter_;
    double dotsPerCmX_;
    double dotsPerCmY_;
    QColor fontColor_;
    std::string jobTitle_;
};

// Measures text as the Qt canvas prints it, for a recording canvas whose drawing is painted
// later: the width in centimetres on paper, independent of any screen's resolution.
RecordingCanvas::Measure qtTextMeasure();

// Paints the pages from..to (1-based, inclusive) of the document on an active painter whose
// device is the paged device, starting a new sheet for every page after the first.
void paintPages(const RecordingCanvas& document, QPainter& painter, QPagedPaintDevice& device,
                int from, int to);

// Writes all pages of the document as a PDF file; path "-" is the standard output. A file is
// written whole under a temporary name in the same folder and renamed at the end, so a failure
// leaves no partial file and an existing file as it was; a named pipe or a device is written
// into directly (see writeWholeFile). On failure returns false and sets error to a message for
// the user.
bool writeDocumentPdf(const RecordingCanvas& document, const QString& path, QString& error);

} // namespace numerilo
