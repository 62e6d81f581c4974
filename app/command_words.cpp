// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_words.h"

#include "laws/bernoulli_window.h"
#include "laws/buffon_window.h"
#include "laws/decay_window.h"
#include "laws/frequency_window.h"
#include "laws/galton_window.h"
#include "laws/moivre_laplace_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "laws/weak_law_window.h"
#include "sample/sample_window.h"

#include <algorithm>

namespace {
// A control of a dialog or window the program makes on first use: `Maker` is the program's
// accessor, `Member` the control's member in what it makes.
template <auto Maker, auto Member> auto Control(Program& program)
{
    // The accessor's result is dereferenced through the member pointer, so `auto` becomes that
    // control's type, such as QLineEdit* or QRadioButton*. Each Maker/Member pair is its own
    // instantiation, a plain function whose address fits the function-pointer fields of the word
    // structs.
    return (program.*Maker)()->*Member;
}

// A text field of the Bernoulli dialog: its name, the accessor of its line edit, and an empty
// choice list, which is what marks it as a text field and not a choice.
template <auto Member> FieldWord Bernoulli(const char* name)
{
    return { name, &Control<&Program::BernoulliDialog, Member>, {} };
}
template <auto Member> FieldWord WeakLaw(const char* name)
{
    return { name, &Control<&Program::WeakLawDialog, Member>, {} };
}
// A choice value has no edit; `word` is matched against the text after NAME= in a --set.
template <auto Member> ChoiceWord WeakLawChoice(const char* word)
{
    return { word, &Control<&Program::WeakLawDialog, Member> };
}
template <auto Member> ChoiceWord MonteCarloChoice(const char* word)
{
    return { word, &Control<&Program::MonteCarloDialog, Member> };
}
template <auto Member> ChoiceWord StatisticsChoice(const char* word)
{
    return { word, &Control<&Program::StatisticsDialog, Member> };
}

// The fields of the dialog the three series windows share.
std::vector<FieldWord> SeriesFields()
{
    // Frequency, Galton and Moivre-Laplace each get their own copy of this vector. The same two
    // names, p and n, then reach the same SeriesDialog controls whichever of the three laws is
    // named.
    return { { "p", &Control<&Program::SeriesDialog, &SeriesSettingsDialog::ProbabilityField>, {} },
        { "n", &Control<&Program::SeriesDialog, &SeriesSettingsDialog::TrialCountField>, {} } };
}

// A linear search that returns the first entry whose name matches exactly and case-sensitively, so
// "N0" is found but "n0" is not. The pointer points into `words`; it stays valid for as long as
// that vector lives, and the tables below are function-local statics.
template <typename Word> const Word* FindNamed(const std::vector<Word>& words, QStringView name)
{
    // The names are C strings read as Latin-1, so they are compared as such against the typed
    // text.
    const auto found = std::find_if(words.begin(), words.end(),
        [name](const Word& w) { return name == QLatin1StringView(w.name); });
    // Null when nothing matches; callers must test for it before use.
    return found == words.end() ? nullptr : &*found;
}
} // namespace

// The same search as FindNamed, but keyed on `word`. For a text field `choices` is empty, so the
// result is always null.
const ChoiceWord* FieldWord::FindChoice(QStringView word) const
{
    const auto found = std::find_if(choices.begin(), choices.end(),
        [word](const ChoiceWord& c) { return word == QLatin1StringView(c.word); });
    return found == choices.end() ? nullptr : &*found;
}

const FieldWord* LawWord::FindField(QStringView name) const
{
    return FindNamed(fields, name);
}

