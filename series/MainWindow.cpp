#include "series/MainWindow.h"

#include "ui_MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QBitmap>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace numerilo {

namespace {

// The colour of the mask picture that lies outside the window.
constexpr QRgb kMaskColour = qRgb(255, 255, 0);

// The display size is given in points at the usual 96 pixels per inch.
int pixelsOfPoints(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// The entry field is as high as its text plus its frame (70 pixels for a 53-pixel font).
constexpr int kResultFrame = 9;

// The form's fonts name two faces that Linux lacks; both map to the metric-compatible
// Liberation Sans.
void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

// Fonts in the form give their height in pixels through the widget property "pixelSize".
void applyPixelSize(QWidget* widget) {
    const QVariant px = widget->property("pixelSize");
    if (!px.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(px.toInt());
    widget->setFont(font);
}

// A picture of our resources. The format is known, so the reader neither guesses it nor loads
// every image plugin to ask them (which costs start-up time).
QImage readPng(const QString& name) {
    QImageReader reader(QStringLiteral(":/assets/") + name + QStringLiteral(".png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool isRatio(qreal ratio, qreal wanted) {
    return qFuzzyCompare(ratio, wanted);
}

// The SVG source of a picture drawn at the given size in device pixels, on transparency. Read
// through the image plugin, so the SVG library is loaded only when a screen needs this.
QImage renderSvg(const QString& name, QSize size) {
    QImageReader reader(QStringLiteral(":/assets/") + name + QStringLiteral(".svg"), "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(size);
    return reader.read();
}

// A picture of `logical` size for a screen of the given device pixel ratio, with as many
// pixels as the screen shows there: the PNG made for 1x or 2x (NAME.png, NAME@2x.png from
// assets/render.sh), or the SVG source rendered at the exact size for other ratios.
QImage pictureFor(const QString& png, const QString& svg, QSize logical, qreal ratio) {
    QImage image;
    if (ratio <= 1.0 || isRatio(ratio, 1.0)) {
        image = readPng(png);
        ratio = 1.0;
    } else if (isRatio(ratio, 2.0)) {
        image = readPng(png + QStringLiteral("@2x"));
        ratio = 2.0;
    } else {
        image = renderSvg(svg, (QSizeF(logical) * ratio).toSize());
        if (image.isNull()) {
            // No SVG image plugin: the usual picture, scaled by Qt as it is painted.
            image = readPng(png);
            ratio = 1.0;
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// The board for other ratios, made as assets/render.sh makes mask.png: the edge pixels are cut
// at half coverage, and everything outside is the mask colour.
QImage boardOnMaskColour(QImage board) {
    if (board.hasAlphaChannel()) {
        board = board.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < board.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(board.scanLine(y));
            for (int x = 0; x < board.width(); ++x)
                line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : kMaskColour;
        }
        board = board.convertToFormat(QImage::Format_RGB32);
    }
    return board;
}

// The window's shape: every pixel that is not the mask colour, exactly. Each row gives one
// rectangle per run of such pixels; rows with the same runs as the row above extend those
// rectangles. Built in one go, which is much faster than a region made from a bitmap.
QRegion shapeOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto outside = [](QRgb pixel) {
        return (pixel & 0xffffffu) == (kMaskColour & 0xffffffu);
    };
    QList<QRect> rects;
    QList<QRect> band; // the rectangles of the rows above that still grow
    // The size once: QImage's accessors are calls into the library, too slow per pixel.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QList<QRect> runs;
        for (int x = 0; x < width;) {
            while (x < width && outside(line[x]))
                ++x;
            const int start = x;
            while (x < width && !outside(line[x]))
                ++x;
            if (x > start)
                runs.append(QRect(start, y, x - start, 1));
        }
        bool same = runs.size() == band.size();
        for (qsizetype i = 0; same && i < runs.size(); ++i)
            same = runs[i].left() == band[i].left() && runs[i].width() == band[i].width();
        if (same) {
            for (QRect& r : band)
                r.setBottom(y);
        } else {
            rects += band;
            band = runs;
        }
    }
    rects += band;
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

// The logical pixels that a shape in device pixels touches: what Qt's own mask (in logical
// pixels) must let through so that no device pixel of the board is cut off.
QRegion logicalCover(const QRegion& deviceShape, qreal ratio, QSize logical) {
    QImage cover(logical, QImage::Format_RGB32);
    cover.fill(kMaskColour);
    for (const QRect& r : deviceShape) {
        const int left = static_cast<int>(std::floor(r.left() / ratio));
        const int top = static_cast<int>(std::floor(r.top() / ratio));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
        for (int y = std::max(top, 0); y < std::min(bottom, cover.height()); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cover.scanLine(y));
            std::fill(line + std::max(left, 0), line + std::min(right, cover.width()),
                      qRgb(0, 0, 0));
        }
    }
    return shapeOf(cover);
}

QString toQ(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

MainWindow::MainWindow(TaskSet& taskSet, SeriesDialogs& dialogs, SeriesCourse::PlaySound playSound,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui_(new ::Ui::MainWindow),
      course_(taskSet, *this, dialogs, std::move(playSound)) {
    installFontSubstitutions();
    ui_->setupUi(this);
    // Each control gets its own pixel size before the window does, so that the window's font
    // reaches no control that sets its own: a changed font costs a font lookup wherever text
    // is laid out at once (the entry field does so on every change). The display controls
    // take the display size from the course's start below; the form's size would be replaced at
    // once.
    for (auto* child : findChildren<QWidget*>()) {
        if (child != ui_->taskLabel && child != ui_->resultEdit && child != ui_->resultLabel)
            applyPixelSize(child);
    }
    setFixedSize(640, 480);
    setAttribute(Qt::WA_OpaquePaintEvent);

    loadPictures(devicePixelRatioF());

    // The entry field: at most six characters, and only digits even when text is pasted.
    ui_->resultEdit->setMaxLength(SeriesCourse::kResultMaxLength);
    ui_->resultEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(SeriesCourse::kResultMaxLength)),
        ui_->resultEdit));
    ui_->resultEdit->installEventFilter(this);
    ui_->taskTypeLabel->installEventFilter(this);
    taskRight_ = ui_->taskLabel->geometry().right();

    connect(ui_->resultEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { course_.entryChanged(text.toStdString()); });
    connect(ui_->enterButton, &QToolButton::clicked, this, [this] { course_.checkEntry(); });
    connect(ui_->nextButton, &QToolButton::clicked, this, [this] { course_.goOn(); });
    connect(ui_->closeButton, &QToolButton::clicked, this, [this] { course_.close(); });
    connect(ui_->taskTypeButton, &QToolButton::clicked, this, [this] { course_.chooseTaskType(); });
    connect(ui_->helpButton, &QToolButton::clicked, this, [this] { course_.openHelp(); });
    connect(ui_->infoButton, &QToolButton::clicked, this, [this] { course_.openInfo(); });
    connect(ui_->optionsButton, &QToolButton::clicked, this, [this] { course_.openOptions(); });

    addKeyboardWays();

    // Centred on the screen it opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    course_.start();
    // The window's own font last: every control has its own size now, so only the picture
    // takes it over.
    applyPixelSize(this);
}

MainWindow::~MainWindow() = default;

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
}

void MainWindow::loadPictures(qreal ratio) {
    const QSize logical = size();
    // Shape and background: the same picture, yellow is outside.
    // Converted once: both the pixmap and the shape need plain RGB pixels, and the pixmap would
    // otherwise convert the palette picture more slowly on its own.
    const QImage board = boardOnMaskColour(pictureFor(QStringLiteral("mask"),
                                                      QStringLiteral("board"), logical, ratio))
                             .convertToFormat(QImage::Format_RGB32);
    board_ = QPixmap::fromImage(board);
    if (board.devicePixelRatio() == 1.0) {
        // Device pixels are logical pixels: Qt's mask is exact.
        deviceShape_ = {};
        appliedShape_ = {};
        setMask(shapeOf(board));
    } else {
        // Qt's mask counts logical pixels, which would cut the outline in steps of whole
        // logical pixels. It gets every logical pixel the board touches; the window system
        // gets the exact outline in device pixels once the window exists (applyDeviceShape).
        deviceShape_ = shapeOf(board);
        setMask(logicalCover(deviceShape_, board.devicePixelRatio(), logical));
        applyDeviceShape();
    }

    const QSize pictureSize = ui_->pictureLabel->size();
    const auto picture = [&](const char* name) {
        const QString file = QLatin1String(name);
        return QPixmap::fromImage(pictureFor(file, file, pictureSize, ratio));
    };
    pictures_ = {picture("question"), picture("ant")};
    const auto glyph = [ratio](const char* name) {
        const QString file = QLatin1String(name);
        return QIcon(QPixmap::fromImage(pictureFor(file, file, QSize(24, 24), ratio)));
    };
    ui_->optionsButton->setIcon(glyph("glyph-options"));
    ui_->infoButton->setIcon(glyph("glyph-info"));
    ui_->closeButton->setIcon(glyph("glyph-close"));
    ui_->taskTypeButton->setIcon(glyph("glyph-tasktype"));
    ui_->helpButton->setIcon(glyph("glyph-help"));
    ui_->enterButton->setIcon(glyph("glyph-enter"));
    ui_->nextButton->setIcon(glyph("glyph-next"));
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
    label->adjustSize();
    if (label == ui_->taskLabel) {
        QRect r = label->geometry();
        r.moveRight(taskRight_);
        label->setGeometry(r);
    }
}

void MainWindow::setLabelText(QLabel* label, const std::string& text, bool announce) {
    const bool same = label->text() == toQ(text);
    label->setText(toQ(text));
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
    ui_->enterButton->setVisible(true);
    ui_->resultLabel->setVisible(false);
    ui_->taskLabel->setVisible(true);
    ui_->resultEdit->setVisible(true);
    ui_->resultEdit->setText(QString());
}

void MainWindow::showTask(const std::string& task) {
    setLabelText(ui_->taskLabel, task, true);
    showAsking();
    setLabelText(ui_->messageLabel, {}, true);
}

void MainWindow::showSolved(const std::string& result) {
    setLabelText(ui_->resultLabel, result);
    ui_->nextButton->setVisible(true);
    ui_->enterButton->setVisible(false);
    ui_->resultLabel->setVisible(true);
    ui_->resultEdit->setVisible(false);
    setLabelText(ui_->messageLabel, {}, true);
}

void MainWindow::showWrong(const std::string& message) {
    showAsking();
    setLabelText(ui_->messageLabel, message, true);
}

void MainWindow::clearMessage() {
    setLabelText(ui_->messageLabel, {}, true);
}

void MainWindow::showEntry(const std::string& text) {
    ui_->resultEdit->setText(toQ(text));
}

void MainWindow::setEnterEnabled(bool enabled) {
    ui_->enterButton->setEnabled(enabled);
}

void MainWindow::focusEntry() {
    ui_->resultEdit->setFocus();
}

void MainWindow::setDisplaySize(int points) {
    QFont font = ui_->resultEdit->font();
    font.setPixelSize(pixelsOfPoints(points));
    ui_->taskLabel->setFont(font);
    ui_->resultEdit->setFont(font);
    ui_->resultLabel->setFont(font);
    ui_->resultEdit->resize(ui_->resultEdit->width(), QFontMetrics(font).height() + kResultFrame);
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
    setLabelText(ui_->taskTypeLabel, caption);
}

void MainWindow::showTaskNumber(int number) {
    setLabelText(ui_->taskNumberLabel, std::to_string(number));
}

void MainWindow::showPicture(Picture picture) {
    drawPicture(picture == Picture::Ant ? 1 : 0);
    // The ant is painted before the sound of the right answer plays.
    if (picture == Picture::Ant)
        ui_->pictureLabel->repaint();
}

void MainWindow::drawPicture(int index) {
    shownPicture_ = index;
    if (index >= 0 && index < static_cast<int>(pictures_.size()))
        ui_->pictureLabel->setPixmap(pictures_[static_cast<std::size_t>(index)]);
    else
        ui_->pictureLabel->clear();
    // What the picture shows, for a screen reader.
    ui_->pictureLabel->setAccessibleName(index == 1 ? QStringLiteral("Ameise: richtig!")
                                                    : QStringLiteral("Fragezeichen"));
}

void MainWindow::refresh() {
    repaint();
}

void MainWindow::beep() {
    QApplication::beep();
}

void MainWindow::openInfo() {
    if (onInfo)
        onInfo();
}

void MainWindow::openOptions() {
    if (onOptions)
        onOptions();
}

void MainWindow::close() {
    QWidget::close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->resultEdit && event->type() == QEvent::KeyPress) {
        // Characters only; keys without text (arrows, Delete, Home) work as usual.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QList<uint> chars = key->text().toUcs4();
        if (chars.isEmpty())
            return false;
        // The field keeps the focus while it is hidden (task solved); then the key belongs to
        // the window alone and must not reach the field once the next task has shown it.
        return !course_.keyTyped(chars.front());
    }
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
    // Keys that reach the window itself while no control has the focus. The entry rules
    // apply to the entry field's keys alone, so only a solved task hears them.
    const QList<uint> chars = event->text().toUcs4();
    if (!chars.isEmpty() && course_.phase() == SeriesCourse::Phase::Solved)
        course_.keyTyped(chars.front());
    QWidget::keyPressEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // Only the bare background moves the window; controls keep their clicks.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset_);
    else
        QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, board_);
    firstFrame_.painted(this);
}

} // namespace numerilo
