// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_checks.h"

#include "frame/platform.h"

#include <QLineEdit>

bool Checks::Result(bool good, const QString& message)
{
    if (!good) {
        platform::ShowMessage(message);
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
