#pragma once
// The page canvas the worksheet is drawn on: a sheet of paper in centimetres, measured from the
// paper's top-left corner, x to the right and y downwards. The Qt canvas paints it on a printer,
// a PDF writer or the preview's page; the recording canvas keeps the calls as a page document.

#include <cstdint>
#include <string>

namespace numerilo {

// Colour as 0xRRGGBB.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;

enum class TPaperSize { A4 };
enum class TOrientation { Portrait, Landscape };

// The size of a sheet in centimetres, width and height, for the orientation given.
struct TPaperExtent {
    double Width;
    double Height;
};
TPaperExtent PaperExtent(TPaperSize size, TOrientation orientation);

enum class TFontStyle { Normal, Bold, Italic, BoldItalic };

struct TFont {
    std::string Name = "Arial";
    int Size = 10; // points
    TFontStyle Style = TFontStyle::Normal;
    TColor Color = clBlack;
    bool operator==(const TFont&) const = default;
};

enum class TPenStyle { Solid, Dot };

struct TPen {
    int Width = 1; // quarter points: 4 is one point
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::Solid;
    bool operator==(const TPen&) const = default;
};

enum class TBrushStyle { Solid, Clear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::Solid; // Clear: shapes are outlines only
    bool operator==(const TBrush&) const = default;
};

class IPageCanvas {
public:
    virtual ~IPageCanvas() = default;

    // Name of the print job; the preview shows it in its status bar.
    virtual void SetJobTitle(const std::string& title) = 0;
    virtual void SetPaper(TPaperSize size, TOrientation orientation) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetPen(const TPen& pen) = 0;
    virtual void SetBrush(const TBrush& brush) = 0;

    // Texts are placed by the top of their character cell (internal leading included).
    // TextLeft: top-left corner at (x, y).
    virtual void TextLeft(double x, double y, const std::string& text) = 0;
    // TextRight: top-right corner at (x, y), i.e. the text starts at x minus its width.
    virtual void TextRight(double x, double y, const std::string& text) = 0;
    // TextCentred: top edge centred on (x, y).
    virtual void TextCentred(double x, double y, const std::string& text) = 0;
    // Like TextLeft, turned counter-clockwise by angle degrees about (x, y); at 90 degrees it
    // reads upwards and its character cell lies to the right of x.
    virtual void TextRotated(double x, double y, double angle, const std::string& text) = 0;

    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;
    // Corners rounded by an ellipse cornerWidth wide and cornerHeight high.
    virtual void RoundRect(double x1, double y1, double x2, double y2, double cornerWidth,
                           double cornerHeight) = 0;

    // Width in centimetres of text in the current font.
    virtual double TextWidth(const std::string& text) = 0;
};

} // namespace numerilo
