// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Language.h"

#include "common/Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace numerilo {

namespace {

bool isLanguage(const QString& tag, QLatin1StringView code) {
    return tag.startsWith(code, Qt::CaseInsensitive) &&
           (tag.size() == code.size() || tag.at(code.size()) == u'-' ||
            tag.at(code.size()) == u'_');
}

// Loads one translation file and installs it; the translator belongs to the application.
bool install(QCoreApplication& app, const QString& file) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

std::string translateCoreText(const char* context, const char* text, const char* disambiguation,
                              int n) {
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

QString qtTranslation(const char* language) {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           QLatin1StringView(language);
}

} // namespace

Language languageFor(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        if (isLanguage(tag, QLatin1StringView("en")))
            return Language::English;
        if (isLanguage(tag, QLatin1StringView("de")))
            return Language::German;
    }
    return Language::German;
}

QString englishTranslation(const char* context, const char* text) {
    // Loaded when first asked for: only a tool given a caption that is not German asks.
    static QTranslator english;
    static const bool loaded = english.load(QStringLiteral(":/i18n/numerilo_en.qm"));
    return loaded ? english.translate(context, text) : QString();
}

Language desktopLanguage() {
    return languageFor(QLocale::system().uiLanguages());
}

bool installLanguage(QCoreApplication& app, Language language) {
    switch (language) {
    case Language::English: {
        const QLocale system = QLocale::system();
        QLocale::setDefault(system.language() == QLocale::English ? system
                                                                  : QLocale(QLocale::English));
        // Compiled into the program by qt_add_translations. Qt's own English texts are its
        // sources: its qtbase_en.qm holds nothing, and is not read.
        const bool own = install(app, QStringLiteral(":/i18n/numerilo_en.qm"));
        if (own)
            setTextTranslator(translateCoreText);
        return own;
    }
    case Language::German:
        break;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return install(app, qtTranslation("de"));
}

} // namespace numerilo
