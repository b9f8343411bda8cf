#pragma once
// The program record: product name and version from the version record that the build embeds,
// the optional program password, and the information window.

#include "services/PasswordRules.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace numerilo {

class AboutDialog;

// The title of the application: caption of plain message boxes and name of the single-instance
// block. Set at start-up before the main window is made.
inline constexpr char kApplicationTitleText[] = "BKS Numerilo (F)";
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Where the build puts the version record (a resource of the program).
inline constexpr char kVersionRecordPath[] = ":/version/numerilo.version";
// The administrator's configuration that may hold the program password, as
// "[Programm]" / "Kennwort=sha256:<iterations>:<salt hex>:<hash hex>" (see numerilo-kennwort).
inline constexpr char kAdminConfigPath[] = "/etc/xdg/numerilo/numerilo.conf";

class ProgramInfo {
public:
    QString productName;
    QString productVersion;
    QString fileVersion;
    // The information window while it is shown, else null.
    AboutDialog* infoWindow = nullptr;

    // Fills the fields from the version record at path; a missing or unreadable record leaves
    // them empty.
    void readVersionInfo(const QString& path = kVersionRecordPath);
    // The start-up lock: true when no password is configured in configPath or the right one was
    // typed; false after the message for a wrong one.
    bool checkProgramPassword(const QString& configPath = kAdminConfigPath);
    // Opens the information window, headed with title or, when that is empty, the product name.
    void showInfo(const QString& title = QString());
};

// The one program record.
ProgramInfo& programInfo();

// The password setting of the configuration file at path: nothing when the file or the key is
// missing or empty. A file that exists but cannot be read gives an unreadable setting, which
// refuses every password.
PasswordSetting readPasswordSetting(const QString& path);

// The salted, iterated SHA-256 digest of a password (UTF-8).
QByteArray passwordDigest(const QByteArray& password, const QByteArray& salt, int iterations);

// The password dialog with the title; the text typed, however the dialog was closed.
QString askPassword(const QString& title);

// A plain message box with OK, captioned with the application title; "\r" starts a new line.
void showPlainMessage(const QString& text, QWidget* parent = nullptr);

} // namespace numerilo
