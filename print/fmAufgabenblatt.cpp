#include "print/fmAufgabenblatt.h"

#include "services/MakerInfo.h"
#include "services/PluralText.h"
#include "tasks/bkAufgaben.h"

#include <ctime>

namespace numerilo {

namespace {

// The page frame all positions derive from (centimetres from the paper's top-left corner).
constexpr double L = 2.5;
constexpr double T = 1.5;
constexpr double R = L + 17;
constexpr double B = T + 26;

constexpr int ThinPen = 1;  // quarter point
constexpr int ThickPen = 4; // one point

constexpr int RowsPerColumn = 20;
constexpr int RowsPerGroup = 5;
constexpr double RowPitch = 0.9;

TFont Arial(int points) {
    return TFont{"Arial", points, TFontStyle::Normal, clBlack};
}

TPen Pen(int width) {
    return TPen{width, clBlack, TPenStyle::Solid};
}

constexpr int GridFontSize = 14;
constexpr int SmallestGridFontSize = 6;
constexpr double Padding = 0.1;

// A number of the grid, right-aligned at x. A number wider than the room it has (the large
// products and quotients of some types) gets a smaller font, so it never runs into the sign
// or the "=" beside it; every other number keeps the grid font.
// Its top moves down by the smaller ascent (Arial's is 0.905 of the size), so it stands on the
// row's baseline.
void GridNumber(IPageCanvas& c, double x, double y, const std::string& text, double room) {
    constexpr double ArialAscent = 0.905;
    constexpr double CmPerPoint = 2.54 / 72;
    int size = GridFontSize;
    while (size > SmallestGridFontSize && c.TextWidth(text) > room)
        c.SetFont(Arial(--size));
    c.TextRight(x, y + ArialAscent * (GridFontSize - size) * CmPerPoint, text);
    if (size != GridFontSize)
        c.SetFont(Arial(GridFontSize));
}

} // namespace

std::string FormatDate(const TDate& date) {
    return std::to_string(date.Day) + "." + std::to_string(date.Month) + "." +
           std::to_string(date.Year);
}

TDate SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TDate{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

TfmAufgabenblatt::TfmAufgabenblatt(const TAufgaben& aufgaben, IPageCanvas& canvas,
                                   TNamePrompt askName, TClock today)
    : WebAddress(MakerWebAddress), aufgaben_(aufgaben), canvas_(canvas),
      askName_(std::move(askName)), today_(today ? std::move(today) : TClock(SystemToday)) {}

void TfmAufgabenblatt::RenderDocument(const std::string& documentName) {
    if (documentName == DocumentAufgabenblatt)
        DrawWorksheet();
}

void TfmAufgabenblatt::DrawWorksheet() {
    // The name is asked before anything is drawn and used exactly as typed.
    const std::string name = askName_ ? askName_() : std::string();
    IPageCanvas& c = canvas_;

    c.SetJobTitle(std::string(DocumentAufgabenblatt));
    c.SetPaper(TPaperSize::A4, TOrientation::Portrait);

    // Header: title and name (or the prompt with a line to write it on).
    c.SetFont(Arial(24));
    c.TextLeft(L + 0.5, T + 0.3, "Aufgabenblatt");
    c.SetFont(Arial(12));
    if (!name.empty()) {
        c.TextRight(R - 0.5, T + 0.6, name);
    } else {
        c.TextRight(L + 10, T + 0.6, "Name:");
        c.SetPen(Pen(ThinPen));
        c.Line(L + 10.3, T + 1.2, R - 0.3, T + 1.2);
    }

    // What the child has done already, and the statistics of the series.
    const int solved = aufgaben_.SolvedCount;
    const int count = aufgaben_.TaskCount;
    if (solved > 0 && solved < count) {
        c.SetFont(Arial(10));
        c.TextLeft(L, T + 1.7,
                   "Du hast " + PluralText(solved, "Aufgabe", "Aufgaben") + " am Computer gelöst." +
                       " Bitte füll die restlichen Felder von Hand aus!");
        c.TextRight(R - 3, B - 0.9,
                    std::to_string(aufgaben_.Tasks.size()) + " (" + std::to_string(solved) + "/" +
                        std::to_string(aufgaben_.GivenUpCount) + "/" +
                        std::to_string(aufgaben_.WrongTotal) + ")");
    } else if (solved > 0 && solved >= count) {
        c.SetFont(Arial(10));
        c.TextLeft(L, T + 1.7, "Herzlichen Glückwunsch. Du hast alle Aufgaben am Computer gelöst!");
    }

    // Frames: header box and footer rule, outlines only.
    c.SetPen(Pen(ThickPen));
    c.SetBrush(TBrush{clGray, TBrushStyle::Clear});
    c.RoundRect(L, T, R, T + 1.5, 0.4, 0.4);
    c.Line(L, B - 1, R, B - 1);

    // Footer: task type and date; the program's name and address in the left margin.
    c.SetFont(Arial(12));
    c.TextLeft(L, B - 0.9, aufgaben_.TaskType);
    c.TextRight(R, B - 0.9, FormatDate(today_()));
    c.SetFont(Arial(8));
    c.TextRotated(L - 0.5, B - 2.5, 90, "BKS Numerilo    " + WebAddress);

    // The task grid: two columns of 20 rows, a framed group every five rows.
    c.SetFont(Arial(GridFontSize));
    c.SetPen(Pen(ThinPen));
    double x0 = L + 1.5;
    double y = T + 2.0;
    for (std::size_t i = 0; i < aufgaben_.Tasks.size(); ++i) {
        const TMatheaufgabe& task = aufgaben_.Tasks[i];
        if (i == RowsPerColumn) {
            x0 = L + 11.5;
            y = T + 2.0;
        }
        if (i % RowsPerGroup == 0) {
            y += RowPitch;
            c.SetPen(Pen(ThickPen));
            c.RoundRect(x0 - 1.0, y - 0.3, x0 + 5.0, y + 4.5, 0.4, 0.4);
            c.SetPen(Pen(ThinPen));
        }
        const double signRight = x0 + 1.25 + c.TextWidth(task.Sign) / 2;
        const double equalsRight = x0 + 2.6 + c.TextWidth("=");
        GridNumber(c, x0 + 0.5, y, std::to_string(task.Operand1), 1.5 - Padding);
        c.TextCentred(x0 + 1.25, y, task.Sign);
        GridNumber(c, x0 + 2.4, y, std::to_string(task.Operand2), x0 + 2.4 - signRight - Padding);
        c.TextLeft(x0 + 2.6, y, "=");
        if (task.Solved || aufgaben_.SolutionSheet)
            GridNumber(c, x0 + 4.3, y, std::to_string(task.Result),
                       x0 + 4.3 - equalsRight - Padding);
        else
            c.Rectangle(x0 + 3.2, y - 0.1, x0 + 4.7, y + 0.7);
        y += RowPitch;
    }

    if (aufgaben_.SolutionSheet) {
        c.SetFont(Arial(20));
        c.TextRotated(10.0, B - 10, 90, "Lösungsblatt");
    }
}

} // namespace numerilo
