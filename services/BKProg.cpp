/*
 * Holds the program-wide record and its start-up services: the application title, the version
 * fields, the password lock and the information window. CheckProgramPassword reads the setting
 * from the configuration file and passes it to the Qt-free check. Its lambdas route the dialog,
 * the digest and the message to AskPassword, PasswordDigest and ShowPlainMessage below.
 */
#include "services/BKProg.h"

#include "services/BKPInfo.h"
#include "services/fBKGetKennwort.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <memory>

namespace numerilo {

namespace {

QString& TitleStore() {
    static QString title;
    return title;
}

} // namespace

QString ApplicationTitle() {
    // An empty stored title, including before SetApplicationTitle is ever called, falls back to
    // the application name.
    return TitleStore().isEmpty() ? QCoreApplication::applicationName() : TitleStore();
}

void SetApplicationTitle(const QString& title) {
    TitleStore() = title;
}

TBKProg& BKProg() {
    static TBKProg prog;
    return prog;
}

void TBKProg::ReadVersionInfo(const QString& path) {
    // Cleared first so a missing or unreadable file leaves all three fields empty.
    ProductName.clear();
    ProductVersion.clear();
    FileVersion.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    const TVersionRecord record = ParseVersionRecord(std::string_view(text.data(), text.size()));
    ProductName = QString::fromStdString(record.ProductName);
    ProductVersion = QString::fromStdString(record.ProductVersion);
    FileVersion = QString::fromStdString(record.FileVersion);
}

TPasswordSetting ReadPasswordSetting(const QString& path) {
    const QFileInfo info(path);
    // A missing file means no password; one that exists but cannot be opened or parsed gives
    // "unreadable", so a locked file is not taken for an absent one.
    if (!info.exists())
        return std::nullopt;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return std::string("unreadable");
    probe.close();
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::string("unreadable");
    const QVariant value = settings.value("Programm/Kennwort");
    // A value with a comma would come back as a list: never a valid hash, so refuse it.
    if (value.userType() == QMetaType::QStringList)
        return std::string("unreadable");
    const QString text = value.toString().trimmed();
    // An absent key also reads as an empty string and ends here.
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

// Round one hashes salt then password; each later round hashes the previous digest, the salt and
// the password. Iterations 3 means three SHA-256 passes; any count below 2 gives one.
QByteArray PasswordDigest(const QByteArray& password, const QByteArray& salt, int iterations) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password);
    QByteArray digest = hash.result();
    for (int i = 1; i < iterations; ++i) {
        hash.reset();
        hash.addData(digest);
        hash.addData(salt);
        hash.addData(password);
        digest = hash.result();
    }
    return digest;
}

bool TBKProg::CheckProgramPassword(const QString& configPath) {
    TPasswordCheckPorts ports;
    ports.AskPassword = [](const std::string& title) {
        return AskPassword(QString::fromStdString(title)).toStdString();
    };
    ports.Digest = [](std::string_view password, std::string_view salt, int iterations) {
        const QByteArray digest = PasswordDigest(
            QByteArray(password.data(), static_cast<qsizetype>(password.size())),
            QByteArray(salt.data(), static_cast<qsizetype>(salt.size())), iterations);
        return digest.toStdString();
    };
    ports.ShowMessage = [](const std::string& text) {
        ShowPlainMessage(QString::fromStdString(text));
    };
    return numerilo::CheckProgramPassword(ReadPasswordSetting(configPath), ports);
}

void TBKProg::ShowInfo(const QString& title) {
    // A new window for every request, forgotten again however showing ends.
    auto window = std::make_unique<TBKPInfoFRM>(QApplication::activeWindow());
    // Forget, declared after the window, is destroyed first and nulls InfoWindow on return or
    // exception, before the window itself is deleted.
    InfoWindow = window.get();
    struct Forget {
        TBKProg& prog;
        ~Forget() { prog.InfoWindow = nullptr; }
    } forget{*this};
    window->ShowInfo(title);
}

QString AskPassword(const QString& title) {
    TfrmBKGetKennwort dialog(QApplication::activeWindow());
    dialog.lbTitel->setText(title);
    // The result of exec is ignored, so closing the dialog still returns whatever was typed.
    dialog.exec();
    return dialog.ePW->text();
}

void ShowPlainMessage(const QString& text, QWidget* parent) {
    QString shown = text;
    // Pairs first: replacing lone \r first would turn "a\r\nb" into two line breaks.
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace numerilo
