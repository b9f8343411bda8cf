// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LearningTexts.h"

#include <QCoreApplication>

namespace numerilo {

// Only a count of exactly 1 uses the singular text. Zero and every other value use the plural with
// the number filled in, so 0 gives "0 Serien".
QString countText(int count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(count);
}

// A fact never asked gets only the "noch nicht geübt" text. Otherwise both counts are given, and
// ", schwer" is added only when cell.hard is set.
QString mapCellText(int row, int column, const MapCell& cell) {
    const QString fact = LearningState::tr("%1 mal %2").arg(row).arg(column);
    if (cell.asked == 0)
        return LearningState::tr("%1: noch nicht geübt").arg(fact);
    QString text = LearningState::tr("%1: %2 mal geübt, %3 mal sofort richtig")
                       .arg(fact)
                       .arg(cell.asked)
                       .arg(cell.rightFirstTry);
    if (cell.hard)
        text += LearningState::tr(", schwer");
    return text;
}

// The misses go through countText, so 1 reads "1-mal daneben" and 4 reads "4-mal daneben".
QString hardTaskText(const HardTask& task) {
    return LearningState::tr("%1 %2 %3 = %4   (%5)")
        .arg(task.operand1)
        .arg(QString::fromStdString(task.sign))
        .arg(task.operand2)
        .arg(task.result)
        .arg(countText(task.misses, LearningState::tr("1-mal daneben"),
                       LearningState::tr("%1-mal daneben")));
}

// Rounds to the nearest tenth of a second: 3249 ms gives (3249 + 50) / 100 = 32 tenths, shown as
// "3,2 s", while 3250 ms gives 33 tenths, "3,3 s".
QString secondsText(std::int64_t ms) {
    const std::int64_t tenths = (ms + 50) / 100;
    return LearningState::tr("%1,%2 s").arg(tenths / 10).arg(tenths % 10);
}

QString percentText(int part, int whole) {
    return LearningState::tr("%1 %").arg(percentOf(part, whole));
}

QString seriesCountText(int series) {
    return countText(series, LearningState::tr("1 Serie"), LearningState::tr("%1 Serien"));
}

QString tasksCountText(int tasks) {
    return countText(tasks, LearningState::tr("1 Aufgabe"), LearningState::tr("%1 Aufgaben"));
}

QString summaryText(const LearningOverview& overview) {
    return LearningState::tr("%1, %2, davon %3 beim ersten Versuch richtig")
        .arg(seriesCountText(overview.series), tasksCountText(overview.tasks),
             percentText(overview.rightFirstTry, overview.tasks));
}

} // namespace numerilo
