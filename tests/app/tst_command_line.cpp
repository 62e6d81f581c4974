// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read in one go: a run with its seed and language, a law's picture and a
// sample's report with what they name, the help and the version in the chosen language, and
// every refusal with its message, hint and exit code 2. Then the built program itself: it
// answers on a terminal with no display, draws and samples there, refuses a bad field with the
// window's message and code 2 without touching the output, and says why an output could not be
// written, with code 1.
#include "app/command_line.h"
#include "app/command_words.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Action = CommandLine::Action;
// Lets QTest columns and QFETCH carry the Language enum through QVariant; without it the
// addColumn<Language> calls in run_data, errors_data and help_data would not compile.
Q_DECLARE_METATYPE(Language)

namespace {
// The program's environment on a terminal with no display, its settings in `config`.
QProcessEnvironment WithoutDisplay(const QString& config)
{
    // Starts from the test's own environment so PATH and the like stay as they were, then strips
    // each variable through which Qt could find or be handed a display; an inherited
    // QT_QPA_PLATFORM=offscreen would otherwise give the child a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    // QSettings looks for Mirtova/Mirtova.conf under this folder, which is where program() writes
    // a stored language; batch() points it at an empty folder, so no choice is stored and
    // Hungarian is expected.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Private, as Qt wants it, so a shown window warns of nothing.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config);
    // Returned by value; each QProcess gets its own copy before start().
    return env;
}

// The program's name first, as QCoreApplication::arguments() gives it.
CommandLine::Result Read(const QStringList& arguments, Language fallback)
{
    // A fresh reader for every call, so nothing read for one row can carry over into the next.
    CommandLine reader;
    // Every case passes only the user's words; the same leading name is added here so each row
    // reads like a real start.
    return reader.Read(QStringList { QStringLiteral("mirtova") } + arguments, fallback);
}
} // namespace

