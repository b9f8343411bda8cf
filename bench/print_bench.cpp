// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the worksheet: laying out the page, laying it out and writing the PDF, and opening
// the preview window (built, rendered, shown and painted). Prints the figures; never fails.
//
//   numerilo-print-bench [--runs N]     timings (offscreen unless QT_QPA_PLATFORM is set)
//   numerilo-print-bench --show         opens the preview as the program does, to look at it

#include "print/PagePreview.h"
#include "print/PreviewWindow.h"
#include "print/PrintJob.h"
#include "print/QtPageCanvas.h"
#include "print/RecordingCanvas.h"
#include "print/WorksheetLayout.h"
#include "tasks/Series.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace numerilo;

namespace {

// A full series: 12 tasks solved at the computer, one given up, 5 wrong tries in all.
Series series() {
    Series set(1234);
    for (int i = 0; i < 12; ++i) {
        set.presentNext();
        set.answeredRight();
    }
    for (int wrong : {3, 2}) {
        set.presentNext();
        for (int i = 0; i < wrong; ++i)
            set.answeredWrong();
    }
    set.fillUp();
    return set;
}

// Prints key=value lines: KEY_median_ms, KEY_min_ms, KEY_max_ms and KEY_runs.
void measure(const char* key, int runs, const std::function<void()>& action) {
    action(); // warm-up: fonts, plugins, caches
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        action();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s_median_ms=%.3f\n%s_min_ms=%.3f\n%s_max_ms=%.3f\n%s_runs=%d\n", key,
                ms[ms.size() / 2], key, ms.front(), key, ms.back(), key, runs);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool show = argc > 1 && QByteArray(argv[1]) == "--show";
    if (!show && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Series set = series();

    if (show) {
        showWorksheetPreview("Aufgabenblatt", set, nullptr);
        return 0;
    }
    int runs = 20;
    if (argc > 2 && QByteArray(argv[1]) == "--runs")
        runs = std::max(1, QByteArray(argv[2]).toInt());

    measure("print_layout", runs * 10, [&] {
        RecordingCanvas document(qtTextMeasure());
        WorksheetLayout(set, document, [] { return "Lena"; }).drawWorksheet();
    });

    QTemporaryDir dir;
    const QString pdf = dir.filePath("blatt.pdf");
    measure("print_pdf", runs, [&] {
        RecordingCanvas document(qtTextMeasure());
        WorksheetLayout(set, document, [] { return "Lena"; }).drawWorksheet();
        QString error;
        if (!writeDocumentPdf(document, pdf, error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });

    PrintJob job(set, [] { return std::string("Lena"); });
    measure("print_preview", runs, [&] {
        PreviewWindow window(job);
        window.resize(1280, 1024);
        window.loadDocument("Aufgabenblatt");
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "window not exposed\n");
        window.pagePreview()->pageViewport()->repaint();
        QApplication::processEvents();
    });
    return 0;
}
