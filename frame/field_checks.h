// SPDX-License-Identifier: GPL-3.0-or-later
// The field checks of a settings dialog or the sample window: each check reads one field, and
// a failing one shows its message at once, so one press shows every failing field's message in
// the order the checks run. The messages come translated, by tr() in the class that checks.
#pragma once

#include "common/numtext.h"

#include <QString>
#include <cstdint>

class QLineEdit;
struct ProgramContext;

class Checks {
public:
    // Reals are read in `numbers`; a failing check's message is shown in a message box.
    explicit Checks(NumberFormat numbers)
        : numbers_(numbers)
    {
    }
    // Reals are read in the program's number format, and the messages go where the program
    // shows its messages.
    explicit Checks(const ProgramContext& context);

    // Whether every check so far passed.
    bool Valid() const { return valid_; }

    // A whole number that `ok` accepts.
    template <typename Ok>
    bool Int(const QLineEdit* field, int32_t& value, Ok ok, const QString& message)
    {
        const bool converted = ReadInt(field, value);
        return Result(converted && ok(value), message);
    }
    // A real that `ok` accepts.
    template <typename Ok>
    bool Real(const QLineEdit* field, double& value, Ok ok, const QString& message)
    {
        const bool converted = ReadReal(field, value);
        return Result(converted && ok(value), message);
    }
    // Records a check's outcome; a failure shows `message`.
    bool Result(bool good, const QString& message);

    static bool ReadInt(const QLineEdit* field, int32_t& value);
    bool ReadReal(const QLineEdit* field, double& value) const;

private:
    NumberFormat numbers_;
    const ProgramContext* context_ = nullptr;
    bool valid_ = true;
};
