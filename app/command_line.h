// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read once at start-up: what to do (run, draw a law's picture or make a
// sample without a window on the screen, print the help or the version, or refuse), the seed
// and the language it gives, and the text to print in that language.
#pragma once

#include "common/language.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

struct ChoiceWord;
struct FieldWord;
struct LawWord;
struct SampleWord;

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Action { Run, Help, Version, Error, Law, Sample };

    // --law: a law's picture, drawn as its window draws it.
    struct LawRequest {
        const LawWord* law = nullptr;
        // --set NAME=VALUE, in the order given: a field and its text as typed, or the radio
        // button a choice names.
        struct Setting {
            const FieldWord* field = nullptr;
            QString text;
            const ChoiceWord* choice = nullptr;
        };
        std::vector<Setting> settings;
        // --runs: the k of each press of the run button, as typed.
        QStringList runs;
        // --size: the window's size.
        QSize size { 1366, 768 };
        // --readout: the readout panel on the picture.
        bool readout = false;
        // --picture: the PNG file.
        QString picture;
        // --animation: the GIF file the runs are recorded into.
        QString animation;
    };
    // --sample: the sample window's report.
    struct SampleRequest {
        const SampleWord* distribution = nullptr;
        // The fields' texts as typed, in the window's order (the discrete uniform distribution:
        // its possible values).
        QStringList params;
        // --count: the sample size as typed.
        QString count;
        // --output: the file; empty for the standard output.
        QString output;
    };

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
        // Set for Law and Sample.
        std::optional<LawRequest> law;
        std::optional<SampleRequest> sample;
        // Whether Qt's -platform option chose the window system.
        bool platformGiven = false;
    };

    // The window sizes --size takes.
    static constexpr QSize SmallestSize { 640, 480 };
    static constexpr QSize LargestSize { 7680, 4320 };

    // Reads `arguments` (the program's name first) in a running QCoreApplication whose name and
    // version are set. The language's texts, ours and Qt's own, are installed in the
    // application before any text is made, and stay while this object lives.
    Result Read(const QStringList& arguments, Language fallback);

private:
    LanguageSetting m_language;
};
