// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_context.h"

ProgramContext::ProgramContext()
    : look(Look::OfDesktop())
{
    readoutChoice.setCheckable(true);
    readoutChoice.setShortcut(Qt::Key_F2);
    readoutChoice.setShortcutVisibleInContextMenu(true);
}