const std::vector<LawWord>& LawWords()
{
    using B = BernoulliSettingsDialog;
    using W = WeakLawSettingsDialog;
    // Built once, on the first call, and never changed afterwards; this is what keeps the pointers
    // handed out by FindLaw and FindField valid. In weak-law the distribution choice comes before
    // the parameter fields of every distribution, and each name is unique within the law. Decay
    // has a null run button. Buffon has no fields and `setup` false.
    static const std::vector<LawWord> laws {
        { "bernoulli", LawChoice::Bernoulli,
            { Bernoulli<&B::ProbabilityField>("p"), Bernoulli<&B::EpsilonField>("eps"),
                Bernoulli<&B::IntervalLengthField>("n") },
            &Control<&Program::Bernoulli, &BernoulliWindow::RepeatButton> },
        { "weak-law", LawChoice::WeakLaw,
            { WeakLaw<&W::EpsilonField>("eps"), WeakLaw<&W::IntervalLengthField>("n"),
                { "distribution", nullptr,
                    { WeakLawChoice<&W::BinomialChoice>("binomial"),
                        WeakLawChoice<&W::UniformChoice>("uniform"),
                        WeakLawChoice<&W::ExponentialChoice>("exponential"),
                        WeakLawChoice<&W::NormalChoice>("normal"),
                        WeakLawChoice<&W::CauchyChoice>("cauchy") } },
                WeakLaw<&W::BinomialRField>("r"), WeakLaw<&W::BinomialPField>("p"),
                WeakLaw<&W::UniformAField>("a"), WeakLaw<&W::UniformBField>("b"),
                WeakLaw<&W::ExponentialLambdaField>("lambda"), WeakLaw<&W::NormalMeanField>("m"),
                WeakLaw<&W::NormalSigmaField>("sigma"), WeakLaw<&W::CauchyHField>("h") },
            &Control<&Program::WeakLaw, &WeakLawWindow::RepeatButton> },
        { "frequency", LawChoice::Frequency, SeriesFields(),
            &Control<&Program::Frequency, &FrequencyWindow::RepeatButton> },
        { "galton", LawChoice::Galton, SeriesFields(),
            &Control<&Program::Galton, &GaltonWindow::RepeatButton> },
        { "moivre-laplace", LawChoice::MoivreLaplace, SeriesFields(),
            &Control<&Program::MoivreLaplace, &MoivreLaplaceWindow::RepeatButton> },
        { "decay", LawChoice::Decay,
            { { "p", &Control<&Program::DecayDialog, &DecaySettingsDialog::ProbabilityField>, {} },
                { "N0", &Control<&Program::DecayDialog, &DecaySettingsDialog::NucleusCountField>,
                    {} } },
            nullptr },
        { "monte-carlo", LawChoice::MonteCarlo,
            { { "function", nullptr,
                  { MonteCarloChoice<&MonteCarloSettingsDialog::ExpChoice>("exp"),
                      MonteCarloChoice<&MonteCarloSettingsDialog::SinChoice>("sin"),
                      MonteCarloChoice<&MonteCarloSettingsDialog::CosChoice>("cos"),
                      MonteCarloChoice<&MonteCarloSettingsDialog::LnChoice>("ln"),
                      MonteCarloChoice<&MonteCarloSettingsDialog::SquareChoice>("square"),
                      MonteCarloChoice<&MonteCarloSettingsDialog::ReciprocalChoice>(
                          "reciprocal") } },
                { "a",
                    &Control<&Program::MonteCarloDialog, &MonteCarloSettingsDialog::LowerEndField>,
                    {} },
                { "b",
                    &Control<&Program::MonteCarloDialog, &MonteCarloSettingsDialog::UpperEndField>,
                    {} } },
            &Control<&Program::MonteCarlo, &MonteCarloWindow::RepeatButton> },
        { "buffon", LawChoice::Buffon, {}, &Control<&Program::Buffon, &BuffonWindow::DropButton>,
            false },
        { "statistics", LawChoice::Statistics,
            { { "distribution", nullptr,
                { StatisticsChoice<&StatisticsSettingsDialog::BinomialChoice>("binomial"),
                    StatisticsChoice<&StatisticsSettingsDialog::UniformChoice>("uniform"),
                    StatisticsChoice<&StatisticsSettingsDialog::ExponentialChoice>("exponential"),
                    StatisticsChoice<&StatisticsSettingsDialog::CauchyChoice>("cauchy") } } },
            &Control<&Program::Statistics, &StatisticsWindow::RepeatButton> },
    };
    // A reference to the static table; there is no copy per call.
    return laws;
}

// Null for an unknown law name, for example a misspelt --law.
const LawWord* FindLaw(QStringView name)
{
    return FindNamed(LawWords(), name);
}

// Unlike LawWords, buttons and fields here are member pointers into SampleWindow. Applying them
// needs a SampleWindow object, supplied by whoever fills the window.
const std::vector<SampleWord>& SampleWords()
{
    using S = SampleWindow;
    // discrete-uniform has no named parameters and `values` set: every text in
    // SampleRequest.params is one possible value, taken in order. Case tells hypergeometric's N
    // (balls) apart from n (drawn).
    static const std::vector<SampleWord> distributions {
        { "binomial", &S::BinomialButton,
            { { "n", &S::BinomialNField }, { "p", &S::BinomialPField } } },
        { "poisson", &S::PoissonButton, { { "lambda", &S::PoissonLambdaField } } },
        { "discrete-uniform", &S::DiscreteUniformButton, {}, true },
        { "hypergeometric", &S::HypergeometricButton,
            { { "N", &S::HypergeometricBallsField }, { "M", &S::HypergeometricMarkedField },
                { "n", &S::HypergeometricDrawnField } } },
        { "geometric", &S::GeometricButton, { { "p", &S::GeometricPField } } },
        { "uniform", &S::UniformButton,
            { { "a", &S::UniformAField }, { "b", &S::UniformBField } } },
        { "gamma", &S::GammaButton,
            { { "n", &S::GammaNField }, { "lambda", &S::GammaLambdaField } } },
        { "normal", &S::NormalButton,
            { { "m", &S::NormalMeanField }, { "sigma", &S::NormalSigmaField } } },
        { "chi-square", &S::ChiSquareButton, { { "n", &S::ChiSquareNField } } },
        { "student", &S::StudentButton, { { "n", &S::StudentNField } } },
        { "f", &S::FButton, { { "n", &S::FNField }, { "m", &S::FMField } } },
    };
    return distributions;
}

// Null for an unknown distribution name; each lookup walks the eleven entries.
const SampleWord* FindSample(QStringView name)
{
    return FindNamed(SampleWords(), name);
}
