// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's work against the windows themselves: a law's picture drawn from the command
// line is the picture its window draws for the same seed, settings and presses, for every law; a
// sample's report is the sample window's clipboard, byte for byte, for every distribution; and a
// refused field, k or parameter gets the message the window itself shows for it.
#include "app/batch_run.h"
#include "app/command_line.h"
#include "frame/law_window.h"
#include "support/gif_frames.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {
using Action = CommandLine::Action;

// The line read as main reads it, the program's name first.
CommandLine::Result Read(const QStringList& arguments)
{
    CommandLine reader;
    return reader.Read(QStringList { QStringLiteral("mirtova") } + arguments, Language::Hungarian);
}

// What a batch in a program of its own refuses of `--law` with `arguments`, a picture asked for.
void LawRefusals(const QStringList& arguments, QStringList& refusals)
{
    const CommandLine::Result command
        = Read(QStringList { "--law" } + arguments + QStringList { "--picture", "x.png" });
    QVERIFY2(command.action == Action::Law, qPrintable(command.text));
    Program program;
    BatchRun batch(program);
    QVERIFY(!batch.DrawLaw(*command.law));
    refusals = batch.Refusals();
}

QByteArray Clipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QStringLiteral("text/plain")) : QByteArray();
}

// The button a law's window runs with, found by its name in the window.
QPushButton* RunButton(LawWindow* window)
{
    auto* run = window->findChild<QPushButton*>(QStringLiteral("RepeatButton"));
    return run ? run : window->findChild<QPushButton*>(QStringLiteral("DropButton"));
}

struct Fields {
    std::vector<std::pair<QString, QString>> entries; // object name, text
};

// The test program's settings dialog of that class.
QWidget* DialogNamed(const QString& name)
{
    for (QWidget* dialog : std::initializer_list<QWidget*> { Windows.BernoulliDialog,
             Windows.WeakLawDialog, Windows.SeriesDialog, Windows.DecayDialog,
             Windows.MonteCarloDialog, Windows.StatisticsDialog })
        if (dialog->objectName() == name)
            return dialog;
    return nullptr;
}
} // namespace

Q_DECLARE_METATYPE(LawChoice)
Q_DECLARE_METATYPE(Fields)

