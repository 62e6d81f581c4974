// SPDX-License-Identifier: GPL-3.0-or-later
// Where the description document is. A build may name an address (DESCRIPTION_ADDRESS);
// otherwise the PDF is looked for relative to the program itself, so the build tree, any
// install prefix and the package all find their own copy.
#pragma once

#include <QString>

struct DescriptionPlace {
    QString address; // what "Leírás" hands the desktop; empty when the PDF is missing
    QString missingFile; // the file looked for, when it is missing
};

// The address set when the program was built; empty when none was set.
QString ConfiguredDescriptionAddress();

// The description for a program living in `programDir`: the configured address when there is
// one, else the installed layout's PDF (`../share/mirtova/leiras.pdf` from `bin/`), else the
// build tree's copy beside the program.
DescriptionPlace FindDescription(const QString& configured, const QString& programDir);

// The description of the running program.
DescriptionPlace DescriptionAddress();
