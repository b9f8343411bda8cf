#include "services/ProgramInfo.h"

#include "services/AboutDialog.h"
#include "services/PasswordDialog.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <memory>

namespace numerilo {

namespace {

QString& titleStore() {
    static QString title;
    return title;
}

} // namespace

QString applicationTitle() {
    return titleStore().isEmpty() ? QCoreApplication::applicationName() : titleStore();
}

void setApplicationTitle(const QString& title) {
    titleStore() = title;
}

ProgramInfo& programInfo() {
    static ProgramInfo prog;
    return prog;
}

void ProgramInfo::readVersionInfo(const QString& path) {
    productName.clear();
    productVersion.clear();
    fileVersion.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    const VersionRecord record = parseVersionRecord(std::string_view(text.data(), text.size()));
    productName = QString::fromStdString(record.productName);
    productVersion = QString::fromStdString(record.productVersion);
    fileVersion = QString::fromStdString(record.fileVersion);
}

PasswordSetting readPasswordSetting(const QString& path) {
    const QFileInfo info(path);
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
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

QByteArray passwordDigest(const QByteArray& password, const QByteArray& salt, int iterations) {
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

bool ProgramInfo::checkProgramPassword(const QString& configPath) {
    PasswordCheckPorts ports;
    ports.askPassword = [](const std::string& title) {
        return askPassword(QString::fromStdString(title)).toStdString();
    };
    ports.digest = [](std::string_view password, std::string_view salt, int iterations) {
        const QByteArray digest = passwordDigest(
            QByteArray(password.data(), static_cast<qsizetype>(password.size())),
            QByteArray(salt.data(), static_cast<qsizetype>(salt.size())), iterations);
        return digest.toStdString();
    };
    ports.showMessage = [](const std::string& text) {
        showPlainMessage(QString::fromStdString(text));
    };
    return numerilo::checkProgramPassword(readPasswordSetting(configPath), ports);
}

void ProgramInfo::showInfo(const QString& title) {
    // A new window for every request, forgotten again however showing ends.
    auto window = std::make_unique<AboutDialog>(QApplication::activeWindow());
    infoWindow = window.get();
    struct Forget {
        ProgramInfo& prog;
        ~Forget() { prog.infoWindow = nullptr; }
    } forget{*this};
    window->showInfo(title);
}

QString askPassword(const QString& title) {
    PasswordDialog dialog(QApplication::activeWindow());
    dialog.lbTitel->setText(title);
    dialog.exec();
    return dialog.ePW->text();
}

void showPlainMessage(const QString& text, QWidget* parent) {
    QString shown = text;
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace numerilo
