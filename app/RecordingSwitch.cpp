// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordingSwitch.h"

#include <QSettings>
#include <QStandardPaths>

namespace numerilo {

namespace {

constexpr auto kKey = "Lernstand/Aufzeichnen";

QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/numerilo/einstellungen.conf");
}

} // namespace

bool loadRecordingSwitch() {
    // A new settings object is made on every call, so a load after a save reads back what that
    // save wrote.
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(kKey, true).toBool();
}

bool saveRecordingSwitch(bool on) {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(kKey, on);
    // Writes to disk now, so that status() below reports whether this write failed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace numerilo
