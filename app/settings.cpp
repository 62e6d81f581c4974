// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString ConfiguredDescriptionAddress(Language language)
{
    // The build-time macros are byte strings read as UTF-8. English takes the _EN address and
    // every other language takes the plain one, so both have to be defined for this to compile.
    return QString::fromUtf8(language == Language::English ? MIRTOVA_DESCRIPTION_ADDRESS_EN
                                                           : MIRTOVA_DESCRIPTION_ADDRESS);
}

QString DescriptionFileName(Language language)
{
    return language == Language::English ? QStringLiteral("description.pdf")
                                         : QStringLiteral("leiras.pdf");
}

DescriptionPlace FindDescription(
    Language language, const QString& configured, const QString& programDir)
{
    // A configured address wins without any check that it exists, and missingFile stays empty in
    // that case.
    if (!configured.isEmpty())
        return { configured, {} };
    const QDir dir(programDir);
    const QString fileName = DescriptionFileName(language);
    // The installed layout's path is built from the program's directory plus
    // MIRTOVA_DESCRIPTION_DIR_FROM_BIN and the file name, and cleanPath folds away the "..". For
    // example, /opt/m/bin with ../share/mirtova gives /opt/m/share/mirtova/leiras.pdf.
    const QString installed = QDir::cleanPath(dir.absoluteFilePath(
        QString::fromUtf8(MIRTOVA_DESCRIPTION_DIR_FROM_BIN) + QLatin1Char('/') + fileName));
    const QString beside = QDir::cleanPath(dir.absoluteFilePath(fileName));
    // The installed copy is tried before the one beside the program. The first regular file found
    // is returned as a fully encoded file URL, so spaces and accented letters reach the desktop
    // intact.
    for (const QString& file : { installed, beside }) {
        if (QFileInfo(file).isFile())
            return { QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), {} };
    }
    // When neither file exists, only the installed path is reported as missing.
    return { {}, installed };
}

DescriptionPlace DescriptionAddress(Language language)
{
    return FindDescription(
        language, ConfiguredDescriptionAddress(language), QCoreApplication::applicationDirPath());
}
