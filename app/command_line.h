// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read once at start-up: what to do (run, print the help or the version, or
// refuse), the seed and the language it gives, and the text to print in that language.
#pragma once

#include "common/language.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Action { Run, Help, Version, Error };
    struct Result {
        Action action = Action::Run;
        // --lang when it names a good language, else the fallback given to Read.
        Language language = Language::Hungarian;
        // Set when --seed gave one.
        std::optional<uint32_t> seed;
        // For standard output (help, version) or standard error (an error); empty for Run.
        QString text;
        // 0, or 2 for an error.
        int exitCode = 0;
        // --quit-when-shown, hidden from the help: end with 0 once the main menu is first
        // painted, so a benchmark can time the start-up as a whole process.
        bool quitWhenShown = false;
    };

    // Reads `arguments` (the program's name first) in a running QCoreApplication whose name and
    // version are set. The language's texts, ours and Qt's own, are installed in the
    // application before any text is made, and stay while this object lives.
    Result Read(const QStringList& arguments, Language fallback);

private:
    LanguageSetting m_language;
};
