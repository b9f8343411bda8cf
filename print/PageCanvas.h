// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page canvas the worksheet is drawn on: a sheet of paper in centimetres, measured from the
// paper's top-left corner, x to the right and y downwards. The Qt canvas paints it on a printer,
// a PDF writer or the preview's page; the recording canvas keeps the calls as a page document.

#include "common/Graphics.h"

#include <string>

namespace numerilo {

enum class PaperSize { A4 };
enum class Orientation { Portrait, Landscape };

// The size of a sheet in centimetres, width and height, for the orientation given.
struct PaperExtent {
    double width;
    double height;
};
PaperExtent paperExtent(PaperSize size, Orientation orientation);

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct Font {
    std::string name = "Arial";
    int size = 10; // points
    FontStyle style = FontStyle::Normal;
    Rgb color = kColorBlack;
    bool operator==(const Font&) const = default;
};

enum class PenStyle { Solid, Dot };

struct Pen {
    int width = 1; // quarter points: 4 is one point
    Rgb color = kColorBlack;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    Rgb color = kColorWhite;
    BrushStyle style = BrushStyle::Solid; // Clear: shapes are outlines only
    bool operator==(const Brush&) const = default;
};

class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    // Name of the print job; the preview shows it in its status bar.
    virtual void setJobTitle(const std::string& title) = 0;
    virtual void setPaper(PaperSize size, Orientation orientation) = 0;
    virtual void setFont(const Font& font) = 0;
    virtual void setPen(const Pen& pen) = 0;
    virtual void setBrush(const Brush& brush) = 0;

    // Texts are placed by the top of their character cell (internal leading included).
    // drawTextLeft: top-left corner at (x, y).
    virtual void drawTextLeft(double x, double y, const std::string& text) = 0;
    // drawTextRight: top-right corner at (x, y), i.e. the text starts at x minus its width.
    virtual void drawTextRight(double x, double y, const std::string& text) = 0;
    // drawTextCentred: top edge centred on (x, y).
    virtual void drawTextCentred(double x, double y, const std::string& text) = 0;
    // Like drawTextLeft, turned counter-clockwise by angle degrees about (x, y); at 90 degrees it
    // reads upwards and its character cell lies to the right of x.
    virtual void drawTextRotated(double x, double y, double angle, const std::string& text) = 0;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRectangle(double x1, double y1, double x2, double y2) = 0;
    // Corners rounded by an ellipse cornerWidth wide and cornerHeight high.
    virtual void drawRoundedRect(double x1, double y1, double x2, double y2, double cornerWidth,
                                 double cornerHeight) = 0;

    // Width in centimetres of text in the current font.
    virtual double textWidth(const std::string& text) = 0;
};

} // namespace numerilo
