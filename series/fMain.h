#pragma once
// The main window: a borderless board shaped by its mask picture, on which the child reads a
// task, types the result and steers the program with a few picture buttons.
//
// TfrmMain holds no rules of its own. Its controls come from fMain.ui; it implements the window
// operations (IMainWindowOps) that the series course (TSeriesCourse) acts on, and forwards
// every key and click to the course:
//
//   keys, clicks ──> TfrmMain ──> TSeriesCourse ──> TAufgaben (tasks and counters)
//                        ^              │
//                        └── ops ───────┤──> IDialogPort (dialogs and aids)
//                                       └──> PlayWave (sounds)

#include "series/SeriesCourse.h"
#include "series/SeriesPorts.h"

#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace Ui {
class TfrmMain;
}

class QLabel;

namespace numerilo {

class TfrmMain : public QWidget, public IMainWindowOps {
    Q_OBJECT

public:
    // Builds the window and shows the first task (FormCreate); call show() afterwards.
    TfrmMain(TAufgaben& aufgaben, IDialogPort& dialogs,
             std::function<void(std::string_view)> playWave, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Opened after the information button's sound; set by the program's start-up.
    std::function<void()> onInfo;
    // Opened after the settings button's sound; set by the program's start-up.
    std::function<void()> onOptions;

    TSeriesCourse& Course() { return course_; }

    // The outline in device pixels that the window system was given, where the screen has more
    // device pixels than logical ones (empty at a ratio of 1, where mask() is exact).
    QRegion DeviceShape() const { return appliedShape_; }

    // IMainWindowOps
    void SetText(TControl control, const std::string& text) override;
    std::string Text(TControl control) const override;
    void SetVisible(TControl control, bool visible) override;
    bool IsVisible(TControl control) const override;
    void SetEnabled(TControl control, bool enabled) override;
    void FocusResult() override;
    void SetDisplayFontSize(int points) override;
    int Top(TControl control) const override;
    int Height(TControl control) const override;
    void SetTop(TControl control, int top) override;
    void DrawPicture(int index) override;
    void RepaintPicture() override;
    void RepaintWindow() override;
    void Beep() override;
    void CloseWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Function keys for the picture buttons, which take no focus.
    void AddKeyboardWays();
    // Board, shape, task pictures and glyphs with as many pixels as the screen's ratio needs.
    void LoadPictures(qreal ratio);
    // Hands the outline in device pixels to the native window, once that exists.
    void ApplyDeviceShape();
    void btInfoClick();
    void acOptionsExecute();
    QWidget* Control(TControl control) const;
    // Labels size themselves to their text; the task keeps its right edge where it was.
    void FitLabel(QLabel* label);

    std::unique_ptr<::Ui::TfrmMain> ui_;
    std::function<void(std::string_view)> playWave_;
    TSeriesCourse course_;
    QPixmap board_;
    std::array<QPixmap, 2> pictures_;
    int shownPicture_ = -1;
    QRegion deviceShape_;  // the board's outline in device pixels (ratio above 1)
    QRegion appliedShape_; // the outline the native window got
    bool watchingScreen_ = false;
    int taskRight_ = 0; // right edge of eAufgabe
    // Moving the window ourselves, where the window manager will not.
    bool benchMarker_ = false; // NUMERILO_BENCH=1: report the first paint on stderr
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace numerilo
