// Measures the worksheet: laying out the page, laying it out and writing the PDF, and opening
// the preview window (built, rendered, shown and painted). Prints the figures; never fails.
//
//   numerilo-print-bench [--runs N]     timings (offscreen unless QT_QPA_PLATFORM is set)
//   numerilo-print-bench --show         opens the preview as the program does, to look at it

#include "print/BKGmPrint.h"
#include "print/PagePreview.h"
#include "print/QtPageCanvas.h"
#include "print/RecordingCanvas.h"
#include "print/fBKGmPreview.h"
#include "print/fmAufgabenblatt.h"
#include "tasks/bkAufgaben.h"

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

TAufgaben Series() {
    TAufgaben set(1234);
    set.FillUp();
    for (int i = 0; i < 12; ++i)
        set.Tasks[std::size_t(i)].Solved = true;
    set.SolvedCount = 12;
    set.GivenUpCount = 1;
    set.WrongTotal = 5;
    return set;
}

void Measure(const char* what, int runs, const std::function<void()>& action) {
    action(); // warm-up: fonts, plugins, caches
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        action();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %8.3f ms   min %8.3f ms   max %8.3f ms   (%d runs)\n", what,
                ms[ms.size() / 2], ms.front(), ms.back(), runs);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool show = argc > 1 && QByteArray(argv[1]) == "--show";
    if (!show && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TAufgaben set = Series();

    if (show) {
        ShowWorksheetPreview("Aufgabenblatt", set, nullptr);
        return 0;
    }
    int runs = 20;
    if (argc > 2 && QByteArray(argv[1]) == "--runs")
        runs = std::max(1, QByteArray(argv[2]).toInt());

    Measure("lay out the page (recording canvas)", runs * 10, [&] {
        TRecordingCanvas document(QtTextMeasure());
        TfmAufgabenblatt(set, document, [] { return "Lena"; }).DrawWorksheet();
    });

    QTemporaryDir dir;
    const QString pdf = dir.filePath("blatt.pdf");
    Measure("lay out and write the worksheet PDF", runs, [&] {
        TRecordingCanvas document(QtTextMeasure());
        TfmAufgabenblatt(set, document, [] { return "Lena"; }).DrawWorksheet();
        QString error;
        if (!WriteDocumentPdf(document, pdf, error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });

    TBKGmPrint job(set, [] { return std::string("Lena"); });
    Measure("open the preview (render, show, paint)", runs, [&] {
        TfrmBKGmPreview window(job);
        window.resize(1280, 1024);
        window.LoadDocument("Aufgabenblatt");
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "window not exposed\n");
        window.Preview()->PageViewport()->repaint();
        QApplication::processEvents();
    });
    return 0;
}
