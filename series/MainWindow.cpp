// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/MainWindow.h"

#include "desktop/ModuleLoader.h"
#include "series/BoardShape.h"
#include "series/EntryField.h"
#include "tasks/SpokenText.h"
#include "tasks/TaskTypes.h"
#include "widgets/Fonts.h"
#include "widgets/OwnPalette.h"
#include "widgets/PreparedPicture.h"

#include "ui_MainWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace numerilo {

namespace {

// The display size is given in points at the usual 96 pixels per inch.
int pixelsOfPoints(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// The entry field is as high as its text plus its frame (70 pixels for a 53-pixel font).
constexpr int kResultFrame = 9;

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int kLineEditTextMargin = 2;

// The width an entry field has for its text, as QLineEdit lays it out: the style's contents
// rectangle less the text margins on both sides.
int textWidthOf(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * kLineEditTextMargin;
}

// The largest pixel size up to pixels at which digits digits and the cursor fit the field's
// width, so that none scrolls out of view.
int entryPixelsFor(const QLineEdit* edit, QFont font, int pixels, int digits) {
    const QString widest(digits, QLatin1Char('0'));
    const int room = textWidthOf(edit);
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).horizontalAdvance(widest) + 1 > room) {
        --pixels;
        font.setPixelSize(pixels);
    }
    return pixels;
}

// Keys that edit the entry field rather than type into it: Delete (which X11 sends with the
// character 0x7f) and the shortcuts that the field's context menu shows.
bool isEditingKey(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Delete, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
          QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
        if (key.matches(editing))
            return true;
    }
    return false;
}

// Enter held down repeats by itself. Only a separate press is a try or brings the next task:
// a held key must not judge an empty field of a task the child has not seen yet.
bool isRepeatedEnter(const QKeyEvent& key) {
    return key.isAutoRepeat() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

// Fonts in the form give their height in pixels through the widget property "pixelSize". The
// face and the size are set in one go.
void applyPixelSize(QWidget* widget) {
    const QVariant px = widget->property("pixelSize");
    if (!px.isValid())
        return;
    QFont font = withInstalledFace(widget->font());
    font.setPixelSize(px.toInt());
    widget->setFont(font);
}

// The window's font, which the controls without one of their own take over.
QFont windowFont() {
    QFont font(linuxFace());
    font.setPixelSize(11);
    return font;
}

// The title's font, as the form gives it: bold (and underlined, which needs no font of its
// own) at 16 pixels.
QFont titleFont() {
    QFont font(linuxFace());
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

// A button's glyph, 24 logical pixels square.
QIcon glyphOf(const char* name, qreal ratio) {
    const QString file = QLatin1String(name);
    return QIcon(QPixmap::fromImage(pictureFor(file, file, QSize(24, 24), ratio)));
}

// Whether the window system shows a translucent window over what lies behind it: always on
// Wayland, on X11 while a compositing manager runs (Qt's X11 backend follows its selection).
bool windowSystemComposes() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    if (platform != QLatin1String("xcb"))
        return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    return native && screen &&
           native->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), screen);
}

QString toQ(const std::string& text) {
    return QString::fromStdString(text);
}

// The main window is the program's frame for a screen reader, as a window with a title bar
// would be: it is a top-level widget without one.
QAccessibleInterface* mainWindowAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

