// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "common/numtext.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
Language g_language = Language::Hungarian;

QTranslator& Texts()
{
    static QTranslator texts;
    return texts;
}
} // namespace

Language CurrentLanguage()
{
    return g_language;
}

void SetCurrentLanguage(Language language)
{
    g_language = language;
    SetDecimalSeparator(language == Language::English ? '.' : ',');
}

bool InstallTexts(Language language)
{
    QCoreApplication::removeTranslator(&Texts());
    // Hungarian is the texts' own language: nothing to install.
    if (language == Language::Hungarian)
        return true;
    if (!Texts().load(
            QStringLiteral(":/i18n/mirtova_%1.qm").arg(QLatin1String(LanguageCode(language)))))
        return false;
    return QCoreApplication::installTranslator(&Texts());
}

void UseLanguage(Language language)
{
    SetCurrentLanguage(language);
    InstallTexts(language);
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
