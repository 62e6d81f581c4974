// SPDX-License-Identifier: GPL-3.0-or-later
// Must not build: the law windows' layer cannot see the application's headers.
#include "app/program.h"

void Probe()
{
    Program program;
}
