// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: a bare Qt Widgets window of the main window's size
// with one line of text, started the same way. With NUMERILO_BENCH=1 it reports its first
// paint on stderr exactly as numerilo does.

#include "widgets/FirstFrameMarker.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("7 \u2022 8 ="));
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 480);
    numerilo::FirstFrameMarker::watchWhenBenchmarked(window);
    window.show();
    return QApplication::exec();
}
