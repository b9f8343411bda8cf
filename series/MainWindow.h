// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a borderless board shaped by its mask picture, on which the child reads a
// task, types the result and steers the program with a few picture buttons.
//
// MainWindow holds no rules of its own. Its controls come from MainWindow.ui; it shows what the
// series course (SeriesCourse) tells it through SeriesScreen, lays its controls out for the
// display size, and forwards every key and click to the course:
//
//   keys, clicks ──> MainWindow ──> SeriesCourse ──> Series (tasks and counters)
//                        ^              │
//                        └── screen ────┤──> SeriesDialogs (dialogs and aids)
//                                       └──> playSound (sounds)

#include "series/BoardShape.h"
#include "series/SeriesCourse.h"
#include "series/SeriesPorts.h"

#include <QAccessible>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class MainWindow;
}

class QLabel;

namespace numerilo {

class MainWindow : public QWidget, public SeriesScreen, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // Builds the window and shows the first task; call show() afterwards.
    MainWindow(Series& series, SeriesDialogs& dialogs, SeriesCourse::PlaySound playSound,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    SeriesCourse& course() { return course_; }

    // The outline in device pixels that the window system was given, where the screen has more
    // device pixels than logical ones (empty at a ratio of 1, where mask() is exact).
    QRegion deviceShape() const { return appliedShape_; }

    // SeriesScreen
    void showTask(const std::string& task) override;
    void showSolved(const std::string& result) override;
    void showWrong(const std::string& message) override;
    void clearMessage() override;
    void showEntry(const std::string& text) override;
    void setEnterEnabled(bool enabled) override;
    void focusEntry() override;
    void showPicture(Picture picture) override;
    void setDisplaySize(int points, int resultDigits) override;
    void setHelpVisible(bool visible) override;
    void showTaskType(const std::string& caption) override;
    void showTaskNumber(int number) override;
    void refresh() override;
    void beep() override;
    void openInfo() override;
    void openOptions() override;
    void openLearningState() override;
    void close() override;

signals:
    // The information window is asked for, after the information button's sound.
    void infoRequested();
    // The settings window is asked for, after the settings button's sound.
    void optionsRequested();
    // The Lernstand window is asked for, after the Lernstand button's sound.
    void learningStateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window manager's close (Alt+F4, the window list) goes the close button's way.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Asks the window manager to move the window with the mouse; false where it cannot.
    virtual bool startWindowSystemMove();

private:
    // A screen reader that joins after the window took the keyboard learns of the focus then.
    void accessibilityActiveChanged(bool active) override;
    // Function keys for the picture buttons, which take no focus.
    void addKeyboardWays();
    // Board, shape, task pictures and glyphs with as many pixels as the screen's ratio needs.
    void loadPictures(qreal ratio);
    // Hands the outline in device pixels to the native window, once that exists.
    void applyDeviceShape();
    // Sets a label's text; labels size themselves to their text, the task keeps its right edge
    // where it was. announce: a screen reader hears the text again when it did not change.
    void setLabelText(QLabel* label, const std::string& text, bool announce = false);
    void fitLabel(QLabel* label);
    // A task picture in the board's pixel ratio, decoded when first asked for.
    const QPixmap& pictureOf(Picture picture);
    // Picture 0 (question mark) or 1 (ant) in the round opening.
    void drawPicture(std::optional<Picture> picture);
    // The entry field and Enter while a task waits for its result.
    void showAsking();

    std::unique_ptr<::Ui::MainWindow> ui_;
    SeriesCourse course_;
    BoardShape::Edge edge_ = BoardShape::Edge::Cut; // how the window meets what lies behind it
    QImage board_;
    std::array<QPixmap, 2> pictures_;
    QFont messageFont_; // set on the message label with its first text
    std::optional<Picture> shownPicture_;
    QRegion deviceShape_;  // the board's outline in device pixels (ratio above 1)
    QRegion appliedShape_; // the outline the native window got
    bool watchingScreen_ = false;
    bool closing_ = false;      // the course ends the program: the window closes for real
    bool closePending_ = false; // a close asked of the window waits for the course
    int taskRight_ = 0;         // right edge of the task label
    int resultTop_ = 0;         // top of the result label at the display size
    int entryLimit_ = SeriesCourse::kResultMaxLength; // digits the entry field takes by typing
    // Moving the window by its background: armed by the press, then by the window manager or,
    // where it will not, by the window itself (Own).
    enum class Drag { None, Armed, Own };
    Drag drag_ = Drag::None;
    QPoint dragOffset_;
};

} // namespace numerilo
