// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program password on Qt Core: the administrator's setting and the digest. The dialog that
// asks for the password is PasswordDialog's; this part stays free of widgets, so that
// numerilo-kennwort can make the setting without them.

#include "password/PasswordRules.h"

#include <QByteArray>
#include <QString>

namespace numerilo {

// The administrator's configuration that may hold the program password, as
// "[Programm]" / "Kennwort=$y$..." (see numerilo-kennwort and PasswordRules.h).
inline constexpr char kAdminConfigPath[] = "/etc/xdg/numerilo/numerilo.conf";

// A setting file is never larger than this.
inline constexpr std::size_t kMaxPasswordFileBytes = 64 * 1024;

// The password setting of the configuration file at path: none when the file is missing (see
// parsePasswordConfig for its content). Anything at path that is not a regular file of at most
// kMaxPasswordFileBytes that can be read gives an unusable setting, which refuses every
// password; it is never waited for (a named pipe) nor read beyond that size (a device). A file
// or a folder on its way that every user may write is named in a warning.
PasswordSetting readPasswordSetting(const QString& path);

// Prints the setting's problems on standard error, one line each, naming the file.
void reportPasswordSettingProblems(const QString& path, const PasswordSetting& setting);

// The salted, iterated SHA-256 digest of a password (UTF-8), of the earlier hash form.
QByteArray passwordDigest(const QByteArray& password, const QByteArray& salt, int iterations);

// The same digest on byte strings, as the password check's digest port takes it.
std::string passwordDigest(std::string_view password, std::string_view salt, int iterations);

} // namespace numerilo
