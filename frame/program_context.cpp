// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_context.h"

#include "frame/platform.h"

// look is const, so it can only be set here in the initialiser list, once from the desktop.
ProgramContext::ProgramContext()
    : look(Look::OfDesktop())
{
    // Both choices are checkable switches, off at start, with F2 and F3 shown beside their entries
    // in context menus.
    readoutChoice.setCheckable(true);
    readoutChoice.setShortcut(Qt::Key_F2);
    readoutChoice.setShortcutVisibleInContextMenu(true);
    courseChoice.setCheckable(true);
    courseChoice.setShortcut(Qt::Key_F3);
    courseChoice.setShortcutVisibleInContextMenu(true);
}

void ProgramContext::ShowMessage(const QString& text) const
{
    // While a messageTaker is set, it receives every message and no box is shown.
    if (messageTaker)
        messageTaker(text);
    else
        platform::ShowMessage(text);
}
