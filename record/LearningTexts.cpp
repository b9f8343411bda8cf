// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/LearningTexts.h"

#include <QCoreApplication>

namespace numerilo {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("LearningState", text);
}

} // namespace

QString countText(int count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(count);
}

QString mapCellText(int row, int column, const MapCell& cell) {
    const QString fact = tr("%1 mal %2").arg(row).arg(column);
    if (cell.asked == 0)
        return tr("%1: noch nicht geübt").arg(fact);
    QString text = tr("%1: %2 mal geübt, %3 mal sofort richtig")
                       .arg(fact)
                       .arg(cell.asked)
                       .arg(cell.rightFirstTry);
    if (cell.hard)
        text += tr(", schwer");
    return text;
}

QString hardTaskText(const HardTask& task) {
    return tr("%1 %2 %3 = %4   (%5)")
        .arg(task.operand1)
        .arg(QString::fromStdString(task.sign))
        .arg(task.operand2)
        .arg(task.result)
        .arg(countText(task.misses, tr("1-mal daneben"), tr("%1-mal daneben")));
}

QString secondsText(std::int64_t ms) {
    const std::int64_t tenths = (ms + 50) / 100;
    return tr("%1,%2 s").arg(tenths / 10).arg(tenths % 10);
}

QString percentText(int part, int whole) {
    return tr("%1 %").arg(percentOf(part, whole));
}

QString summaryText(const LearningOverview& overview) {
    return tr("%1, %2, davon %3 beim ersten Versuch richtig")
        .arg(countText(overview.series, tr("1 Serie"), tr("%1 Serien")),
             countText(overview.tasks, tr("1 Aufgabe"), tr("%1 Aufgaben")),
             percentText(overview.rightFirstTry, overview.tasks));
}

} // namespace numerilo
