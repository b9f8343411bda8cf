// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window drawn on our own pictures, under a light and under a dark desktop palette: the
// text of each label and of the entry field against the ground it is drawn on, measured in the
// rendered window, reaches WCAG AA (4.5:1; 3:1 for large text).

#include "aids/AidWindow.h"
#include "app/AboutDialog.h"
#include "app/OptionsDialog.h"
#include "password/PasswordDialog.h"
#include "print/PreviewWindow.h"
#include "print/PrintJob.h"
#include "record/LearningStateWindow.h"
#include "series/LearnNowDialog.h"
#include "series/MainWindow.h"
#include "series/NumberRangeDialog.h"
#include "series/SeriesEndDialog.h"
#include "series/TaskTypeDialog.h"
#include "sound/SoundSwitch.h"
#include "support/QuietFakes.h"
#include "tasks/Series.h"
#include "tasks/Task.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace numerilo;

namespace {

// Converts an 8-bit sRGB channel to linear light. For example, 10 gives 0.039, which is at most
// 0.04045, so the result is 0.039 / 12.92 ≈ 0.0030. 128 gives ((0.502 + 0.055) / 1.055)^2.4 ≈
// 0.216.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance as the weighted sum of the linear channels: white gives 1.0 and black gives
// 0.
double luminance(QRgb rgb) {
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The ratio does not depend on argument order and runs from 1 (same colour) to 21 (white against
// black: 1.05 / 0.05).
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's dark palette, as a dark colour scheme sets it.
QPalette darkPalette() {
    // Active and Inactive get the same colours. Disabled is given only its three text roles, so
    // its other roles keep QPalette's defaults.
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        dark.setColor(group, QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, Qt::white);
    }
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The ground is the colour most pixels of the text's box have; the text is the pixel that
// stands out most from it (the inside of a stroke, not its smoothed edge).
struct Measure {
    double ratio = 0;
    QRgb ground = 0;
    QRgb text = 0;
};

// Counts every colour in the box, clipped to the image. The most frequent colour is the ground; on
// a tie, the first one met in hash order wins because of the strict comparison. The text is the
// colour with the highest contrast to that ground. A box entirely outside the image leaves ratio
// at 0, which fails every threshold.
Measure measure(const QImage& image, const QRect& box) {
    QHash<QRgb, int> counts;
    const QRect area = box.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Measure m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            m.ground = it.key();
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), m.ground);
        if (ratio > m.ratio) {
            m.ratio = ratio;
            m.text = it.key();
        }
    }
    return m;
}

// WCAG's large text: 18 pt, or 14 pt bold (at 96 dpi 24 px and 18.67 px).
bool isLarge(const QFont& font) {
    // pixelSize() is -1 for fonts set in points, and then points are converted at 96 dpi. For
    // example, 18 pt gives 24 px and 14 pt gives 18.67 px. The limit of 18.66 lets 14 pt bold
    // count as large despite rounding.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    return pixels >= 24.0 || (font.bold() && pixels >= 18.66);
}

// The window's texts: where each is drawn and in which font.
struct Text {
    QString name;
    QRect box;
    QFont font;
};

