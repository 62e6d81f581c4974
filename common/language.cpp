// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

namespace {
Language g_language = Language::Hungarian;
}

Language CurrentLanguage()
{
    return g_language;
}

void SetCurrentLanguage(Language language)
{
    g_language = language;
}

const char* LanguageCode(Language language)
{
    return language == Language::English ? "en" : "hu";
}

bool LanguageFromCode(std::string_view code, Language& language)
{
    if (code == "hu")
        language = Language::Hungarian;
    else if (code == "en")
        language = Language::English;
    else
        return false;
    return true;
}
