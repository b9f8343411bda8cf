// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the Lernstand window, the printed report and the class overview, in one place and
// through Qt's translations (Qt Core only, so the teachers' tool shares them).

#include "record/LearningOverview.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace numerilo {

// The context of these words in the translations: LearningState::tr("...").
class LearningState {
    Q_DECLARE_TR_FUNCTIONS(LearningState)
};

// "1 Serie", "12 Serien": German and English agree on one and many.
QString countText(int count, const QString& one, const QString& many);

// "1 Serie", "12 Serien"; "1 Aufgabe", "40 Aufgaben".
QString seriesCountText(int series);
QString tasksCountText(int tasks);

// "7 mal 8: 5 mal geübt, 3 mal sofort richtig" (", schwer" for a hard fact).
QString mapCellText(int row, int column, const MapCell& cell);
// "7 • 8 = 56   (3-mal daneben)"
QString hardTaskText(const HardTask& task);
// "3,2 s"
QString secondsText(std::int64_t ms);
// "86 %"
QString percentText(int part, int whole);
// "27 Serien, 1080 Aufgaben, davon 88 % beim ersten Versuch richtig"
QString summaryText(const LearningOverview& overview);

} // namespace numerilo
