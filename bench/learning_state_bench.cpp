// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures opening the Lernstand window over a record (read through the record module, built,
// shown and painted) against opening the information window the same way, round by round, and
// prints the medians and the median of the rounds' own ratios; and the reading alone. Never
// fails.
//
//   numerilo-learning-state-bench PATH [RUNS]     (offscreen unless QT_QPA_PLATFORM is set)

#include "app/AboutDialog.h"
#include "app/LearningStateView.h"
#include "desktop/ModuleLoader.h"
#include "record/LearningStateWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace numerilo;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Opens a window as the program does, until it has painted, and closes it; milliseconds.
double opened(const std::function<std::unique_ptr<QWidget>()>& make) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window = make();
    window->show();
    QCoreApplication::processEvents();
    window->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    window->close();
    window.reset();
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 9;
    if (argc < 2 ||
        (argc > 2 &&
         std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), runs).ec != std::errc())) {
        std::fprintf(stderr, "usage: numerilo-learning-state-bench PATH [RUNS]\n");
        return 2;
    }
    setModuleFolder(QStringLiteral(NUMERILO_MODULE_FOLDER));
    const std::string path = argv[1];
    const auto learningState = [&] {
        QString problem;
        const LearningOverview overview = overviewFromModule(path, problem);
        if (!problem.isEmpty() || overview.empty())
            std::fprintf(stderr, "numerilo-learning-state-bench: %s\n",
                         problem.isEmpty() ? "the record is empty" : qPrintable(problem));
        return std::make_unique<LearningStateWindow>(overview, problem);
    };
    const auto about = [] { return std::make_unique<AboutDialog>(); };

    // The first opening loads the record module and SQLite, and the fonts; counted apart.
    const double first = opened(learningState);
    opened(about);
    std::vector<double> window, info, ratios, read;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        QString problem;
        overviewFromModule(path, problem);
        read.push_back(timer.nsecsElapsed() / 1e6);
        window.push_back(opened(learningState));
        info.push_back(opened(about));
        ratios.push_back(window.back() / info.back());
    }
    std::printf("learning_state_first_ms=%.1f\n", first);
    std::printf("learning_state_open_median_ms=%.1f\n", median(window));
    std::printf("learning_state_read_median_ms=%.1f\n", median(read));
    std::printf("info_open_median_ms=%.2f\n", median(info));
    std::printf("learning_state_open_ratio=%.1f\n", median(ratios));
    return 0;
}
