// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's entry field (the form names it as a promoted line edit).

#include <QApplication>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace numerilo {

// A line edit lays out its empty text as soon as it is made, and once more in the font of the
// widget it is made in. This one is made on its own, in the application's font, which it keeps
// as its own when it is placed in its parent: while the main window is built, the application's
// font is one the window's first frame shows, so the field costs no look-up of a font that is
// never shown. The window gives it its real font with the task's.
class EntryField : public QLineEdit {
public:
    explicit EntryField(QWidget* parent = nullptr) : QLineEdit(nullptr) {
        setFont(QApplication::font());
        setParent(parent);
    }
};

// Lets only the digits 0 to 9 into a field, also when text is pasted. A regular expression would
// do the same, but its first use maps in the whole pattern library and its compiler (half a
// megabyte of memory for the rest of the process).
class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        const bool digitsOnly = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        return digitsOnly ? Acceptable : Invalid;
    }
};

} // namespace numerilo
