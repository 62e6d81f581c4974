// SPDX-License-Identifier: GPL-3.0-or-later
// Any list of arguments is read or refused: the reader never crashes, a refusal says so with
// code 2 and the hint to the help, and a law or a sample it reads names only laws, fields,
// choices and distributions the program has, each field once, with a size the windows take and
// the parameters the distribution's fields want. Reading the same line again reads the same.
#include "app/command_line.h"
#include "app/command_words.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
void Require(bool good)
{
    if (!good)
        std::abort();
}

void CheckLaw(const CommandLine::LawRequest& law)
{
    const std::vector<LawWord>& laws = LawWords();
    Require(
        std::any_of(laws.begin(), laws.end(), [&law](const LawWord& w) { return &w == law.law; }));
    for (std::size_t i = 0; i < law.settings.size(); ++i) {
        const CommandLine::LawRequest::Setting& s = law.settings[i];
        Require(s.field && law.law->FindField(QString::fromLatin1(s.field->name)) == s.field);
        Require((s.choice != nullptr) == !s.field->choices.empty());
        if (s.choice)
            Require(s.field->FindChoice(QString::fromLatin1(s.choice->word)) == s.choice);
        for (std::size_t j = 0; j < i; ++j)
            Require(law.settings[j].field != s.field);
    }
    Require(law.runs.isEmpty() || law.law->runButton);
    const QSize small = CommandLine::SmallestSize, large = CommandLine::LargestSize;
    Require(law.size.width() >= small.width() && law.size.height() >= small.height()
        && law.size.width() <= large.width() && law.size.height() <= large.height());
    Require(!law.picture.isEmpty());
}

void CheckSample(const CommandLine::SampleRequest& sample)
{
    Require(sample.distribution != nullptr);
    Require(FindSample(QString::fromLatin1(sample.distribution->name)) == sample.distribution);
    Require(sample.distribution->values
        || sample.params.size() == qsizetype(sample.distribution->params.size()));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The reader works in a running application, as main's does; it lives to the process's end.
    new QCoreApplication(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mirtova"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input's first byte picks the stored language; the rest, split at NUL bytes, are the
    // arguments after the program's name.
    if (size == 0)
        return 0;
    const Language stored = data[0] & 1 ? Language::English : Language::Hungarian;
    QStringList arguments { QStringLiteral("mirtova") };
    arguments += QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
                     .split(QChar(0));

    CommandLine reader;
    const CommandLine::Result r = reader.Read(arguments, stored);
    using Action = CommandLine::Action;
    Require((r.exitCode == 2) == (r.action == Action::Error));
    Require(r.exitCode == 0 || r.exitCode == 2);
    Require(r.law.has_value() == (r.action == Action::Law));
    Require(r.sample.has_value() == (r.action == Action::Sample));
    switch (r.action) {
    case Action::Error:
        Require(r.text.startsWith(QLatin1String("mirtova: "))
            && r.text.endsWith(QLatin1String("mirtova --help\n")));
        Require(!r.seed);
        break;
    case Action::Help:
    case Action::Version:
        Require(!r.text.isEmpty());
        break;
    case Action::Law:
        CheckLaw(*r.law);
        break;
    case Action::Sample:
        CheckSample(*r.sample);
        break;
    case Action::Run:
        Require(r.text.isEmpty());
        break;
    }
    CommandLine again;
    const CommandLine::Result second = again.Read(arguments, stored);
    Require(second.action == r.action && second.text == r.text && second.seed == r.seed);
    return 0;
}
