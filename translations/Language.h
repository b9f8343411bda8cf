// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the program's texts. German is the program's own: its texts are written in
// German in the sources and need no translation. Every other language is a translation made with
// Qt Linguist (translations/numerilo_<language>.ts), compiled into the programs; only the one in
// use is loaded, together with Qt's own texts of that language (message-box buttons, the print
// dialog, the tools' --help).

#include <QStringList>

class QCoreApplication;

namespace numerilo {

enum class Language { German, English };

// The first of the desktop's languages, in its order of preference (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG as QLocale::system().uiLanguages() lists them), that the program has texts
// for; German when it has none of them ("C" and "POSIX" included).
Language languageFor(const QStringList& uiLanguages);
Language desktopLanguage();

// Installs the texts of the language (the program's translation and Qt's own texts) and makes
// the language's locale the default. False when a translation that the language needs could not
// be loaded; the program then shows what it has (its German texts, Qt's English ones).
bool installLanguage(QCoreApplication& app, Language language);

// The English translation of a text, whatever language is installed (the tools accept a task
// type's English caption in every language); empty when there is none.
QString englishTranslation(const char* context, const char* text);

} // namespace numerilo
