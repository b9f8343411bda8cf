#include "print/QtPageCanvas.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>

namespace numerilo {

namespace {

constexpr double CmPerInch = 2.54;

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor ToQColor(TColor color) {
    return QColor::fromRgb(QRgb(0xFF000000u | color));
}

} // namespace

QFont ToQFont(const TFont& font) {
    QFont result(Q(font.Name));
    result.setPointSizeF(font.Size);
    result.setBold(font.Style == TFontStyle::Bold || font.Style == TFontStyle::BoldItalic);
    result.setItalic(font.Style == TFontStyle::Italic || font.Style == TFontStyle::BoldItalic);
    return result;
}

QPageLayout ToPageLayout(TPaperSize, TOrientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientation == TOrientation::Landscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

TQtPageCanvas::TQtPageCanvas(QPainter& painter)
    : painter_(painter), dotsPerCmX_(painter.device()->logicalDpiX() / CmPerInch),
      dotsPerCmY_(painter.device()->logicalDpiY() / CmPerInch) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    SetFont(TFont{});
    SetPen(TPen{});
    SetBrush(TBrush{});
}

QPointF TQtPageCanvas::At(double x, double y) const {
    return {x * dotsPerCmX_, y * dotsPerCmY_};
}

void TQtPageCanvas::SetFont(const TFont& font) {
    painter_.setFont(ToQFont(font));
    // Text takes the font's colour; lines and shapes keep the pen.
    fontColor_ = ToQColor(font.Color);
}

void TQtPageCanvas::SetPen(const TPen& pen) {
    // Width in quarter points, converted to device dots.
    const double dots = pen.Width / 4.0 / 72.0 * painter_.device()->logicalDpiX();
    QPen qpen(ToQColor(pen.Color), dots, pen.Style == TPenStyle::Dot ? Qt::DotLine : Qt::SolidLine,
              Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(qpen);
}

void TQtPageCanvas::SetBrush(const TBrush& brush) {
    if (brush.Style == TBrushStyle::Clear)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(ToQColor(brush.Color));
}

void TQtPageCanvas::DrawTextAt(QPointF topLeft, const QString& text) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const QPen shapePen = painter_.pen();
    painter_.setPen(fontColor_);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    painter_.setPen(shapePen);
}

void TQtPageCanvas::TextLeft(double x, double y, const std::string& text) {
    DrawTextAt(At(x, y), Q(text));
}

void TQtPageCanvas::TextRight(double x, double y, const std::string& text) {
    DrawTextAt(At(x - TextWidth(text), y), Q(text));
}

void TQtPageCanvas::TextCentred(double x, double y, const std::string& text) {
    DrawTextAt(At(x - TextWidth(text) / 2, y), Q(text));
}

void TQtPageCanvas::TextRotated(double x, double y, double angle, const std::string& text) {
    // Turn about (x, y): counter-clockwise on paper is a negative angle in Qt's y-down system.
    painter_.save();
    painter_.translate(At(x, y));
    painter_.rotate(-angle);
    DrawTextAt(QPointF(0, 0), Q(text));
    painter_.restore();
}

void TQtPageCanvas::Line(double x1, double y1, double x2, double y2) {
    painter_.drawLine(At(x1, y1), At(x2, y2));
}

void TQtPageCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    painter_.drawRect(QRectF(At(x1, y1), At(x2, y2)).normalized());
}

void TQtPageCanvas::RoundRect(double x1, double y1, double x2, double y2, double cornerWidth,
                              double cornerHeight) {
    // The corner ellipse is given by its full width and height; Qt takes the radii.
    painter_.drawRoundedRect(QRectF(At(x1, y1), At(x2, y2)).normalized(),
                             cornerWidth / 2 * dotsPerCmX_, cornerHeight / 2 * dotsPerCmY_,
                             Qt::AbsoluteSize);
}

double TQtPageCanvas::TextWidth(const std::string& text) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    return metrics.horizontalAdvance(Q(text)) / dotsPerCmX_;
}

TRecordingCanvas::TMeasure QtTextMeasure() {
    return [](const TFont& font, const std::string& text) {
        // A hundred pixels per point: large enough that hinting does not change the widths.
        constexpr int PixelsPerPoint = 100;
        QFont large = ToQFont(font);
        large.setPixelSize(font.Size * PixelsPerPoint);
        large.setHintingPreference(QFont::PreferNoHinting);
        const double points = QFontMetricsF(large).horizontalAdvance(Q(text)) / PixelsPerPoint;
        return points / 72.0 * CmPerInch;
    };
}

void PaintPages(const TRecordingCanvas& document, QPainter& painter, QPagedPaintDevice& device,
                int from, int to) {
    TQtPageCanvas canvas(painter);
    for (int page = std::max(from, 1); page <= std::min(to, document.PageCount()); ++page) {
        if (page > std::max(from, 1))
            device.newPage();
        canvas.SetFont(TFont{});
        canvas.SetPen(TPen{});
        canvas.SetBrush(TBrush{});
        document.ReplayPage(page - 1, canvas);
    }
}

bool WriteDocumentPdf(const TRecordingCanvas& document, const QString& path, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QString("kann \"%1\" nicht schreiben: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageLayout(ToPageLayout(document.PaperSize(), document.Orientation()));
        writer.setTitle(Q(document.JobTitle()));
        writer.setCreator("BKS Numerilo");
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            error = QString("kann \"%1\" nicht als PDF anlegen").arg(path);
            return false;
        }
        PaintPages(document, painter, writer, 1, document.PageCount());
        painter.end();
    }
    if (!file.commit()) {
        error = QString("kann \"%1\" nicht schreiben: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace numerilo