MainWindow::MainWindow(Series& series, SeriesDialogs& dialogs, SeriesCourse::PlaySound playSound,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui_(new ::Ui::MainWindow),
      course_(series, *this, dialogs, std::move(playSound)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(mainWindowAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    installFontSubstitutions();
    // Every control's font is set once, to its final size: a font costs a lookup wherever text
    // is laid out with it. The window's font comes first; it shows no text at the start. The
    // entry field has none in the form and gets its size with the task's in setDisplaySize;
    // while it is made, it lays out its empty text in the application's font (EntryField),
    // which for that moment is the title's, a font of the first frame.
    setFont(windowFont());
    {
        const QFont applicationFont = QApplication::font();
        QApplication::setFont(titleFont());
        ui_->setupUi(this);
        QApplication::setFont(applicationFont);
    }
    useOwnPalette(*this);
    // The display controls take the display size from the course's start below. The message
    // is empty until a wrong entry: its font is set with its first text.
    for (auto* child : findChildren<QWidget*>()) {
        if (child != ui_->taskLabel && child != ui_->resultEdit && child != ui_->resultLabel &&
            child != ui_->messageLabel)
            applyPixelSize(child);
    }
    messageFont_ = withInstalledFace(ui_->messageLabel->font());
    messageFont_.setPixelSize(ui_->messageLabel->property("pixelSize").toInt());
    ui_->messageLabel->setFont(QFont());
    setFixedSize(640, 480);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Where windows are composed the board brings its own soft edge on a translucent window;
    // elsewhere the window is cut along the board. Decided before the native window exists.
    edge_ = windowSystemComposes() ? BoardShape::Edge::Soft : BoardShape::Edge::Cut;
    loadPictures(devicePixelRatioF());
    if (board_.hasAlphaChannel())
        setAttribute(Qt::WA_TranslucentBackground);

    // The entry field: at most six characters (setDisplaySize may allow more), and only digits
    // even when text is pasted.
    ui_->resultEdit->setMaxLength(entryLimit_);
    ui_->resultEdit->setValidator(new DigitsValidator(ui_->resultEdit));
    ui_->resultEdit->installEventFilter(this);
    ui_->messageLabel->installEventFilter(this);
    ui_->taskTypeLabel->installEventFilter(this);
    taskRight_ = ui_->taskLabel->geometry().right();
    resultTop_ = ui_->resultLabel->y();

    connect(ui_->resultEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { course_.entryChanged(text.toStdString()); });
    connect(ui_->enterButton, &QToolButton::clicked, this, [this] { course_.checkEntry(); });
    connect(ui_->nextButton, &QToolButton::clicked, this, [this] { course_.goOn(); });
    connect(ui_->closeButton, &QToolButton::clicked, this, [this] { course_.close(); });
    connect(ui_->taskTypeButton, &QToolButton::clicked, this, [this] { course_.chooseTaskType(); });
    connect(ui_->helpButton, &QToolButton::clicked, this, [this] { course_.openHelp(); });
    connect(ui_->infoButton, &QToolButton::clicked, this, [this] { course_.openInfo(); });
    connect(ui_->optionsButton, &QToolButton::clicked, this, [this] { course_.openOptions(); });
    connect(ui_->learningStateButton, &QToolButton::clicked, this,
            [this] { course_.openLearningState(); });

    addKeyboardWays();
    QAccessible::installActivationObserver(this);

    // Centred on the screen it opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    course_.start();
}

MainWindow::~MainWindow() {
    QAccessible::removeActivationObserver(this);
}

// The accessibility bridge comes up in the background while the window is shown; when the
// window was already active by then, the screen reader heard nothing of it. The focused
// control is told once more, which brings the window and the task with it.
void MainWindow::accessibilityActiveChanged(bool active) {
    if (!active)
        return;
    QTimer::singleShot(0, this, [this] {
        QWidget* focused = QApplication::focusWidget();
        if (!isActiveWindow() || !focused || focused->window() != this)
            return;
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

// The picture buttons take no focus. Function keys reach them from the keyboard: they type no
// character, so the entry rules never see them, and a key does nothing while its button is
// hidden or greyed.
void MainWindow::addKeyboardWays() {
    const auto press = [this](QKeySequence keys, QToolButton* button) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    };
    press(QKeySequence(Qt::Key_F2), ui_->taskTypeButton);
    press(QKeySequence(Qt::Key_F3), ui_->helpButton);
    press(QKeySequence(Qt::Key_F10), ui_->closeButton);
    press(QKeySequence(Qt::Key_F1), ui_->infoButton);
    press(QKeySequence(Qt::Key_F4), ui_->optionsButton);
    press(QKeySequence(Qt::Key_F5), ui_->learningStateButton);
}

void MainWindow::loadPictures(qreal ratio) {
    // The soft board of 1x lies beside the modules; it is mapped only where it is painted.
    QImage softAt1x;
    if (edge_ == BoardShape::Edge::Soft && qFuzzyCompare(ratio, 1.0))
        softAt1x = preparedPictureFile(findProgramFile(BoardShape::softBoardFile()));
    const BoardShape shape(size(), ratio, edge_, softAt1x);
    board_ = shape.board();
    deviceShape_ = shape.deviceShape();
    setMask(shape.mask());
    if (deviceShape_.isEmpty())
        appliedShape_ = {};
    else
        applyDeviceShape();

    // What the start does not show (the ant, Weiter's glyph) is decoded when first shown, or
    // again here once it has been.
    const bool antDecoded = !pictures_[static_cast<std::size_t>(Picture::Ant)].isNull();
    pictures_ = {};
    pictureOf(Picture::Question);
    if (antDecoded)
        pictureOf(Picture::Ant);
    const auto glyph = [ratio](const char* name) { return glyphOf(name, ratio); };
    ui_->optionsButton->setIcon(glyph("glyph-options"));
    ui_->learningStateButton->setIcon(glyph("glyph-learning-state"));
    ui_->infoButton->setIcon(glyph("glyph-info"));
    ui_->closeButton->setIcon(glyph("glyph-close"));
    ui_->taskTypeButton->setIcon(glyph("glyph-tasktype"));
    ui_->helpButton->setIcon(glyph("glyph-help"));
    ui_->enterButton->setIcon(glyph("glyph-enter"));
    if (!ui_->nextButton->icon().isNull())
        ui_->nextButton->setIcon(glyph("glyph-next"));
}

const QPixmap& MainWindow::pictureOf(Picture picture) {
    // In the order of Picture: the question mark, the ant.
    static const char* const files[] = {"question", "ant"};
    QPixmap& pixmap = pictures_[static_cast<std::size_t>(picture)];
    if (pixmap.isNull()) {
        const QString file = QLatin1String(files[static_cast<std::size_t>(picture)]);
        pixmap = QPixmap::fromImage(
            pictureFor(file, file, ui_->pictureLabel->size(), board_.devicePixelRatio()));
    }
    return pixmap;
}

void MainWindow::applyDeviceShape() {
    QWindow* window = windowHandle();
    if (deviceShape_.isEmpty() || !window || !window->handle())
        return;
    window->handle()->setMask(deviceShape_);
    appliedShape_ = deviceShape_;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window exists now and is not yet on the screen.
    applyDeviceShape();
    if (!watchingScreen_ && windowHandle()) {
        watchingScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            // Another screen may show more or fewer pixels per logical pixel.
            const qreal ratio = devicePixelRatioF();
            if (board_.devicePixelRatio() == ratio)
                return;
            loadPictures(ratio);
            drawPicture(shownPicture_);
            update();
        });
    }
}

void MainWindow::fitLabel(QLabel* label) {
    // The task number is counted but never shown, and an empty label shows nothing: neither is
    // laid out, which would cost a font of its own at the start. An empty label takes no room.
    if (label == ui_->taskNumberLabel)
        return;
    if (label->text().isEmpty()) {
        label->resize(0, label->height());
        return;
    }
    label->adjustSize();
    if (label == ui_->taskLabel) {
        QRect r = label->geometry();
        r.moveRight(taskRight_);
        label->setGeometry(r);
    }
}

void MainWindow::setLabelText(QLabel* label, const std::string& text, bool announce) {
    if (label == ui_->messageLabel && !text.empty() && label->font() != messageFont_)
        label->setFont(messageFont_);
    const bool same = label->text() == toQ(text);
    // A label that takes the focus gets its text laid out by a text document (see
    // eventFilter); set while it takes none, it is drawn as the other labels are.
    const Qt::FocusPolicy focus = label->focusPolicy();
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(toQ(text));
    label->setFocusPolicy(focus);
    fitLabel(label);
    // A label tells a screen reader of a new text itself, but not of the same text set again:
    // a task drawn twice in a row or a repeated message is told once more.
    if (same && announce && !text.empty() && label->accessibleName().isEmpty()) {
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void MainWindow::showAsking() {
    ui_->nextButton->setVisible(false);
    ui_->nextButton->setAccessibleName(tr("Weiter"));
    ui_->enterButton->setVisible(true);
    ui_->resultLabel->setVisible(false);
    // The right result is nowhere to be read while the task waits for it.
    ui_->resultLabel->clear();
    ui_->taskLabel->setVisible(true);
    ui_->resultEdit->setVisible(true);
    ui_->resultEdit->setText(QString());
    // Back to the typing limit after a longer number from an aid.
    ui_->resultEdit->setMaxLength(entryLimit_);
}

void MainWindow::showTask(const std::string& task) {
    setLabelText(ui_->taskLabel, task, true);
    // The task labels the entry field: a screen reader says it in words when the field takes
    // the focus, as it does for every new task.
    const QString spoken = toQ(spokenTask(task));
    if (ui_->taskLabel->accessibleName() == spoken) {
        QAccessibleEvent changed(ui_->taskLabel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    ui_->taskLabel->setAccessibleName(spoken);
    showAsking();
    setLabelText(ui_->messageLabel, {}, true);
}

void MainWindow::showSolved(const std::string& result) {
    setLabelText(ui_->resultLabel, result);
    if (ui_->nextButton->icon().isNull())
        ui_->nextButton->setIcon(glyphOf("glyph-next", board_.devicePixelRatio()));
    ui_->nextButton->setVisible(true);
    ui_->enterButton->setVisible(false);
    ui_->resultLabel->setVisible(true);
    ui_->resultEdit->setVisible(false);
    // Emptied now rather than with the next task: a screen reader takes the field's change of
    // text for a move of the focus and would then not say the next task when it takes the focus.
    ui_->resultEdit->clear();
    setLabelText(ui_->messageLabel, {}, true);
    // Weiter takes the focus: a screen reader says that the task is right, the task with its
    // result, and that Enter goes on. Keys on it reach the window as before.
    ui_->nextButton->setAccessibleName(
        tr("Richtig! %1 %2. Weiter")
            .arg(toQ(spokenTask(ui_->taskLabel->text().toStdString())), toQ(result)));
    ui_->nextButton->setFocus();
}

void MainWindow::showWrong(const std::string& message) {
    showAsking();
    setLabelText(ui_->messageLabel, message, true);
    // The message takes the focus so that a screen reader says it; the next key typed goes
    // back to the entry field (see eventFilter).
    ui_->messageLabel->setFocus();
}

void MainWindow::clearMessage() {
    setLabelText(ui_->messageLabel, {}, true);
}

// The field's limit is for typing: a longer number (from an aid) is taken whole, so that it is
// judged as it is and not as its first digits.
void MainWindow::showEntry(const std::string& text) {
    const QString entry = toQ(text);
    ui_->resultEdit->setMaxLength(std::max(entryLimit_, static_cast<int>(entry.size())));
    ui_->resultEdit->setText(entry);
}

void MainWindow::setEnterEnabled(bool enabled) {
    ui_->enterButton->setEnabled(enabled);
}

void MainWindow::focusEntry() {
    ui_->resultEdit->setFocus();
}

void MainWindow::setDisplaySize(int points, int resultDigits) {
    entryLimit_ = std::max(SeriesCourse::kResultMaxLength, resultDigits);
    ui_->resultEdit->setMaxLength(
        std::max(entryLimit_, static_cast<int>(ui_->resultEdit->text().size())));
    // The task's face (the entry field has none in the form).
    QFont font = withInstalledFace(ui_->taskLabel->font());
    font.setPixelSize(pixelsOfPoints(points));
    ui_->taskLabel->setFont(font);
    // The field keeps the height of the display size, so nothing below it moves; its digits
    // and the result in its place get a smaller size where the type's results would not fit.
    ui_->resultEdit->resize(ui_->resultEdit->width(), QFontMetrics(font).height() + kResultFrame);
    QFont entryFont = font;
    entryFont.setPixelSize(entryPixelsFor(ui_->resultEdit, font, font.pixelSize(), resultDigits));
    ui_->resultEdit->setFont(entryFont);
    ui_->resultLabel->setFont(entryFont);
    // A smaller result stands on the task's baseline.
    ui_->resultLabel->move(ui_->resultLabel->x(), resultTop_ + QFontMetrics(font).ascent() -
                                                      QFontMetrics(entryFont).ascent());
    fitLabel(ui_->taskLabel);
    fitLabel(ui_->resultLabel);
    // Enter and Hilfe sit 10 pixels below the entry field.
    const int buttonsTop = ui_->resultEdit->y() + ui_->resultEdit->height() + 10;
    ui_->enterButton->move(ui_->enterButton->x(), buttonsTop);
    ui_->helpButton->move(ui_->helpButton->x(), buttonsTop);
}

void MainWindow::setHelpVisible(bool visible) {
    ui_->helpButton->setVisible(visible);
}

void MainWindow::showTaskType(const std::string& caption) {
    setLabelText(ui_->taskTypeLabel, shownCaption(caption));
}

void MainWindow::showTaskNumber(int number) {
    setLabelText(ui_->taskNumberLabel, std::to_string(number));
}

void MainWindow::showPicture(Picture picture) {
    drawPicture(picture);
    // The ant is painted before the sound of the right answer plays.
    if (picture == Picture::Ant)
        ui_->pictureLabel->repaint();
}

void MainWindow::drawPicture(std::optional<Picture> picture) {
    shownPicture_ = picture;
    if (picture)
        ui_->pictureLabel->setPixmap(pictureOf(*picture));
    else
        ui_->pictureLabel->clear();
    // What the picture shows, for a screen reader.
    ui_->pictureLabel->setAccessibleName(picture == Picture::Ant ? tr("Ameise: richtig!")
                                                                 : tr("Fragezeichen"));
}

void MainWindow::refresh() {
    repaint();
}

void MainWindow::beep() {
    QApplication::beep();
}

void MainWindow::openInfo() {
    emit infoRequested();
}

void MainWindow::openOptions() {
    emit optionsRequested();
}

void MainWindow::openLearningState() {
    emit learningStateRequested();
}

void MainWindow::close() {
    closing_ = true;
    QWidget::close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        QWidget::closeEvent(event);
        return;
    }
    // Only the end-of-series dialog ends the program; it comes after the window manager's
    // request has been answered, so the request is not held up by the dialog.
    event->ignore();
    if (closePending_)
        return;
    closePending_ = true;
    QTimer::singleShot(0, this, [this] {
        closePending_ = false;
        course_.close();
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->resultEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isRepeatedEnter(*key))
            return true;
        // Editing keys are no typed characters, whatever character the window system gives
        // them: the field does them while the task asks for its result (pasted text still
        // meets its digits-only validator), and, like a key typed, they clear the message.
        if (isEditingKey(*key)) {
            if (course_.phase() != SeriesCourse::Phase::Asking)
                return true;
            clearMessage();
            return false;
        }
        // Characters only; keys without text (arrows, Home) work as usual.
        const QList<uint> chars = key->text().toUcs4();
        if (chars.isEmpty())
            return false;
        // The field keeps the focus while it is hidden (task solved); then the key belongs to
        // the window alone and must not reach the field once the next task has shown it.
        return !course_.keyTyped(chars.front());
    }
    // A character typed while the message has the focus belongs to the entry field: the field
    // takes the focus back and gets the key, with all its rules.
    if (watched == ui_->messageLabel && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty() && ui_->resultEdit->isVisible()) {
        ui_->resultEdit->setFocus();
        QCoreApplication::sendEvent(ui_->resultEdit, event);
        return true;
    }
    // The message takes the focus only for a screen reader, which the focus itself tells; there
    // is nothing in it to select or to move a caret through. A label would set up a text
    // document for that when it gets the focus (and when its text is set while it may take
    // it), laid out first in the desktop's default font: a font file loaded for nothing the
    // window shows.
    if (watched == ui_->messageLabel && event->type() == QEvent::FocusIn)
        return true;
    // Only mouse button events are mouse events: the label sees polish and paint events too.
    if (watched == ui_->taskTypeLabel && (event->type() == QEvent::MouseButtonPress ||
                                          event->type() == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            return true;
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
            ui_->taskTypeLabel->rect().contains(mouse->position().toPoint())) {
            course_.chooseTaskType();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (isRepeatedEnter(*event)) {
        event->accept();
        return;
    }
    // Keys that reach the window itself while no control has the focus. The entry rules
    // apply to the entry field's keys alone, so only a solved task hears them.
    const QList<uint> chars = event->text().toUcs4();
    if (!chars.isEmpty() && course_.phase() == SeriesCourse::Phase::Solved)
        course_.keyTyped(chars.front());
    QWidget::keyPressEvent(event);
}

// A press on the bare background only arms the move; it starts with the first movement while
// the button is held. Handed to the window manager at the press, a press and release that
// arrive together could leave the window stuck to the mouse.
void MainWindow::mousePressEvent(QMouseEvent* event) {
    // Only the bare background moves the window; controls keep their clicks.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    drag_ = Drag::Armed;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::None || !(event->buttons() & Qt::LeftButton)) {
        drag_ = Drag::None;
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (drag_ == Drag::Armed) {
        // The window manager moves the window where it can; else the window follows the mouse.
        if (startWindowSystemMove()) {
            drag_ = Drag::None;
            return;
        }
        drag_ = Drag::Own;
    }
    move(event->globalPosition().toPoint() - dragOffset_);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    drag_ = Drag::None;
    QWidget::mouseReleaseEvent(event);
}

bool MainWindow::startWindowSystemMove() {
    return windowHandle() && windowHandle()->startSystemMove();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A translucent window takes the board's alpha as it is, the edge included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, board_);
}

} // namespace numerilo
