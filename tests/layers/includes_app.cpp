// SPDX-License-Identifier: GPL-3.0-or-later
// Must not build: the law windows' layer cannot see the application's headers.
#include "support/test_windows.h"

void Probe()
{
    CreateWindows();
}