QList<Text> textsOf(QWidget& window) {
    QList<Text> texts;
    // Hidden widgets and blank texts are skipped. The name used in failure messages is the
    // objectName plus the first 20 characters of the text.
    const auto add = [&](QWidget* widget, const QString& content) {
        if (!widget->isVisible() || content.trimmed().isEmpty())
            return;
        // The text's own box: labels hug their text or align it; the whole label is measured
        // only where the text fills little of it.
        QRect box(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        texts.append({widget->objectName() + " \"" + content.left(20) + "\"", box, widget->font()});
    };
    // Only labels and line edits are measured here. Button captions are checked for size in
    // largeApplicationFont.
    for (QLabel* label : window.findChildren<QLabel*>())
        add(label, label->text());
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        add(edit, edit->text());
    return texts;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// Every window the program draws on its own pictures, by the names make() knows.
constexpr const char* kWindows[] = {"main",
                                    "main solved",
                                    "task type",
                                    "number range",
                                    "learn now",
                                    "series end",
                                    "aid addition",
                                    "aid multiplication",
                                    "aid division",
                                    "options",
                                    "about",
                                    "password",
                                    "preview",
                                    "learning state",
                                    "learning state empty"};

// What every window needs to be made without running it.
struct Parts {
    Series series{3};
    test::QuietDialogs dialogs;
    SoundSwitch sound;
    // Made only for the preview. It lives in parts_, so it stays alive beyond the make() call that
    // creates it.
    std::unique_ptr<PrintJob> job;
};

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void largeApplicationFont_data();
    void largeApplicationFont();

private:
    // The window of the name, made and filled as a child would see it.
    std::unique_ptr<QWidget> make(const QString& window);
    Parts parts_;
};

// Unknown names return null, which texts() catches with QVERIFY. "main solved" enters the current
// task's right result and runs checkEntry so the solved look is drawn. Plain "main" leaves "12"
// unchecked in the entry field, so that field has text to measure.
std::unique_ptr<QWidget> TestContrast::make(const QString& window) {
    std::unique_ptr<QWidget> shown;
    const std::string times(kSignTimes);
    if (window.startsWith("main")) {
        auto main = std::make_unique<MainWindow>(parts_.series, parts_.dialogs, [](Sound) {});
        if (window == "main solved") {
            main->findChild<QLineEdit*>("resultEdit")
                ->setText(QString::number(parts_.series.current()->result));
            main->course().checkEntry();
        } else {
            main->findChild<QLineEdit*>("resultEdit")->setText("12");
        }
        shown = std::move(main);
    } else if (window == "task type") {
        shown = std::make_unique<TaskTypeDialog>();
    } else if (window == "number range") {
        shown = std::make_unique<NumberRangeDialog>();
    } else if (window == "learn now") {
        auto dialog = std::make_unique<LearnNowDialog>();
        dialog->setTask("7 " + QString::fromStdString(times) + " 8 = 56");
        shown = std::move(dialog);
    } else if (window == "series end") {
        auto dialog = std::make_unique<SeriesEndDialog>(false);
        dialog->setSummary("Du hast 40 Aufgaben bearbeitet\r\nund 38 davon gelöst.");
        shown = std::move(dialog);
    } else if (window == "aid addition") {
        shown = std::make_unique<AidWindow>(Aid::Addition, 345, 278, "+");
    } else if (window == "aid multiplication") {
        shown = std::make_unique<AidWindow>(Aid::Multiplication, 234, 7, times);
    } else if (window == "aid division") {
        shown = std::make_unique<AidWindow>(Aid::Division, 1512, 7, ":");
    } else if (window == "options") {
        shown = std::make_unique<OptionsDialog>(parts_.sound);
    } else if (window == "about") {
        shown = std::make_unique<AboutDialog>();
    } else if (window == "password") {
        shown = std::make_unique<PasswordDialog>();
    } else if (window.startsWith("learning state")) {
        // "learning state empty" keeps the default overview. Only "learning state" is filled with
        // series, days, task types and a hardest task.
        LearningOverview overview;
        if (window == "learning state") {
            overview.series = 2;
            overview.tasks = 80;
            overview.rightFirstTry = 61;
            overview.cell(7, 8) = {5, 1, true};
            overview.cell(3, 4) = {4, 4, false};
            overview.days = {{"2026-12-16", 40, 28, 39}, {"2026-12-17", 40, 33, 40}};
            overview.types = {{"Kleines Einmaleins", 2, 80, 61, 4200}};
            overview.hardest = {{7, times, 8, 56, "Kleines Einmaleins", 4, 0}};
            overview.hardCount = 1;
        }
        shown = std::make_unique<LearningStateWindow>(overview);
    } else if (window == "preview") {
        // The series is filled up before the print job is built, so the preview has its tasks.
        parts_.series.fillUp();
        parts_.job = std::make_unique<PrintJob>(parts_.series);
        shown = std::make_unique<PreviewWindow>(*parts_.job);
    }
    return shown;
}

void TestContrast::texts_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("window");
    for (const bool dark : {false, true}) {
        for (const char* window : kWindows) {
            QTest::addRow("%s, %s", dark ? "dark" : "light", window) << dark << QString(window);
        }
    }
}

