// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString ConfiguredDescriptionAddress()
{
    return QString::fromUtf8(MIRTOVA_DESCRIPTION_ADDRESS);
}

DescriptionPlace FindDescription(const QString& configured, const QString& programDir)
{
    if (!configured.isEmpty())
        return { configured, {} };
    const QDir dir(programDir);
    const QString installed
        = QDir::cleanPath(dir.absoluteFilePath(QString::fromUtf8(MIRTOVA_DESCRIPTION_FROM_BIN)));
    const QString beside = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("leiras.pdf")));
    for (const QString& file : { installed, beside }) {
        if (QFileInfo(file).isFile())
            return { QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), {} };
    }
    return { {}, installed };
}

DescriptionPlace DescriptionAddress()
{
    return FindDescription(ConfiguredDescriptionAddress(), QCoreApplication::applicationDirPath());
}
