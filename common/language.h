// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts and numbers: Hungarian, the course's language and the
// default on every system, or English. Chosen at start-up and changed from the main menu.
#pragma once

#include "common/numtext.h"

#include <QTranslator>
#include <string_view>

enum class Language { Hungarian, English };

// The program's language: the one source of its texts' language and its number format. The
// program owns one; a test makes its own.
class LanguageSetting {
public:
    Language Current() const { return language_; }
    // The number format of the current language, kept in step with it.
    const NumberFormat& Numbers() const { return numbers_; }
    // The language of numbers only (no texts installed): for tests of the cores.
    void SetNumbersOf(Language language);
    // Everything of the language at once: numbers, the windows' default locale, the program's
    // texts and Qt's own (the file dialog of "Kép mentése…"). The translations are installed in
    // the running application (the ones installed before removed), so windows made before are
    // told by QEvent::LanguageChange. False when the program's texts could not be loaded.
    bool Use(Language language);

private:
    Language language_ = Language::Hungarian;
    NumberFormat numbers_ = HungarianNumbers;
    QTranslator texts_;
    QTranslator qtTexts_;
};

// Installs Qt's own texts in `language` into `translator` (English: Qt's source texts, so the
// translator is only removed). False when they could not be loaded.
bool InstallQtTexts(QTranslator& translator, Language language);

// The number format of `language`.
constexpr NumberFormat NumbersOf(Language language)
{
    return language == Language::English ? EnglishNumbers : HungarianNumbers;
}
// "hu" or "en".
const char* LanguageCode(Language language);
// Reads "hu" or "en"; false for anything else.
bool LanguageFromCode(std::string_view code, Language& language);
