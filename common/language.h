// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts and numbers: Hungarian, the course's language and the
// default on every system, or English. Chosen once at start-up, before any window is made.
#pragma once

#include <string_view>

enum class Language { Hungarian, English };

Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// "hu" or "en".
const char* LanguageCode(Language language);
// Reads "hu" or "en"; false for anything else.
bool LanguageFromCode(std::string_view code, Language& language);
