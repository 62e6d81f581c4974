// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_context.h"

ProgramContext::ProgramContext()
{
    readoutChoice.setCheckable(true);
    readoutChoice.setShortcut(Qt::Key_F2);
    courseChoice.setCheckable(true);
    courseChoice.setShortcut(Qt::Key_F3);
}
