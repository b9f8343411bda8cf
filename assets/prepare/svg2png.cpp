// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG file into a PNG of the given size: SIZE square (for the icon theme) or
// WIDTHxHEIGHT (the main window's board with its alpha).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: numerilo-svg2png IN.svg SIZE|WIDTHxHEIGHT OUT.png\n");
        return 2;
    }
    // Runs during the build, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    const QStringList sides = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
    const int width = sides.value(0).toInt();
    const int height = sides.size() == 2 ? sides.value(1).toInt() : width;
    if (!renderer.isValid() || sides.size() > 2 || width <= 0 || width > 4096 || height <= 0 ||
        height > 4096) {
        std::fprintf(stderr, "numerilo-svg2png: cannot render %s at %s\n", argv[1], argv[2]);
        return 2;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
