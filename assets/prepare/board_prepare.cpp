// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// numerilo-board-prepare: a build step. Reads the board picture at 1x (assets/mask.png) and
// writes what the main window would otherwise work out at every start: the window's outline as
// rectangles (the format is described in widgets/PreparedPicture.h).
//
//   numerilo-board-prepare MASK.png OUTLINE

#include "series/BoardShape.h"
#include "widgets/PreparedPicture.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

using namespace numerilo;

namespace {

bool writeFile(const char* path, const QByteArray& data) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        std::fprintf(stderr, "numerilo-board-prepare: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: numerilo-board-prepare MASK.png OUTLINE\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    const QImage board = reader.read().convertToFormat(QImage::Format_RGB32);
    if (board.isNull()) {
        std::fprintf(stderr, "numerilo-board-prepare: cannot read %s\n", argv[1]);
        return 1;
    }
    return writeFile(argv[2], preparedOutlineData(BoardShape::outlineOf(board))) ? 0 : 1;
}
