// SPDX-License-Identifier: GPL-3.0-or-later
// Where the description document is. A build may name an address for each language
// (DESCRIPTION_ADDRESS, DESCRIPTION_ADDRESS_EN); otherwise the language's PDF is looked for
// relative to the program itself, so the build tree, any install prefix and the package all
// find their own copy.
#pragma once

#include "common/language.h"

#include <QString>

struct DescriptionPlace {
    QString address; // what "Leírás" hands the desktop; empty when the PDF is missing
    QString missingFile; // the file looked for, when it is missing
};

// The address set for `language` when the program was built; empty when none was set.
QString ConfiguredDescriptionAddress(Language language);

// The PDF's file name: leiras.pdf for Hungarian, description.pdf for English.
QString DescriptionFileName(Language language);

// The description in `language` for a program living in `programDir`: the configured address
// when there is one, else the installed layout's PDF (`../share/mirtova/<file>` from `bin/`),
// else the build tree's copy beside the program.
DescriptionPlace FindDescription(
    Language language, const QString& configured, const QString& programDir);

// The description of the running program in `language`.
DescriptionPlace DescriptionAddress(Language language);
