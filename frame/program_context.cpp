// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_context.h"

#include "frame/platform.h"

ProgramContext::ProgramContext()
{
    readoutChoice.setCheckable(true);
    readoutChoice.setShortcut(Qt::Key_F2);
}

void ProgramContext::ShowMessage(const QString& text) const
{
    if (messageTaker)
        messageTaker(text);
    else
        platform::ShowMessage(text);
}