void TestContrast::texts() {
    QFETCH(bool, dark);
    QFETCH(QString, window);
    const QPalette before = QApplication::palette();
    // Light uses the style's standard palette and dark uses darkPalette. The scope guard restores
    // the previous palette even when a QVERIFY leaves the test early.
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });

    std::unique_ptr<QWidget> shown = make(window);
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // The grabbed image and the boxes from textsOf share the window's coordinates, so each box can
    // be cut straight out of the image.
    const QImage image = shown->grab().toImage();
    const QList<Text> texts = textsOf(*shown);
    // Only the preview may have no label or line-edit text to measure.
    QVERIFY2(!texts.isEmpty() || window == "preview", "no text measured");
    for (const Text& text : texts) {
        const Measure m = measure(image, text.box);
        // For example, a measured 4.0:1 passes only for large text, while 5.0:1 passes for both
        // sizes.
        const double needed = isLarge(text.font) ? 3.0 : 4.5;
        QVERIFY2(m.ratio >= needed,
                 qPrintable(QString("%1: %2:1 (text %3 on %4), needs %5:1")
                                .arg(text.name)
                                .arg(m.ratio, 0, 'f', 2)
                                .arg(QColor(m.text).name(), QColor(m.ground).name())
                                .arg(needed)));
    }
}

// A desktop with a larger font (qt6ct's or the desktop's own font setting) changes the
// application font. Our windows are drawn on pictures of a fixed size and keep their own pixel
// fonts: the window keeps its size and every text still fits its control.
void TestContrast::largeApplicationFont_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : kWindows)
        QTest::newRow(window) << QString(window);
}

void TestContrast::largeApplicationFont() {
    QFETCH(QString, window);
    // The usual size is taken from a separate window made with the unchanged application font,
    // before the font is doubled.
    const QSize usual = [&] {
        auto shown = make(window);
        shown->show();
        return shown->size();
    }();
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    auto shown = make(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // The preview is left out of the size comparison; all other windows must keep exactly the size
    // they had.
    if (window != "preview")
        QCOMPARE(shown->size(), usual);
    for (const QLabel* label : shown->findChildren<QLabel*>()) {
        // Wrapped and rich-text labels are skipped, because the plain text's metrics do not
        // describe how they are laid out.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            Qt::mightBeRichText(label->text()))
            continue;
        // With flags 0, QFontMetrics::size breaks at newlines, so a multi-line text is measured as
        // its widest line by the sum of its lines.
        const QSize needed = QFontMetrics(label->font()).size(0, label->text());
        QVERIFY2(needed.width() <= label->contentsRect().width() &&
                     needed.height() <= label->contentsRect().height(),
                 qPrintable(QString("%1 \"%2\": needs %3x%4, has %5x%6")
                                .arg(label->objectName(), label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
    }
    for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QString text = button->text();
        // '&' marks a mnemonic and is not drawn, so it is removed before the caption is measured.
        text.remove(QLatin1Char('&'));
        const QSize needed = QFontMetrics(button->font()).size(0, text);
        QVERIFY2(needed.width() <= button->width() && needed.height() <= button->height(),
                 qPrintable(QString("%1 \"%2\": needs %3x%4, has %5x%6")
                                .arg(button->objectName(), button->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(button->width())
                                .arg(button->height())));
    }
}

QTEST_MAIN(TestContrast)
#include "tst_Contrast.moc"
