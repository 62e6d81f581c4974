// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts and numbers: Hungarian, the course's language and the
// default on every system, or English. Chosen at start-up and changed from the main menu.
#pragma once

#include <string_view>

enum class Language { Hungarian, English };

Language CurrentLanguage();
// Sets the language of numbers (the decimal separator) too.
void SetCurrentLanguage(Language language);
// Installs the translation of the program's texts into `language` in the running application
// (Hungarian: the one installed before is removed). False when it could not be loaded.
bool InstallTexts(Language language);
// Both: the language of texts and numbers. Windows made before are told by the translator's
// QEvent::LanguageChange.
void UseLanguage(Language language);

// "hu" or "en".
const char* LanguageCode(Language language);
// Reads "hu" or "en"; false for anything else.
bool LanguageFromCode(std::string_view code, Language& language);
