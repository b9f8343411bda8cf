// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: a bare Qt Widgets window of the main window's size
// with one line of text, started the same way. With NUMERILO_BENCH=1 it reports its first
// paint on stderr exactly as numerilo does.

#include "widgets/FirstFrameMarker.h"

#include <QApplication>
#include <QLabel>

namespace {

class BareWindow : public QLabel {
public:
    BareWindow() : QLabel(QStringLiteral("7 \u2022 8 =")) {
        setAlignment(Qt::AlignCenter);
        resize(640, 480);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        firstFrame_.painted(this);
    }

private:
    numerilo::FirstFrameMarker firstFrame_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
