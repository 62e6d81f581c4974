#pragma once

#include <QString>

// The address of the description document; set when the program is built.
QString DescriptionAddress();