// QtTest runs initTestCase first, then each slot once per row of its _data companion, with QFETCH
// pulling that row's columns by name and type; the slots up to version() call the reader
// in-process, while program(), batch() and batchOutputFull() start the built executable.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // These two values are what the version rows expect to see back: "Mirtova " followed by
    // MIRTOVA_VERSION and a newline.
    void initTestCase()
    {
        // What main sets before reading the line.
        QCoreApplication::setApplicationName(QStringLiteral("Mirtova"));
        // MIRTOVA_VERSION is a string macro given by the build, so the expected text in version()
        // and program_data() always matches the program under test.
        QCoreApplication::setApplicationVersion(QStringLiteral(MIRTOVA_VERSION));
    }

    // Each row is a line that should lead to an ordinary start, with the language and seed it
    // should yield; fallback plays the stored language choice, used when --lang names none.
    void run_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("fallback");
        QTest::addColumn<Language>("language");
        // A qint64 because the largest seed, 4294967295, does not fit in a signed 32-bit int; that
        // leaves -1 free to mean no seed.
        QTest::addColumn<qint64>("seed"); // -1: none given
        QTest::addColumn<bool>("quitWhenShown");

        // Short names keep the rows on one line each; hu is also the fallback for every row that
        // is not about the stored choice.
        const Language hu = Language::Hungarian, en = Language::English;
        QTest::newRow("nothing") << QStringList {} << hu << hu << qint64(-1) << false;
        QTest::newRow("stored English, nothing")
            << QStringList {} << en << en << qint64(-1) << false;
        QTest::newRow("--seed 12345")
            << QStringList { "--seed", "12345" } << hu << hu << qint64(12345) << false;
        QTest::newRow("zero") << QStringList { "--seed", "0" } << hu << hu << qint64(0) << false;
        // The upper end of the seed range, 2^32 − 1, in the --name=value form; the errors table
        // shows that 4294967296 is refused.
        QTest::newRow("largest, with =")
            << QStringList { "--seed=4294967295" } << hu << hu << qint64(4294967295) << false;
        // A single dash still names the long option: "-seed" is read as --seed, not as the letters
        // s, e, e, d.
        QTest::newRow("one dash") << QStringList { "-seed", "7" } << hu << hu << qint64(7) << false;
        QTest::newRow("--lang en")
            << QStringList { "--lang", "en" } << hu << en << qint64(-1) << false;
        QTest::newRow("-lang=en and a seed")
            << QStringList { "-lang=en", "--seed", "3" } << hu << en << qint64(3) << false;
        // An explicit --lang outranks the stored English, in both directions.
        QTest::newRow("--lang hu over a stored English")
            << QStringList { "--lang", "hu" } << en << hu << qint64(-1) << false;
        // Qt's own options are left to QApplication: neither refused, nor read as ours
        // ("-reverse" is not "-r -e -v ...", which would print the version).
        QTest::newRow("-platform offscreen") << QStringList { "-platform", "offscreen", "--seed",
            "5" } << hu << hu << qint64(5) << false;
        QTest::newRow("-reverse") << QStringList { "-reverse" } << hu << hu << qint64(-1) << false;
        QTest::newRow("-style=fusion, --style fusion") << QStringList { "-style=fusion", "--style",
            "fusion" } << hu << hu << qint64(-1) << false;
        // Qt's options that take a value consume it, so ":0", "800x600" and "x" are not flagged as
        // stray arguments, and the one-dash -seed after them is still read as 9.
        QTest::newRow("-display, -geometry, -name")
            << QStringList { "-display", ":0", "-geometry", "800x600", "-name", "x", "-seed", "9" }
            << hu << hu << qint64(9) << false;
        // Qt's debugger option with its value attached is passed over silently as well.
        QTest::newRow("-qmljsdebugger=port:1234")
            << QStringList { "-qmljsdebugger=port:1234" } << hu << hu << qint64(-1) << false;
        // The start-up benchmark's line.
        QTest::newRow("--quit-when-shown")
            << QStringList { "--lang", "hu", "--seed", "12345", "--quit-when-shown" } << hu << hu
            << qint64(12345) << true;
    }
    // Checks that each row yields Run and carries exactly the language, seed and benchmark flag
    // the row names.
    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Language, fallback);
        QFETCH(Language, language);
        QFETCH(qint64, seed);
        QFETCH(bool, quitWhenShown);
        // English is passed as fallback only where the row says so, so a Hungarian result here
        // cannot come from the fallback alone.
        const CommandLine::Result r = Read(arguments, fallback);
        // The reader's message goes into the failure report, so a wrongly refused row shows why it
        // was refused.
        QVERIFY2(r.action == Action::Run, qPrintable(r.text));
        QCOMPARE(r.quitWhenShown, quitWhenShown);
        QCOMPARE(r.language, language);
        // The seed's presence must match the -1 sentinel, and its value is compared only when
        // present; dereferencing an empty optional would be undefined.
        QCOMPARE(r.seed.has_value(), seed >= 0);
        if (seed >= 0)
            QCOMPARE(qint64(*r.seed), seed);
        // A Run result prints nothing and exits with 0; only help, version and refusals carry
        // text.
        QVERIFY(r.text.isEmpty());
        QCOMPARE(r.exitCode, 0);
    }

    // --law: the law, its fields and their texts as typed (or the radio button a choice names),
    // the presses' k, the size, the readout and the file.
    void law_data()
    {
        // Settings are flattened to one string each so a whole row can be compared in order with a
        // single QCOMPARE.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("law");
        QTest::addColumn<QStringList>("settings"); // name=text, or name:choice
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("readout");
        QTest::addColumn<QString>("picture");

        // The size expected whenever --size is absent; it is also the example the size refusal
        // quotes.
        const QSize laptop(1366, 768);
        // The decimal comma stays as typed, and "--runs 100,1000" splits at the comma into two
        // separate presses.
        QTest::newRow("a slide") << QStringList { "--law", "galton", "--set", "p=0,5", "--set",
            "n=20", "--runs", "100,1000", "--seed", "7", "--size", "1920x1080", "--picture",
            "galton.png" } << "galton"
                                 << QStringList { "p=0,5", "n=20" } << QStringList { "100", "1000" }
                                 << QSize(1920, 1080) << false << "galton.png";
        // A setting whose value is one of the field's choices is stored as that choice
        // (name:word), not as text; repeated --runs accumulate, so "5" and "6,7" give 5, 6, 7.
        QTest::newRow("choices, runs twice, readout")
            << QStringList { "--law=monte-carlo", "--set", "function=ln", "--set", "a=1", "--set",
                   "b=2", "--readout", "--runs", "5", "--runs", "6,7", "--picture=x.png" }
            << "monte-carlo" << QStringList { "function:ln", "a=1", "b=2" }
            << QStringList { "5", "6", "7" } << laptop << true << "x.png";
        // One-dash spellings of --law and --picture, with no --set and no --runs at all, leaving
        // both lists empty.
        QTest::newRow("one dash, no settings")
            << QStringList { "-law", "buffon", "-picture", "b.png" } << "buffon" << QStringList {}
            << QStringList {} << laptop << false << "b.png";
        // The texts go to the fields as typed: the dialog reads them, in the language's notation.
        QTest::newRow("texts as typed") << QStringList { "--law", "bernoulli", "--set", "p=0.5",
            "--set", "eps=", "--set", "n==3", "--runs", ",x", "--picture", "b.png" }
                                        << "bernoulli" << QStringList { "p=0.5", "eps=", "n==3" }
                                        << QStringList { "", "x" } << laptop << false << "b.png";
        // 640x480 is the smallest size accepted; 639x480 is refused in the errors table.
        QTest::newRow("smallest size") << QStringList { "--law", "statistics", "--set",
            "distribution=cauchy", "--size", "640x480", "--picture", "s.png" }
                                       << "statistics" << QStringList { "distribution:cauchy" }
                                       << QStringList {} << QSize(640, 480) << false << "s.png";
        // 7680x4320 is the largest size accepted; 7680x4321 is refused.
        QTest::newRow("largest size")
            << QStringList { "--law", "decay", "--size", "7680x4320", "--picture", "d.png" }
            << "decay" << QStringList {} << QStringList {} << QSize(7680, 4320) << false << "d.png";
    }
    // Checks that a --law line yields Law with no sample request, and that every part of the
    // request matches the row.
    void law()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, law);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, runs);
        QFETCH(QSize, size);
        QFETCH(bool, readout);
        QFETCH(QString, picture);
        // Hungarian fallback throughout, so the decimal-comma texts are the notation the fields
        // expect.
        const CommandLine::Result r = Read(arguments, Language::Hungarian);
        QVERIFY2(r.action == Action::Law, qPrintable(r.text));
        // Exactly one of the two requests is filled for a Law action; the sample test checks the
        // mirror case.
        QVERIFY(r.law && !r.sample);
        // A law's name is a Latin-1 char array, so it is converted before comparing it with the
        // QString column.
        QCOMPARE(QString::fromLatin1(r.law->law->name), law);
        QStringList read;
        for (const CommandLine::LawRequest::Setting& setting : r.law->settings) {
            // Each setting must point at the law's own field object, the very one FindField
            // returns for that name, not a copy or a field of another law.
            QVERIFY(
                r.law->law->FindField(QString::fromLatin1(setting.field->name)) == setting.field);
            // The setting is rebuilt into the column's form, name:word for a choice and name=text
            // otherwise, keeping the order in which the --set options came.
            read << QString::fromLatin1(setting.field->name)
                    + (setting.choice ? ':' + QString::fromLatin1(setting.choice->word)
                                      : '=' + setting.text);
        }
        QCOMPARE(read, settings);
        QCOMPARE(r.law->runs, runs);
        QCOMPARE(r.law->size, size);
        QCOMPARE(r.law->readout, readout);
        QCOMPARE(r.law->picture, picture);
        QCOMPARE(r.exitCode, 0);
    }

    // --sample: the distribution, its parameters as typed in the window's order (negative
    // numbers among them), the size and the file.
    void sample_data()
    {
        // Parameters and count are compared as raw strings, because the reader keeps them as
        // typed.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("distribution");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("output");

        // The words after the distribution's name up to the next option are its parameters, in
        // order.
        QTest::newRow("binomial") << QStringList { "--sample", "binomial", "10", "0,3", "--count",
            "5" } << "binomial" << QStringList { "10", "0,3" }
                                  << "5" << QString();
        // A word starting with a dash right after the distribution is a parameter, not an option,
        // so "-1,5" and "-0,5" are kept.
        QTest::newRow("negative numbers") << QStringList { "--sample", "uniform", "-1,5", "-0,5",
            "--count", "3", "--output", "m.txt" }
                                          << "uniform" << QStringList { "-1,5", "-0,5" } << "3"
                                          << "m.txt";
        // Parameters may be split by other options and still gather in order; "-.5" counts as a
        // parameter even though it begins with a dash and a point, and --count may come before
        // --sample.
        QTest::newRow("options between, a point first")
            << QStringList { "--count", "10", "--sample", "normal", "-.5", "--seed", "3", "2" }
            << "normal" << QStringList { "-.5", "2" } << "10" << QString();
        // The count is kept as its text, "-5" included; whether it is a valid size is judged
        // later.
        QTest::newRow("a negative size is the size's text")
            << QStringList { "--sample", "poisson", "1", "--count", "-5" } << "poisson"
            << QStringList { "1" } << "-5" << QString();
        // After "--" every word is a parameter, even "--seed"; without --sample, the same words
        // are refused as stray (errors row "after --").
        QTest::newRow("after --") << QStringList { "--sample", "normal", "--count", "3", "--", "-1",
            "--seed" } << "normal" << QStringList { "-1", "--seed" }
                                  << "3" << QString();
        // discrete-uniform takes any number of possible values, an empty one and non-ASCII ones
        // included.
        QTest::newRow("possible values, any number")
            << QStringList { "--sample", "discrete-uniform", "fej", "írás", "", "--count", "4" }
            << "discrete-uniform" << QStringList { "fej", "írás", "" } << "4" << QString();
        // Even no values at all passes the reader; the message for this comes from the window, not
        // from here.
        QTest::newRow("no possible values: the window's message")
            << QStringList { "--sample", "discrete-uniform", "--count", "4" } << "discrete-uniform"
            << QStringList {} << "4" << QString();
    }
    // Checks that a --sample line yields Sample with no law request and the distribution,
    // parameters, count and output the row names.
    void sample()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, distribution);
        QFETCH(QStringList, params);
        QFETCH(QString, count);
        QFETCH(QString, output);
        const CommandLine::Result r = Read(arguments, Language::Hungarian);
        QVERIFY2(r.action == Action::Sample, qPrintable(r.text));
        QVERIFY(r.sample && !r.law);
        QCOMPARE(QString::fromLatin1(r.sample->distribution->name), distribution);
        QCOMPARE(r.sample->params, params);
        QCOMPARE(r.sample->count, count);
        // An empty output column means no --output was given; the batch rows show the report then
        // goes to standard output.
        QCOMPARE(r.sample->output, output);
    }

    // Each row is a line the reader must refuse, with the exact message that should follow
    // "mirtova: " in the row's language.
    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("fallback");
        QTest::addColumn<QString>("message"); // between "mirtova: " and the hint

        const Language hu = Language::Hungarian, en = Language::English;
        // The seed's range line, appended after its own newline to every Hungarian message about a
        // bad or missing seed value; "seed: twice" does not get it.
        const QString range = "\nA mag 0 és 4294967295 közötti egész szám (csak számjegyek).";
        // A local table so each row fits one brace initialiser; the loop below turns every entry
        // into a QTest row.
        const struct {
            const char* name;
            QStringList arguments;
            Language fallback;
            QString message;
        } rows[] = {
            { "unknown option", { "--nincs" }, hu,
                "ismeretlen kapcsoló vagy fölösleges argumentum: --nincs" },
            { "unknown options and a stray argument", { "-x", "-nincs", "valami.txt" }, hu,
                "ismeretlen kapcsoló vagy fölösleges argumentum: -x, --nincs, valami.txt" },
            { "after --", { "--", "--seed" }, hu,
                "ismeretlen kapcsoló vagy fölösleges argumentum: --seed" },
            { "seed: letters", { "--seed", "abc" }, hu,
                "érvénytelen véletlen mag: „abc”." + range },
            { "seed: negative", { "--seed", "-1" }, hu, "érvénytelen véletlen mag: „-1”." + range },
            { "seed: decimal comma", { "--seed", "1,5" }, hu,
                "érvénytelen véletlen mag: „1,5”." + range },
            { "seed: beyond 32 bits", { "--seed", "4294967296" }, hu,
                "érvénytelen véletlen mag: „4294967296”." + range },
            { "seed: empty", { "--seed=" }, hu, "érvénytelen véletlen mag: „”." + range },
            { "seed: one dash", { "-seed", "x" }, hu, "érvénytelen véletlen mag: „x”." + range },
            { "seed: no value", { "--seed" }, hu,
                "a --seed kapcsoló után meg kell adni a magot." + range },
            { "seed: no value, one dash", { "--lang", "hu", "-seed" }, hu,
                "a --seed kapcsoló után meg kell adni a magot." + range },
            { "seed: twice", { "--seed", "1", "--seed", "2" }, hu,
                "a --seed kapcsoló csak egyszer adható meg." },
            { "lang: no value", { "--seed", "1", "--lang" }, hu,
                "a --lang kapcsoló után meg kell adni a nyelvet: hu (magyar) vagy en (angol)." },
            { "lang: unknown", { "--lang", "de" }, hu,
                "ismeretlen nyelv: „de”. A választható nyelvek: hu (magyar) és en (angol)." },
            { "lang: twice", { "--lang", "en", "--lang", "en" }, hu,
                "a --lang kapcsoló csak egyszer adható meg." },
            // The parser's own findings in Qt's words, from Qt's Hungarian catalogue.
            { "value after a switch", { "-reverse=1" }, hu, "Váratlan érték ez után: „-reverse”." },
            { "Qt's option without its value", { "-platform" }, hu,
                "Hiányzó érték ez után: „-platform”." },
            // English from --lang, or from the stored choice when --lang names none.
            { "English: unknown option", { "--lang", "en", "--nincs" }, hu,
                "unknown option or superfluous argument: --nincs" },
            { "English: bad seed", { "--seed", "x", "--lang=en" }, hu,
                "invalid random seed: \"x\".\n"
                "The seed must be a whole number from 0 to 4294967295 (digits only)." },
            { "English stored: bad language", { "--lang", "de" }, en,
                "unknown language: \"de\". The languages: hu (Hungarian) and en (English)." },
            { "English stored: lang without value", { "--lang" }, en,
                "the --lang option needs a language: hu (Hungarian) or en (English)." },
            { "English: Qt's option without its value", { "--lang", "en", "-style" }, hu,
                "Missing value after '-style'." },
            { "Hungarian over a stored English", { "--lang", "hu", "--nincs" }, en,
                "ismeretlen kapcsoló vagy fölösleges argumentum: --nincs" },
            // --law and --sample.
            { "law: unknown", { "--law", "gauss", "--picture", "x.png" }, hu,
                "ismeretlen törvény: „gauss”. A választható törvények: bernoulli, weak-law, "
                "frequency, galton, moivre-laplace, decay, monte-carlo, buffon, statistics." },
            { "law: no picture", { "--law", "galton" }, hu,
                "a --law mellett a --picture vagy az --animation kapcsolóval meg kell adni a kép "
                "fájlját." },
            { "law: twice", { "--law", "galton", "--law", "decay", "--picture", "x.png" }, hu,
                "a --law kapcsoló csak egyszer adható meg." },
            { "law and sample", { "--law", "galton", "--sample", "normal" }, hu,
                "a --law és a --sample kapcsoló közül csak az egyik adható meg." },
            { "law: a stray argument", { "--law", "galton", "-1", "--picture", "x.png" }, hu,
                "ismeretlen kapcsoló vagy fölösleges argumentum: -1" },
            { "law: no value", { "--picture", "x.png", "--law" }, hu,
                "Hiányzó érték ez után: „--law”." },
            { "set without law", { "--set", "p=0,5" }, hu,
                "a --set kapcsoló csak a --law mellett adható meg." },
            { "readout without law",
                { "--sample", "normal", "0", "1", "--count", "3", "--readout" }, hu,
                "a --readout kapcsoló csak a --law mellett adható meg." },
            { "count without sample", { "--count", "3" }, hu,
                "a --count kapcsoló csak a --sample mellett adható meg." },
            { "set: unknown field", { "--law", "bernoulli", "--set", "q=1", "--picture", "x.png" },
                hu, "a(z) „bernoulli” törvénynek nincs „q” nevű mezője. A mezői: p, eps, n." },
            { "set: a field's name is exact",
                { "--law", "decay", "--set", "n0=10", "--picture", "x.png" }, hu,
                "a(z) „decay” törvénynek nincs „n0” nevű mezője. A mezői: p, N0." },
            { "set: no =", { "--law", "galton", "--set", "p", "--picture", "x.png" }, hu,
                "a --set kapcsoló értéke NÉV=ÉRTÉK alakú, nem „p”." },
            { "set: no name", { "--law", "galton", "--set", "=0,5", "--picture", "x.png" }, hu,
                "a --set kapcsoló értéke NÉV=ÉRTÉK alakú, nem „=0,5”." },
            { "set: twice",
                { "--law", "galton", "--set", "p=0,5", "--set", "p=0,4", "--picture", "x.png" }, hu,
                "a(z) „p” mező kétszer kapott értéket." },
            { "set: a choice not there",
                { "--law", "monte-carlo", "--set", "function=tan", "--picture", "x.png" }, hu,
                "a(z) „function” mező értéke nem lehet „tan”. A választható értékek: exp, sin, "
                "cos, ln, square, reciprocal." },
            { "set: no settings", { "--law", "buffon", "--set", "n=1", "--picture", "x.png" }, hu,
                "a(z) „buffon” törvénynek nincsenek beállításai, a --set kapcsoló nem adható meg "
                "hozzá." },
            { "runs: no run button", { "--law", "decay", "--runs", "3", "--picture", "x.png" }, hu,
                "a(z) „decay” törvény ablakának nincs futtató gombja (a beállítás maga "
                "futtatja), a --runs kapcsoló nem adható meg hozzá." },
            { "size: too small", { "--law", "galton", "--size", "639x480", "--picture", "x.png" },
                hu,
                "érvénytelen méret: „639x480”. A méret SZÉLESSÉGxMAGASSÁG képpontban, legalább "
                "640x480, legfeljebb 7680x4320 (például 1366x768)." },
            { "size: too large", { "--law", "galton", "--size", "7680x4321", "--picture", "x.png" },
                hu,
                "érvénytelen méret: „7680x4321”. A méret SZÉLESSÉGxMAGASSÁG képpontban, legalább "
                "640x480, legfeljebb 7680x4320 (például 1366x768)." },
            { "size: not WxH", { "--law", "galton", "--size", "1366*768", "--picture", "x.png" },
                hu,
                "érvénytelen méret: „1366*768”. A méret SZÉLESSÉGxMAGASSÁG képpontban, legalább "
                "640x480, legfeljebb 7680x4320 (például 1366x768)." },
            { "size: twice",
                { "--law", "galton", "--size", "800x600", "--size", "800x600", "--picture",
                    "x.png" },
                hu, "a --size kapcsoló csak egyszer adható meg." },
            { "sample: unknown", { "--sample", "lognormal", "0", "1", "--count", "3" }, hu,
                "ismeretlen eloszlás: „lognormal”. A választható eloszlások: binomial, poisson, "
                "discrete-uniform, hypergeometric, geometric, uniform, gamma, normal, "
                "chi-square, student, f." },
            { "sample: a parameter missing", { "--sample", "binomial", "10", "--count", "3" }, hu,
                "a(z) „binomial” eloszlás paraméterei, ebben a sorrendben: n p (most megadott "
                "paraméterek száma: 1)." },
            { "sample: one too many", { "--sample", "poisson", "1", "2", "--count", "3" }, hu,
                "a(z) „poisson” eloszlás paraméterei, ebben a sorrendben: lambda (most megadott "
                "paraméterek száma: 2)." },
            { "sample: no count", { "--sample", "normal", "0", "1" }, hu,
                "a --sample mellett a --count kapcsolóval meg kell adni a mintaelemek számát." },
            { "sample: output twice",
                { "--sample", "normal", "0", "1", "--count", "3", "--output", "a", "--output",
                    "b" },
                hu, "a --output kapcsoló csak egyszer adható meg." },
            { "English: unknown field",
                { "--lang", "en", "--law", "galton", "--set", "q=1", "--picture", "x.png" }, hu,
                "the law \"galton\" has no field named \"q\". Its fields: p, n." },
            { "English: parameters", { "--sample", "gamma", "1", "--count", "3" }, en,
                "the parameters of the distribution \"gamma\", in this order: n lambda "
                "(parameters given now: 1)." },
        };
        // Row names are the table's C strings; QTest copies them when the row is added.
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.arguments << row.fallback << row.message;
    }
    // Every refusal must give Error, exit code 2 and no seed, even when the line held a valid one,
    // as in "seed: twice".
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Language, fallback);
        QFETCH(QString, message);
        const CommandLine::Result r = Read(arguments, fallback);
        QVERIFY(r.action == Action::Error);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.seed);
        // The hint's language follows the language the reader settled on, so the English rows,
        // whether from --lang or from the stored choice, expect the English hint.
        const QString hint = r.language == Language::English
            ? QStringLiteral("The list of options: mirtova --help\n")
            : QStringLiteral("A kapcsolók listája: mirtova --help\n");
        // The whole text is compared: prefix, message, one newline, then the hint with its own
        // closing newline.
        QCOMPARE(r.text, "mirtova: " + message + '\n' + hint);
    }

    // The help comes whole in one language: Qt's words too, and none of Qt's own options nor
    // the benchmark's.
    void help_data()
    {
        // present lists whole phrases that must appear, in the order given; absent lists words
        // that must not appear anywhere.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("fallback");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        const Language hu = Language::Hungarian, en = Language::English;
        // Qt names the program as it was started: here, the test.
        const QString name = QCoreApplication::arguments().constFirst();
        // The first entry is checked as the exact first line of the help; the rest are searched in
        // whitespace-simplified text, so a phrase Qt wrapped across lines still matches.
        const QStringList hungarian { "Használat: " + name + " [kapcsolók]",
            "Mirtova: a valószínűségszámítás klasszikus törvényeinek szemléltetése élő "
            "szimulációval, és véletlen minták előállítása.",
            "Kapcsolók:", "-h, --help Kiírja ezt a súgót, és kilép.",
            "-v, --version Kiírja a program változatát, és kilép.",
            "--seed <N> A véletlen számok sorozatát az óra helyett az N magból indítja (0 és "
            "4294967295 közötti egész szám): ugyanaz a mag és ugyanazok a kattintások "
            "ugyanazokat a képeket és mintákat adják.",
            "--lang <hu|en> A program nyelve: magyar (hu) vagy angol (en); erősebb a jobb "
            "gombos menü „Nyelv / Language” választásánál.",
            "a leírást az F1 billentyű vagy a „Leírás” gomb nyitja meg.",
            "F6 – egy lépés; F7 – lassabb; F8 – gyorsabb;", "--law <TÖRVÉNY> A TÖRVÉNY ábráját",
            "--set <NÉV=ÉRTÉK>", "--runs <K[,K…]>", "--size <SZxM>", "--readout",
            "--picture <FÁJL.png>", "--sample <ELOSZLÁS>", "--count <N>", "--output <FÁJL>",
            "bernoulli: p, eps, n",
            "weak-law: eps, n, "
            "distribution=binomial|uniform|exponential|normal|cauchy, r, p, a, b, lambda, m, "
            "sigma, h",
            "decay: p, N0",
            "monte-carlo: function=exp|sin|cos|ln|square|reciprocal, "
            "a, b",
            "buffon: –", "statistics: distribution=binomial|uniform|exponential|cauchy",
            "binomial n p", "discrete-uniform ÉRTÉK…", "hypergeometric N M n", "gamma n lambda",
            "f n m",
            "mirtova --law galton --set p=0,5 --set n=20 --runs 100,1000 --seed 7 "
            "--size 1920x1080 --picture galton.png",
            "for n in 101 102 103; do mirtova --sample normal 10 2 --count 50 --seed $n "
            "--output minta-$n.txt; done" };
        // The English counterpart, with the same structure; the example uses a decimal point,
        // "p=0.5", where the Hungarian one uses a comma.
        const QStringList english { "Usage: " + name + " [options]",
            "Mirtova: the classical laws of probability shown by live simulation",
            "Options:", "-h, --help Prints this help and exits.",
            "-v, --version Prints the program's version and exits.",
            "--seed <N> Starts the random numbers from the seed N instead of the clock",
            "--lang <hu|en> The program's language: Hungarian (hu) or English (en)",
            "F1 or the \"Description\" button opens the description.",
            "F6 – one step; F7 – slower; F8 – faster;",
            "--law <LAW> Draws the picture of the law "
            "LAW",
            "--set <NAME=VALUE>", "--size <WxH>", "--picture <FILE.png>", "--sample <DIST>",
            "--output <FILE>", "bernoulli: p, eps, n", "discrete-uniform VALUE…",
            "mirtova --law galton --set p=0.5 --set n=20",
            "--sample normal 10 2 --count 50 --seed $n --output sample-$n.txt" };
        // Qt's own options and the benchmark switch are accepted on the line but must not be
        // advertised in either language.
        const QStringList hiddenOptions { "platform", "reverse", "style", "display",
            "quit-when-shown" };
        // English words that must not leak into the Hungarian help, Qt's default wording for -h
        // among them.
        const QStringList englishWords
            = QStringList { "Usage", "Options", "Displays", "help on", "Prints" } + hiddenOptions;
        // Hungarian words that must not appear in the English help; "magyar" is there because the
        // English help writes Hungarian (hu).
        const QStringList hungarianWords
            = QStringList { "Használat", "Kapcsolók", "Kiírja", "kapcsolók", "magyar", "Leírás" }
            + hiddenOptions;

        QTest::newRow("--help") << QStringList { "--help" } << hu << hungarian << englishWords;
        QTest::newRow("-h") << QStringList { "-h" } << hu << hungarian << englishWords;
        // Help is answered even when the same line holds an unknown option and a bad seed, which
        // alone would be refused.
        QTest::newRow("help wins over a wrong option") << QStringList { "--nincs", "--seed", "x",
            "--help" } << hu << hungarian << englishWords;
        QTest::newRow("--lang en --help")
            << QStringList { "--lang", "en", "--help" } << hu << english << hungarianWords;
        // The one-dash "-help" with a stored English choice and no --lang.
        QTest::newRow("stored English")
            << QStringList { "-help" } << en << english << hungarianWords;
        QTest::newRow("--lang hu over a stored English")
            << QStringList { "--help", "--lang=hu" } << en << hungarian << englishWords;
        // An unknown language does not stop the help; it falls back to the stored choice, here
        // English.
        QTest::newRow("bad language: the stored one")
            << QStringList { "--lang", "xx", "--help" } << en << english << hungarianWords;
    }
    // Checks that each row yields Help with exit code 0 and that the text holds every present
    // phrase and no absent word.
    void help()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Language, fallback);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const CommandLine::Result r = Read(arguments, fallback);
        QVERIFY(r.action == Action::Help);
        QCOMPARE(r.exitCode, 0);
        // The usage line must open the text and end at a newline, not merely occur somewhere in
        // it.
        QVERIFY(r.text.startsWith(present[0] + '\n'));
        // Qt wraps the descriptions at its own width; the words and their order are ours.
        const QString text = r.text.simplified();
        for (const QString& line : present)
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + r.text));
        // Absent words are searched in the raw text; simplifying only changes whitespace, so the
        // result would be the same either way.
        for (const QString& word : absent)
            QVERIFY2(!r.text.contains(word), qPrintable(word + "\n---\n" + r.text));
    }

    // The third row shows the version is answered even when the seed beside it would be refused.
    void version_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList { "--version" };
        QTest::newRow("-v") << QStringList { "-v" };
        QTest::newRow("-version, a bad seed beside") << QStringList { "-version", "--seed", "x" };
    }
    void version()
    {
        QFETCH(QStringList, arguments);
        const CommandLine::Result r = Read(arguments, Language::Hungarian);
        QVERIFY(r.action == Action::Version);
        QCOMPARE(r.exitCode, 0);
        // Adjacent string literals join at compile time, giving "Mirtova " followed by the version
        // and a newline.
        QCOMPARE(r.text, QStringLiteral("Mirtova " MIRTOVA_VERSION "\n"));
    }

    // The built program reads its line before it needs a display: help and refusals answer on
    // a terminal without one. The stored language choice counts when --lang names none.
    void program_data()
    {
        // Each row is one run of the built program on a terminal with no display, with its exit
        // code and the expected standard output and error.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stored"); // the stored language choice; empty: none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        // MIRTOVA_PROGRAM is the built program's path from the build; it is also the name the
        // usage line quotes, since the program is started by that path.
        const QString program = QStringLiteral(MIRTOVA_PROGRAM);
        QTest::newRow("--help") << QStringList { "--help" } << QString() << 0
                                << "Használat: " + program + " [kapcsolók]\n"
                                << QString();
        QTest::newRow("--version") << QStringList { "--version" } << QString() << 0
                                   << QStringLiteral("Mirtova " MIRTOVA_VERSION "\n") << QString();
        QTest::newRow("stored English")
            << QStringList { "--help" } << "en" << 0 << "Usage: " + program + " [options]\n"
            << QString();
        // A refusal goes only to standard error and leaves standard output empty.
        QTest::newRow("unknown option")
            << QStringList { "--nincs" } << QString() << 2 << QString()
            << "mirtova: ismeretlen kapcsoló vagy fölösleges argumentum: --nincs\n"
               "A kapcsolók listája: mirtova --help\n";
        // With a display (Qt's own, in memory) the menu is shown, and once painted the program
        // ends by itself, saying nothing.
        QTest::newRow("--quit-when-shown")
            << QStringList { "-platform", "offscreen", "--quit-when-shown" } << QString() << 0
            << QString() << QString();
    }
    // Starts the built program with its own settings folder and checks its exit code, standard
    // output and standard error against the row.
    void program()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stored);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);

        // A settings folder of its own, so the user's stored choice does not count.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // Writes a stored language only when the row names one; otherwise the empty folder means
        // no stored choice, so Hungarian.
        if (!stored.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Mirtova")));
            // The file Mirtova.conf in the Mirtova folder under XDG_CONFIG_HOME, the place the
            // program's settings are read from.
            QFile file(config.filePath(QStringLiteral("Mirtova/Mirtova.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // An INI [General] section with language=en, for example; the QFile closes and flushes
            // when it leaves this block, before the process starts.
            file.write("[General]\nlanguage=" + stored.toLatin1() + '\n');
        }
        QProcess process;
        process.setProcessEnvironment(WithoutDisplay(config.path()));
        // Started with no display and arguments given as a list, so no shell interprets them.
        process.start(QStringLiteral(MIRTOVA_PROGRAM), arguments);
        // The 20-second limit turns a program that hangs, for example waiting for a display, into
        // a failure instead of a stuck test.
        QVERIFY(process.waitForFinished(20000));
        // A crash would still produce an exit code, so normal exit is checked first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Both streams are read after the process has finished, so all of its output is there.
        const QString standardOut = QString::fromUtf8(process.readAllStandardOutput());
        const QString standardErr = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), code);
        // An empty out column means standard output must be empty; otherwise only its start is
        // fixed, since the help goes on past the usage line.
        if (out.isEmpty())
            QCOMPARE(standardOut, QString());
        else
            QVERIFY2(standardOut.startsWith(out), qPrintable(standardOut));
        // Standard error is compared whole; on success it must be empty.
        QCOMPARE(standardErr, err);
    }

    // The built program's pictures and reports, with no display: what it writes, what it says
    // and its exit code. A refused field or an output it cannot write leaves a file of that
    // name as it was.
    void batch_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %1 stands for a folder of the test's own
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out"); // how standard output starts
        QTest::addColumn<QString>("err"); // how standard error starts
        QTest::addColumn<QString>("file"); // the file written, or the one left untouched
        QTest::addColumn<QByteArray>("starts"); // how the file starts after the run

        // png is the start of the PNG file signature, enough to tell a picture was written; before
        // is exactly the text batch() writes into the two old files, so it shows a file was left
        // untouched.
        const QByteArray png("\x89PNG"), before("régi tartalom");
        // Rows with an empty file column check no file; each row's arguments may use %1 for the
        // test's folder.
        const struct {
            const char* name;
            QStringList arguments;
            int code;
            QString out, err, file;
            QByteArray starts;
        } rows[] = {
            { "a picture", { "--law", "buffon", "--runs", "20", "--picture", "%1/b.png" }, 0, {},
                {}, "b.png", png },
            { "a picture over an older one", { "--law", "decay", "--picture", "%1/old.png" }, 0, {},
                {}, "old.png", png },
            { "a report on the output", { "--sample", "binomial", "10", "0,3", "--count", "5" }, 0,
                "Binomiális eloszlású minta elemszáma = 5\nn = 10\np = 0,3\n \nminta:\n \n", {}, {},
                {} },
            { "a report in a file",
                { "--sample", "normal", "-1", "2", "--count", "5", "--output", "%1/old.txt" }, 0,
                {}, {}, "old.txt", "Normális eloszlású minta elemszáma = 5\nm = -1\n" },
            { "a refused field",
                { "--law", "bernoulli", "--set", "p=2", "--picture", "%1/old.png" }, 2, {},
                "mirtova: A valószínűség 1-nél kisebb pozitív szám!\n", "old.png", before },
            { "refused in English",
                { "--lang", "en", "--law", "galton", "--set", "p=0,5", "--runs", "0", "--picture",
                    "%1/old.png" },
                2, {}, "mirtova: The probability must be a positive number less than 1!\n",
                "old.png", before },
            { "a refused k", { "--law", "galton", "--runs", "5,0", "--picture", "%1/old.png" }, 2,
                {}, "mirtova: A k értéke pozitív egész!\n", "old.png", before },
            { "a refused name", { "--law", "galton", "--set", "q=1", "--picture", "%1/old.png" }, 2,
                {}, "mirtova: a(z) „galton” törvénynek nincs „q” nevű mezője.", "old.png", before },
            { "a refused parameter",
                { "--sample", "normal", "0", "0", "--count", "3", "--output", "%1/old.txt" }, 2, {},
                "mirtova: A szigma értéke pozitív szám!\n", "old.txt", before },
            { "no such folder for the picture",
                { "--law", "buffon", "--picture", "%1/nincs/b.png" }, 1, {},
                "mirtova: a fájl nem írható ki: „%1/nincs/b.png”\n", {}, {} },
            { "no such folder for the report",
                { "--sample", "poisson", "1", "--count", "3", "--output", "%1/nincs/m.txt" }, 1, {},
                "mirtova: a fájl nem írható ki: „%1/nincs/m.txt”\n", {}, {} },
            { "a folder for a file",
                { "--sample", "poisson", "1", "--count", "3", "--output", "%1" }, 1, {},
                "mirtova: a fájl nem írható ki: „%1”\n", {}, {} },
        };
        // Every table row becomes one QTest row carrying all six columns.
        for (const auto& row : rows)
            QTest::newRow(row.name)
                << row.arguments << row.code << row.out << row.err << row.file << row.starts;
    }
    // Runs the built program on one row in a fresh folder and checks its streams, its exit code,
    // the file it wrote or left alone, and that nothing else appeared in the folder.
    void batch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, file);
        QFETCH(QByteArray, starts);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // %1 is replaced in the arguments and in the expected error, since the no-folder messages
        // quote the full path.
        for (QString& argument : arguments)
            argument.replace(QLatin1String("%1"), folder.path());
        err.replace(QLatin1String("%1"), folder.path());
        // Both old files are written for every row, so "over an older one" has something to
        // overwrite and the refused rows have something to leave alone.
        for (const char* old : { "old.png", "old.txt" }) {
            QFile kept(folder.filePath(QString::fromLatin1(old)));
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write("régi tartalom");
        }
        QProcess process;
        // The folder also serves as the settings folder; with no Mirtova.conf there, the language
        // is Hungarian unless --lang says otherwise.
        process.setProcessEnvironment(WithoutDisplay(folder.path()));
        process.start(QStringLiteral(MIRTOVA_PROGRAM), arguments);
        // Drawing and sampling may take longer than answering the help, so the limit here is 60
        // seconds.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString standardOut = QString::fromUtf8(process.readAllStandardOutput());
        const QString standardErr = QString::fromUtf8(process.readAllStandardError());
        // An empty err always passes startsWith, so the exact check below is what makes a clean
        // run fail on any stray message.
        QVERIFY2(standardErr.startsWith(err), qPrintable(standardErr));
        if (err.isEmpty())
            QCOMPARE(standardErr, QString());
        QCOMPARE(process.exitCode(), code);
        // Likewise, an empty out would match anything, so the exact check that follows is needed.
        QVERIFY2(standardOut.startsWith(out), qPrintable(standardOut));
        if (out.isEmpty())
            QCOMPARE(standardOut, QString());
        // For a refused row, starts equals before, so this proves the old file kept its content.
        if (!file.isEmpty()) {
            QFile written(folder.filePath(file));
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY2(written.readAll().startsWith(starts), qPrintable(file));
        }
        // Nothing but what was asked for: no temporary file left behind.
        QStringList expected { "old.png", "old.txt" };
        // Only a newly named file, such as b.png, is added to the list; failing rows add nothing,
        // so the folder must hold only the two old files.
        if (!file.isEmpty() && !expected.contains(file))
            expected << file;
        expected.sort();
        // QDir::Hidden makes a leftover dot-file count too; entries are compared sorted by name,
        // which is why expected is sorted.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    // A report that does not fit on the standard output says why, with code 1.
    void batchOutputFull()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess process;
        process.setProcessEnvironment(WithoutDisplay(folder.path()));
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(MIRTOVA_PROGRAM),
            { "--sample", "uniform", "0", "1", "--count", "1000" });
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString standardErr = QString::fromUtf8(process.readAllStandardError());
        // Only the start is fixed; the reason given after the colon is not compared.
        QVERIFY2(standardErr.startsWith(
                     QStringLiteral("mirtova: a szabványos kimenetre nem írható ki a minta: ")),
            qPrintable(standardErr));
        // Code 1 marks a write failure, as for an unwritable output file, while a refused line
        // gives 2.
        QCOMPARE(process.exitCode(), 1);
    }
};

// A main with a QCoreApplication only, so the test itself needs no display; the offscreen display
// in program_data() belongs to the child process alone.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
