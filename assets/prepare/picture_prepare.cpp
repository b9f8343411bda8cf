// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-picture-prepare: a build step. Reads a PNG picture and writes it prepared, as a start
// uses it in place (the format is described in PreparedPicture.h).
//
//   numerilo-picture-prepare PICTURE.png PREPARED

#include "widgets/PreparedPicture.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: numerilo-picture-prepare PICTURE.png PREPARED\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "numerilo-picture-prepare: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray data = numerilo::preparedPixels(picture);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        std::fprintf(stderr, "numerilo-picture-prepare: cannot write %s\n", argv[2]);
        return 1;
    }
    file.close();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
