#pragma once
// The main window: a borderless board shaped by its mask picture, on which the child reads a
// task, types the result and steers the program with a few picture buttons.
//
// MainWindow holds no rules of its own. Its controls come from fMain.ui; it implements the window
// operations (SeriesScreen) that the series course (SeriesCourse) acts on, and forwards
// every key and click to the course:
//
//   keys, clicks ──> MainWindow ──> SeriesCourse ──> TaskSet (tasks and counters)
//                        ^              │
//                        └── ops ───────┤──> SeriesDialogs (dialogs and aids)
//                                       └──> playWave (sounds)

#include "series/SeriesCourse.h"
#include "series/SeriesPorts.h"
#include "widgets/FirstFrameMarker.h"

#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace Ui {
class MainWindow;
}

class QLabel;

namespace numerilo {

class MainWindow : public QWidget, public SeriesScreen {
    Q_OBJECT

public:
    // Builds the window and shows the first task (formCreate); call show() afterwards.
    MainWindow(TaskSet& aufgaben, SeriesDialogs& dialogs,
             std::function<void(std::string_view)> playWave, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opened after the information button's sound; set by the program's start-up.
    std::function<void()> onInfo;
    // Opened after the settings button's sound; set by the program's start-up.
    std::function<void()> onOptions;

    SeriesCourse& course() { return course_; }

    // The outline in device pixels that the window system was given, where the screen has more
    // device pixels than logical ones (empty at a ratio of 1, where mask() is exact).
    QRegion deviceShape() const { return appliedShape_; }

    // SeriesScreen
    void setText(ScreenControl control, const std::string& text) override;
    std::string text(ScreenControl control) const override;
    void setVisible(ScreenControl control, bool visible) override;
    bool isVisible(ScreenControl control) const override;
    void setEnabled(ScreenControl control, bool enabled) override;
    void focusResult() override;
    void setDisplayFontSize(int points) override;
    int top(ScreenControl control) const override;
    int height(ScreenControl control) const override;
    void setTop(ScreenControl control, int top) override;
    void drawPicture(int index) override;
    void repaintPicture() override;
    void repaintWindow() override;
    void beep() override;
    void closeWindow() override;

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
    void addKeyboardWays();
    // Board, shape, task pictures and glyphs with as many pixels as the screen's ratio needs.
    void loadPictures(qreal ratio);
    // Hands the outline in device pixels to the native window, once that exists.
    void applyDeviceShape();
    void btInfoClick();
    void acOptionsExecute();
    QWidget* widgetFor(ScreenControl control) const;
    // Labels size themselves to their text; the task keeps its right edge where it was.
    void fitLabel(QLabel* label);

    std::unique_ptr<::Ui::MainWindow> ui_;
    std::function<void(std::string_view)> playWave_;
    SeriesCourse course_;
    QPixmap board_;
    std::array<QPixmap, 2> pictures_;
    int shownPicture_ = -1;
    QRegion deviceShape_;  // the board's outline in device pixels (ratio above 1)
    QRegion appliedShape_; // the outline the native window got
    bool watchingScreen_ = false;
    int taskRight_ = 0; // right edge of eAufgabe
    // Moving the window ourselves, where the window manager will not.
    FirstFrameMarker firstFrame_; // NUMERILO_BENCH=1: report the first paint on stderr
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace numerilo
