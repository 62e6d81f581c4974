// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_checks.h"

#include "frame/platform.h"
#include "frame/program_context.h"

#include <QLineEdit>

Checks::Checks(const ProgramContext& context)
    : numbers_(context.language.Numbers())
    , context_(&context)
{
}

bool Checks::Result(bool good, const QString& message)
{
    if (!good) {
        // A checker built from a program context shows the message where the program shows its
        // messages; one built from a number format alone has no context and uses a message box.
        if (context_)
            context_->ShowMessage(message);
        else
            platform::ShowMessage(message);
        // Nothing sets valid_ back to true, so once a check fails Valid() stays false.
        valid_ = false;
    }
    return good;
}

bool Checks::ReadInt(const QLineEdit* field, int32_t& value)
{
    return TextToInt(field->text(), value);
}

bool Checks::ReadReal(const QLineEdit* field, double& value) const
{
    return TextToReal(field->text(), value, numbers_);
}
