// SPDX-License-Identifier: GPL-3.0-or-later
// Must not build: the law windows' layer cannot see the application's headers.
#include "app/windows.h"

void Probe()
{
    CreateWindows();
}
