// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

// Sets the language and its number format together, so Numbers() always matches Current(); no
// locale or translator is touched.
void LanguageSetting::SetNumbersOf(Language language)
{
    language_ = language;
    numbers_ = NumbersOf(language);
}

bool LanguageSetting::Use(Language language)
{
    SetNumbersOf(language);
    QLocale::setDefault(language == Language::English
            ? QLocale(QLocale::English, QLocale::UnitedKingdom)
            : QLocale(QLocale::Hungarian, QLocale::Hungary));
    // The result of installing Qt's texts is not used: only the program's own texts decide what
    // Use returns.
    InstallQtTexts(qtTexts_, language);
    // Removed before anything is loaded, so the previous language's texts leave the application
    // even when Hungarian installs nothing in their place.
    QCoreApplication::removeTranslator(&texts_);
    // Hungarian is the texts' own language: nothing to install.
    if (language == Language::Hungarian)
        return true;
    // Only English gets here, so the resource read is ":/i18n/mirtova_en.qm".
    if (!texts_.load(
            QStringLiteral(":/i18n/mirtova_%1.qm").arg(QLatin1String(LanguageCode(language)))))
        return false;
    return QCoreApplication::installTranslator(&texts_);
}

bool InstallQtTexts(QTranslator& translator, Language language)
{
    // Removed first, so switching to English leaves none of Qt's Hungarian texts installed.
    QCoreApplication::removeTranslator(&translator);
    if (language == Language::English)
        return true;
    // Looks up "qtbase" with the "_" prefix for the Hungarian locale in Qt's translations
    // directory; the translator is installed only when the load succeeded.
    return translator.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"),
               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&translator);
}

const char* LanguageCode(Language language)
{
    // Every value other than English gives "hu".
    return language == Language::English ? "en" : "hu";
}

bool LanguageFromCode(std::string_view code, Language& language)
{
    // On an unknown code `language` is left as it was.
    if (code == "hu")
        language = Language::Hungarian;
    else if (code == "en")
        language = Language::English;
    else
        return false;
    return true;
}
