#pragma once
// The program record: product name and version from the version record that the build embeds,
// the optional program password, and the information window.

#include "services/ProgramRecord.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace numerilo {

class TBKPInfoFRM;

// The title of the application: caption of plain message boxes and name of the single-instance
// block. Set at start-up before the main window is made.
inline constexpr char ApplicationTitleText[] = "BKS Numerilo (F)";
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Where the build puts the version record (a resource of the program).
inline constexpr char VersionRecordPath[] = ":/version/numerilo.version";
// The administrator's configuration that may hold the program password, as
// "[Programm]" / "Kennwort=sha256:<iterations>:<salt hex>:<hash hex>" (see numerilo-kennwort).
inline constexpr char AdminConfigPath[] = "/etc/xdg/numerilo/numerilo.conf";

class TBKProg {
public:
    QString ProductName;
    QString ProductVersion;
    QString FileVersion;
    // The information window while it is shown, else null.
    TBKPInfoFRM* InfoWindow = nullptr;

    // Fills the fields from the version record at path; a missing or unreadable record leaves
    // them empty.
    void ReadVersionInfo(const QString& path = VersionRecordPath);
    // The start-up lock: true when no password is configured in configPath or the right one was
    // typed; false after the message for a wrong one.
    bool CheckProgramPassword(const QString& configPath = AdminConfigPath);
    // Opens the information window, headed with title or, when that is empty, the product name.
    void ShowInfo(const QString& title = QString());
};

// The one program record.
TBKProg& BKProg();

// The password setting of the configuration file at path: nothing when the file or the key is
// missing or empty. A file that exists but cannot be read gives an unreadable setting, which
// refuses every password.
TPasswordSetting ReadPasswordSetting(const QString& path);

// The salted, iterated SHA-256 digest of a password (UTF-8).
QByteArray PasswordDigest(const QByteArray& password, const QByteArray& salt, int iterations);

// The password dialog with the title; the text typed, however the dialog was closed.
QString AskPassword(const QString& title);

// A plain message box with OK, captioned with the application title; "\r" starts a new line.
void ShowPlainMessage(const QString& text, QWidget* parent = nullptr);

} // namespace numerilo
