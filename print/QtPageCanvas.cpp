// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/QtPageCanvas.h"

#include "desktop/FileWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <unistd.h>

namespace numerilo {

namespace {

constexpr double kCmPerInch = 2.54;

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor toQColor(const Rgb& color) {
    return QColor(color.red, color.green, color.blue);
}

} // namespace

QFont toQFont(const Font& font) {
    QFont result(toQString(font.name));
    result.setPointSizeF(font.size);
    result.setBold(font.style == FontStyle::Bold || font.style == FontStyle::BoldItalic);
    result.setItalic(font.style == FontStyle::Italic || font.style == FontStyle::BoldItalic);
    return result;
}

QPageLayout toPageLayout(PaperSize, Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// For example, a logical DPI of 1200 gives about 472.4 dots per cm. The defaults give every
// painting a known starting font, pen and brush.
QtPageCanvas::QtPageCanvas(QPainter& painter)
    : painter_(painter), dotsPerCmX_(painter.device()->logicalDpiX() / kCmPerInch),
      dotsPerCmY_(painter.device()->logicalDpiY() / kCmPerInch) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    setFont(Font{});
    setPen(Pen{});
    setBrush(Brush{});
}

QPointF QtPageCanvas::toDevice(double x, double y) const {
    // For example, 2 cm at 472.4 dots per cm lies at about 944.9 dots.
    return {x * dotsPerCmX_, y * dotsPerCmY_};
}

void QtPageCanvas::setFont(const Font& font) {
    painter_.setFont(toQFont(font));
    // Text takes the font's colour; lines and shapes keep the pen.
    fontColor_ = toQColor(font.color);
}

void QtPageCanvas::setPen(const Pen& pen) {
    // Width in quarter points, converted to device dots.
    const double dots = pen.width / 4.0 / 72.0 * painter_.device()->logicalDpiX();
    QPen qpen(toQColor(pen.color), dots, pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine,
              Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(qpen);
}

void QtPageCanvas::setBrush(const Brush& brush) {
    if (brush.style == BrushStyle::Clear)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(toQColor(brush.color));
}

void QtPageCanvas::drawTextAt(QPointF topLeft, const QString& text) {
    // drawText places the baseline at the point; adding the ascent puts the top of the character
    // cell there. The pen is switched to the font colour for the text and restored for the shapes.
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const QPen shapePen = painter_.pen();
    painter_.setPen(fontColor_);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    painter_.setPen(shapePen);
}

void QtPageCanvas::drawTextLeft(double x, double y, const std::string& text) {
    drawTextAt(toDevice(x, y), toQString(text));
}

void QtPageCanvas::drawTextRight(double x, double y, const std::string& text) {
    // The right edge of the text ends at x, because its width in cm is subtracted first.
    drawTextAt(toDevice(x - textWidth(text), y), toQString(text));
}

void QtPageCanvas::drawTextCentred(double x, double y, const std::string& text) {
    drawTextAt(toDevice(x - textWidth(text) / 2, y), toQString(text));
}

void QtPageCanvas::drawTextRotated(double x, double y, double angle, const std::string& text) {
    // Turn about (x, y): counter-clockwise on paper is a negative angle in Qt's y-down system.
    painter_.save();
    painter_.translate(toDevice(x, y));
    painter_.rotate(-angle);
    drawTextAt(QPointF(0, 0), toQString(text));
    // restore undoes the translation and rotation, so later drawing is unturned.
    painter_.restore();
}

void QtPageCanvas::drawLine(double x1, double y1, double x2, double y2) {
    painter_.drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void QtPageCanvas::drawRectangle(double x1, double y1, double x2, double y2) {
    // normalized accepts the two corners in either order.
    painter_.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

void QtPageCanvas::drawRoundedRect(double x1, double y1, double x2, double y2, double cornerWidth,
                                   double cornerHeight) {
    // The corner ellipse is given by its full width and height; Qt takes the radii.
    painter_.drawRoundedRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized(),
                             cornerWidth / 2 * dotsPerCmX_, cornerHeight / 2 * dotsPerCmY_,
                             Qt::AbsoluteSize);
}

double QtPageCanvas::textWidth(const std::string& text) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    // The width is measured on the painter's device and returned in cm, the unit the callers
    // position in.
    return metrics.horizontalAdvance(toQString(text)) / dotsPerCmX_;
}

RecordingCanvas::Measure qtTextMeasure() {
    return [](const Font& font, const std::string& text) {
        // A hundred pixels per point: large enough that hinting does not change the widths.
        constexpr int kPixelsPerPoint = 100;
        QFont large = toQFont(font);
        // For example, a 12 pt font is set to 1200 pixels. An advance of 7200 pixels is 72 pt,
        // which is 2.54 cm.
        large.setPixelSize(font.size * kPixelsPerPoint);
        large.setHintingPreference(QFont::PreferNoHinting);
        const double points =
            QFontMetricsF(large).horizontalAdvance(toQString(text)) / kPixelsPerPoint;
        return points / 72.0 * kCmPerInch;
    };
}

void paintPages(const RecordingCanvas& document, QPainter& painter, QPagedPaintDevice& device,
                int from, int to) {
    QtPageCanvas canvas(painter);
    // The range is clamped to the document: a from of 0 starts at page 1, and a to past the last
    // page stops there.
    for (int page = std::max(from, 1); page <= std::min(to, document.pageCount()); ++page) {
        // For example, from 2 to 3 draws page 2 on the current sheet and starts a new sheet only
        // for page 3.
        if (page > std::max(from, 1))
            device.newPage();
        // Font, pen and brush are reset before each page, so no page inherits state left by the
        // one before. replayPage counts from 0.
        canvas.setFont(Font{});
        canvas.setPen(Pen{});
        canvas.setBrush(Brush{});
        document.replayPage(page - 1, canvas);
    }
}

bool writeDocumentPdf(const RecordingCanvas& document, const QString& path, QString& error) {
    // The whole PDF is made in memory first: only a complete document reaches the file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // Zero margins in toPageLayout put the device origin at the paper's corner, as the canvas
        // requires.
        writer.setResolution(1200);
        writer.setPageLayout(toPageLayout(document.paperSize(), document.orientation()));
        writer.setTitle(toQString(document.jobTitle()));
        writer.setCreator("BKS Numerilo");
        QPainter painter;
        // When the painter cannot start, nothing is written and the caller gets the message.
        if (!painter.begin(&writer)) {
            error = QCoreApplication::translate("QtPageCanvas", "kann \"%1\" nicht als PDF anlegen")
                        .arg(path);
            return false;
        }
        paintPages(document, painter, writer, 1, document.pageCount());
        painter.end();
    }
    // The writer and painter are finished inside the scope above, so the buffer holds the whole
    // PDF here.
    const QByteArray& bytes = pdf.data();
    const std::string_view content(bytes.constData(), std::size_t(bytes.size()));
    // Any nonzero code from the writers is a failure, and writeErrorText turns it into the text of
    // the message.
    const int failure = path == "-" ? writeAll(STDOUT_FILENO, content)
                                    : writeWholeFile(QFile::encodeName(path).toStdString(), content,
                                                     ExistingTarget::WriteInto);
    if (failure != 0) {
        error =
            QCoreApplication::translate("QtPageCanvas", "kann \"%1\" nicht schreiben: %2")
                .arg(path == "-" ? QCoreApplication::translate("QtPageCanvas", "Standardausgabe")
                                 : path,
                     QString::fromStdString(writeErrorText(failure)));
        return false;
    }
    return true;
}

} // namespace numerilo