class TestBatchRun : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;

    // The law's window in a program started with the seed, driven as a user does: the window
    // shown on the screen, the dialog filled ("name=text", or a radio button's name) and
    // "Ábrázolás" pressed, then k typed and the run button pressed for each k. The picture, and
    // the messages shown. A program of its own, as a window keeps its pen from one opening to
    // the next.
    QImage WindowPicture(LawChoice law, uint32_t seed, const QStringList& dialog,
        const QStringList& runs, bool readout, QStringList* messages = nullptr)
    {
        Program program(Language::Hungarian, seed);
        LawWindow* window = program.WindowOf(law);
        program.Context().readoutChoice.setChecked(readout);
        // The live view refreshes the readout at the clock's moments, and a panel only grows;
        // the command line's run, which nobody watches, refreshes it at the ends of the runs.
        window->SetLiveView(!readout);
        script->ClearMessages();
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {};
        if (auto* setup = window->findChild<QPushButton*>(QStringLiteral("SetupButton"))) {
            script->OnModal([dialog](QWidget* d) { FillFields(d, dialog); });
            Click(setup);
        }
        for (const QString& k : runs) {
            TypeInto(window->KField(), k);
            Click(RunButton(window));
        }
        QCoreApplication::processEvents();
        const QImage picture = window->Pictures().Picture();
        if (messages)
            *messages = script->Messages();
        window->LeaveForMenu();
        return picture;
    }

    // The sample window's report on the clipboard for the fields and the button, from the seed.
    QByteArray WindowReport(
        const char* button, const Fields& fields, const QStringList& values, uint32_t seed)
    {
        for (const auto& [name, text] : fields.entries)
            Child<QLineEdit>(Windows.Sample, qPrintable(name))->setText(text);
        Windows.Sample->PossibleValuesMemo->setPlainText(values.join(QLatin1Char('\n')));
        QGuiApplication::clipboard()->clear();
        Random().SetSeed(seed);
        Child<QPushButton>(Windows.Sample, button)->click();
        return Clipboard();
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        script = new ModalScript;
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        QCOMPARE(script->PendingActions(), 0);
    }
    void cleanupTestCase() { delete script; }

    // The same seed, settings and presses: the same picture as the window's, pixel for pixel.
    void lawPicture_data()
    {
        QTest::addColumn<LawChoice>("law");
        QTest::addColumn<QStringList>("arguments"); // after --law and the law's name
        QTest::addColumn<QStringList>("dialog"); // what the window's dialog gets
        QTest::addColumn<QStringList>("runs"); // the k of each press
        QTest::addColumn<bool>("readout");

        const struct {
            const char* name;
            LawChoice law;
            QStringList arguments, dialog, runs;
            bool readout;
        } rows[] = {
            { "bernoulli", LawChoice::Bernoulli,
                { "bernoulli", "--set", "p=0,3", "--set", "eps=0,05", "--set", "n=200", "--runs",
                    "10,5" },
                { "ProbabilityField=0,3", "EpsilonField=0,05", "IntervalLengthField=200" },
                { "10", "5" }, false },
            { "weak-law, normal", LawChoice::WeakLaw,
                { "weak-law", "--set", "distribution=normal", "--set", "eps=0,1", "--set", "n=300",
                    "--set", "m=1", "--set", "sigma=2", "--runs", "5" },
                { "NormalChoice", "EpsilonField=0,1", "IntervalLengthField=300",
                    "NormalMeanField=1", "NormalSigmaField=2" },
                { "5" }, false },
            { "frequency", LawChoice::Frequency,
                { "frequency", "--set", "p=0,4", "--set", "n=50", "--runs", "20", "--runs", "30" },
                { "ProbabilityField=0,4", "TrialCountField=50" }, { "20", "30" }, false },
            { "galton", LawChoice::Galton,
                { "galton", "--set", "p=0,5", "--set", "n=20", "--runs", "50" },
                { "ProbabilityField=0,5", "TrialCountField=20" }, { "50" }, false },
            { "moivre-laplace", LawChoice::MoivreLaplace,
                { "moivre-laplace", "--set", "n=100", "--set", "p=0,3", "--runs", "40" },
                { "ProbabilityField=0,3", "TrialCountField=100" }, { "40" }, false },
            { "decay: the setup runs it", LawChoice::Decay,
                { "decay", "--set", "p=0,1", "--set", "N0=500" },
                { "ProbabilityField=0,1", "NucleusCountField=500" }, {}, false },
            { "monte-carlo", LawChoice::MonteCarlo,
                { "monte-carlo", "--set", "function=sin", "--set", "a=0", "--set", "b=3", "--runs",
                    "2000,500" },
                { "SinChoice", "LowerEndField=0", "UpperEndField=3" }, { "2000", "500" }, false },
            { "buffon: no setup", LawChoice::Buffon, { "buffon", "--runs", "300" }, {}, { "300" },
                false },
            { "statistics", LawChoice::Statistics,
                { "statistics", "--set", "distribution=exponential", "--runs", "100,900" },
                { "ExponentialChoice" }, { "100", "900" }, false },
            { "no runs: the setup's picture", LawChoice::Bernoulli,
                { "bernoulli", "--set", "p=0,5", "--set", "eps=0,01", "--set", "n=500" },
                { "ProbabilityField=0,5", "EpsilonField=0,01", "IntervalLengthField=500" }, {},
                false },
            { "galton with the readout", LawChoice::Galton,
                { "galton", "--set", "p=0,5", "--set", "n=20", "--runs", "50", "--readout" },
                { "ProbabilityField=0,5", "TrialCountField=20" }, { "50" }, true },
            { "statistics with the readout", LawChoice::Statistics,
                { "statistics", "--set", "distribution=cauchy", "--runs", "300", "--readout" },
                { "CauchyChoice" }, { "300" }, true },
        };
        for (const auto& row : rows)
            QTest::newRow(row.name)
                << row.law << row.arguments << row.dialog << row.runs << row.readout;
    }
    void lawPicture()
    {
        QFETCH(LawChoice, law);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, dialog);
        QFETCH(QStringList, runs);
        QFETCH(bool, readout);
        const uint32_t seed = 4242;

        const CommandLine::Result command = Read(QStringList { "--law" } + arguments
            + QStringList { "--seed", QString::number(seed), "--picture", "unused.png" });
        QVERIFY2(command.action == Action::Law, qPrintable(command.text));
        QCOMPARE(command.law->size, QSize(1366, 768));
        QImage drawn;
        {
            Program program(command.language, command.seed);
            BatchRun batch(program);
            QVERIFY(batch.DrawLaw(*command.law));
            QVERIFY(batch.Refusals().isEmpty());
            drawn = batch.Window()->Pictures().Picture();
        }

        QStringList messages;
        const QImage shown = WindowPicture(law, seed, dialog, runs, readout, &messages);
        QVERIFY(messages.isEmpty());
        QCOMPARE(drawn.size(), QSize(1366, 738));
        QCOMPARE(shown.size(), drawn.size());
        QVERIFY(drawn == shown);
    }

    // The window takes the size asked for, and the picture is what lies above its bottom row.
    void lawSize()
    {
        const CommandLine::Result command = Read(
            { "--law", "buffon", "--runs", "10", "--size", "800x600", "--picture", "unused.png" });
        QVERIFY2(command.action == Action::Law, qPrintable(command.text));
        Program program;
        BatchRun batch(program);
        QVERIFY(batch.DrawLaw(*command.law));
        QCOMPARE(batch.Window()->size(), QSize(800, 600));
        QCOMPARE(batch.Window()->Pictures().Picture().size(), QSize(800, 570));
    }

    // A recorder sees the window after the opening, the setup and each press.
    void lawObserver()
    {
        const CommandLine::Result command = Read(
            { "--law", "galton", "--runs", "1,2,3", "--picture", "unused.png", "--seed", "1" });
        Program program;
        BatchRun batch(program);
        QStringList seen;
        QVERIFY(batch.DrawLaw(*command.law, [&seen](LawWindow& window) {
            seen << window.findChild<QLabel*>(QStringLiteral("CountPanel"))->text();
        }));
        // Empty at the opening and after the setup, then the series counted after each press.
        QCOMPARE(seen.size(), 5);
        QVERIFY(seen[0].trimmed().isEmpty());
        QVERIFY(seen[1].trimmed().isEmpty());
        QVERIFY(seen[2].endsWith(QLatin1String(": 1")));
        QVERIFY(seen[3].endsWith(QLatin1String(": 3")));
        QVERIFY(seen[4].endsWith(QLatin1String(": 6")));
    }

    // --animation records the runs: its last frame is the picture --picture writes, and where
    // the setup is the run (decay) the setup is recorded too. A refused k writes neither file.
    void lawAnimation_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("galton, two runs")
            << QStringList { "galton", "--set", "n=8", "--runs", "5,20" } << 0;
        QTest::newRow("decay: the setup runs") << QStringList { "decay", "--set", "N0=40" } << 0;
        QTest::newRow("a refused k") << QStringList { "galton", "--runs", "5,x" } << 2;
    }

    void lawAnimation()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString gif = dir.filePath(QStringLiteral("run.gif"));
        const QString png = dir.filePath(QStringLiteral("run.png"));
        const CommandLine::Result command = Read(QStringList { "--law" } + arguments
            + QStringList {
                "--seed", "11", "--size", "800x600", "--animation", gif, "--picture", png });
        QVERIFY2(command.action == Action::Law, qPrintable(command.text));
        int code = -1;
        {
            Program program(command.language, command.seed);
            BatchRun batch(program);
            code = batch.RunLaw(*command.law);
        }
        QCOMPARE(code, exitCode);
        if (exitCode != 0) {
            QVERIFY(!QFile::exists(gif));
            QVERIFY(!QFile::exists(png));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
            return;
        }
        const DecodedGif decoded = DecodeGifFile(gif);
        QVERIFY(decoded.ok);
        // How many frames depends on the machine's speed (a picture shown for less than a
        // viewer's shortest delay joins the next); the last one is the picture.
        QVERIFY(!decoded.frames.empty());
        const QImage last = decoded.frames.back().shown.convertToFormat(QImage::Format_RGB32);
        const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(last.size(), QSize(800, 570));
        QCOMPARE(saved.size(), last.size());
        QVERIFY(last == saved);
        QVERIFY(decoded.comment.contains("Seed: 11\n"));
    }

    // A refused field gets the message its dialog shows when "Ábrázolás" is pressed with the
    // same texts, every failing field's in turn; nothing is drawn after it.
    void fieldRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("fields"); // the same texts for the window's dialog

        QTest::newRow("bernoulli: p and n")
            << QStringList { "bernoulli", "--set", "p=2", "--set", "eps=0,01", "--set", "n=5" }
            << "BernoulliSettingsDialog"
            << QStringList { "ProbabilityField=2", "EpsilonField=0,01", "IntervalLengthField=5" };
        QTest::newRow("bernoulli: a point in a Hungarian number")
            << QStringList { "bernoulli", "--set", "p=0.5", "--set", "eps=0,01", "--set", "n=50" }
            << "BernoulliSettingsDialog"
            << QStringList { "ProbabilityField=0.5", "EpsilonField=0,01",
                   "IntervalLengthField=50" };
        QTest::newRow("weak-law: a not below b")
            << QStringList { "weak-law", "--set", "distribution=uniform", "--set", "eps=0,1",
                   "--set", "n=500", "--set", "a=2", "--set", "b=1" }
            << "WeakLawSettingsDialog"
            << QStringList { "UniformChoice", "EpsilonField=0,1", "IntervalLengthField=500",
                   "UniformAField=2", "UniformBField=1" };
        QTest::newRow("series: both")
            << QStringList { "moivre-laplace", "--set", "p=1", "--set", "n=4" }
            << "SeriesSettingsDialog" << QStringList { "ProbabilityField=1", "TrialCountField=4" };
        QTest::newRow("decay: too long a run")
            << QStringList { "decay", "--set", "p=1E-9", "--set", "N0=100000" }
            << "DecaySettingsDialog"
            << QStringList { "ProbabilityField=1E-9", "NucleusCountField=100000" };
        QTest::newRow("monte-carlo: the ends")
            << QStringList { "monte-carlo", "--set", "a=1", "--set", "b=1" }
            << "MonteCarloSettingsDialog" << QStringList { "LowerEndField=1", "UpperEndField=1" };
    }
    void fieldRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, dialog);
        QFETCH(QStringList, fields);

        QStringList refusals;
        LawRefusals(arguments, refusals);
        if (QTest::currentTestFailed())
            return;

        QWidget* shown = DialogNamed(dialog);
        QVERIFY(shown);
        script->ClearMessages();
        for (const QString& field : fields) {
            const qsizetype eq = field.indexOf('=');
            if (eq < 0)
                Child<QRadioButton>(shown, qPrintable(field))->setChecked(true);
            else
                Child<QLineEdit>(shown, qPrintable(field.left(eq)))->setText(field.mid(eq + 1));
        }
        Child<QPushButton>(shown, "PlotButton")->click();
        QVERIFY(!script->Messages().isEmpty());
        QCOMPARE(refusals, script->Messages());
    }

    // A k that is no good, and a setup the window refuses after its dialog: the window's own
    // messages, as its presses show them.
    void windowRefused_data()
    {
        QTest::addColumn<LawChoice>("law");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("dialog");
        QTest::addColumn<QStringList>("runs");

        QTest::newRow("bernoulli: k 1 and x")
            << LawChoice::Bernoulli
            << QStringList { "bernoulli", "--set", "p=0,5", "--set", "eps=0,01", "--set", "n=500",
                   "--runs", "1,x,5" }
            << QStringList { "ProbabilityField=0,5", "EpsilonField=0,01",
                   "IntervalLengthField=500" }
            << QStringList { "1", "x" };
        QTest::newRow("buffon: k 0 and empty")
            << LawChoice::Buffon << QStringList { "buffon", "--runs", "0,,3" } << QStringList {}
            << QStringList { "0", "" };
        QTest::newRow("monte-carlo: ln below 0")
            << LawChoice::MonteCarlo
            << QStringList { "monte-carlo", "--set", "function=ln", "--set", "a=-1", "--set", "b=1",
                   "--runs", "10" }
            << QStringList { "LnChoice", "LowerEndField=-1", "UpperEndField=1" } << QStringList {};
    }
    void windowRefused()
    {
        QFETCH(LawChoice, law);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, dialog);
        QFETCH(QStringList, runs);

        QStringList refusals;
        LawRefusals(arguments, refusals);
        if (QTest::currentTestFailed())
            return;
        QStringList messages;
        WindowPicture(law, 1, dialog, runs, false, &messages);
        QVERIFY(!messages.isEmpty());
        QCOMPARE(refusals, messages);
    }

    // The same seed and fields: the sample window's clipboard, byte for byte, headers included.
    void sampleReport_data()
    {
        QTest::addColumn<QStringList>("arguments"); // the distribution and its parameters
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("values"); // the discrete uniform's possible values

        const struct {
            const char* name;
            QStringList arguments;
            const char* button;
            Fields fields;
            QStringList values;
        } rows[] = {
            { "binomial", { "binomial", "10", "0,30" }, "BinomialButton",
                { { { "BinomialNField", "10" }, { "BinomialPField", "0,30" } } }, {} },
            { "poisson", { "poisson", "3,5" }, "PoissonButton",
                { { { "PoissonLambdaField", "3,5" } } }, {} },
            { "discrete-uniform", { "discrete-uniform", "piros", "zöld", "", "kék" },
                "DiscreteUniformButton", {}, { "piros", "zöld", "", "kék" } },
            { "hypergeometric", { "hypergeometric", "20", "7", "5" }, "HypergeometricButton",
                { { { "HypergeometricBallsField", "20" }, { "HypergeometricMarkedField", "7" },
                    { "HypergeometricDrawnField", "5" } } },
                {} },
            { "geometric", { "geometric", "0,2" }, "GeometricButton",
                { { { "GeometricPField", "0,2" } } }, {} },
            { "uniform, a negative end", { "uniform", "-1", "2,5" }, "UniformButton",
                { { { "UniformAField", "-1" }, { "UniformBField", "2,5" } } }, {} },
            { "gamma: n before lambda", { "gamma", "3", "0,5" }, "GammaButton",
                { { { "GammaNField", "3" }, { "GammaLambdaField", "0,5" } } }, {} },
            { "normal", { "normal", "-1,5", "2" }, "NormalButton",
                { { { "NormalMeanField", "-1,5" }, { "NormalSigmaField", "2" } } }, {} },
            { "chi-square", { "chi-square", "4" }, "ChiSquareButton",
                { { { "ChiSquareNField", "4" } } }, {} },
            { "student", { "student", "5" }, "StudentButton", { { { "StudentNField", "5" } } },
                {} },
            { "f", { "f", "3", "7" }, "FButton", { { { "FNField", "3" }, { "FMField", "7" } } },
                {} },
        };
        for (const auto& row : rows)
            QTest::newRow(row.name)
                << row.arguments << QString::fromLatin1(row.button) << row.fields << row.values;
    }
    void sampleReport()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, button);
        QFETCH(Fields, fields);
        QFETCH(QStringList, values);
        const uint32_t seed = 99;
        const QString count = QStringLiteral("5000");

        const CommandLine::Result command = Read(QStringList { "--sample" } + arguments
            + QStringList { "--count", count, "--seed", QString::number(seed) });
        QVERIFY2(command.action == Action::Sample, qPrintable(command.text));
        std::optional<QByteArray> made;
        int64_t lastDone = -1, told = 0;
        {
            Program program(command.language, command.seed);
            BatchRun batch(program);
            made = batch.MakeSample(*command.sample, [&](int64_t done, int64_t size) {
                lastDone = done;
                told = size;
            });
            QVERIFY(batch.Refusals().isEmpty());
        }
        QVERIFY(made);
        QCOMPARE(told, 5000);
        QVERIFY(lastDone > 0 && lastDone <= 5000);

        Fields withSize = fields;
        withSize.entries.push_back({ QStringLiteral("SampleSizeField"), count });
        script->ClearMessages();
        const QByteArray copied = WindowReport(qPrintable(button), withSize, values, seed);
        QCOMPARE(script->Messages().size(), 1); // the confirmation
        QCOMPARE(*made, copied);
    }

    // A refused field of the sample window, or a sample too large: the window's messages, every
    // failing field's in turn; no report.
    void sampleRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");

        QTest::newRow("binomial: size and p")
            << QStringList { "binomial", "10", "1", "--count", "0" } << "BinomialButton"
            << Fields { { { "SampleSizeField", "0" }, { "BinomialNField", "10" },
                   { "BinomialPField", "1" } } };
        QTest::newRow("hypergeometric: M and n not below N")
            << QStringList { "hypergeometric", "2", "2", "3", "--count", "10" }
            << "HypergeometricButton"
            << Fields { { { "SampleSizeField", "10" }, { "HypergeometricBallsField", "2" },
                   { "HypergeometricMarkedField", "2" }, { "HypergeometricDrawnField", "3" } } };
        QTest::newRow("discrete-uniform: no values") << QStringList { "discrete-uniform", "--count",
            "3" } << "DiscreteUniformButton" << Fields { { { "SampleSizeField", "3" } } };
        QTest::newRow("normal: a point")
            << QStringList { "normal", "0", "1.5", "--count", "3" } << "NormalButton"
            << Fields { { { "SampleSizeField", "3" }, { "NormalMeanField", "0" },
                   { "NormalSigmaField", "1.5" } } };
    }
    void sampleRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, button);
        QFETCH(Fields, fields);

        const CommandLine::Result command = Read(QStringList { "--sample" } + arguments);
        QVERIFY2(command.action == Action::Sample, qPrintable(command.text));
        QStringList refusals;
        {
            Program program;
            BatchRun batch(program);
            QVERIFY(!batch.MakeSample(*command.sample));
            refusals = batch.Refusals();
        }
        script->ClearMessages();
        WindowReport(qPrintable(button), fields, {}, 1);
        QVERIFY(!script->Messages().isEmpty());
        QCOMPARE(refusals, script->Messages());
    }
};

QTEST_MAIN(TestBatchRun)
#include "tst_batch_run.moc"
