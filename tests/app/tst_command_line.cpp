// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read in one go: a run with its seed and language, the help and the version
// in the chosen language, and every refusal with its message, hint and exit code 2. Then the
// built program itself: it answers on a terminal with no display.
#include "app/command_line.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(Language)

namespace {
// The program's name first, as QCoreApplication::arguments() gives it.
CommandLine::Result Read(const QStringList& arguments, Language fallback)
{
    CommandLine reader;
    return reader.Read(QStringList { QStringLiteral("mirtova") } + arguments, fallback);
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // What main sets before reading the line.
        QCoreApplication::setApplicationName(QStringLiteral("Mirtova"));
        QCoreApplication::setApplicationVersion(QStringLiteral(MIRTOVA_VERSION));
    }

    void run_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("fallback");
        QTest::addColumn<Language>("language");
        QTest::addColumn<qint64>("seed"); // -1: none given
        QTest::addColumn<bool>("quitWhenShown");

        const Language hu = Language::Hungarian, en = Language::English;
        QTest::newRow("nothing") << QStringList {} << hu << hu << qint64(-1) << false;
        QTest::newRow("stored English, nothing")
            << QStringList {} << en << en << qint64(-1) << false;
        QTest::newRow("--seed 12345")
            << QStringList { "--seed", "12345" } << hu << hu << qint64(12345) << false;
        QTest::newRow("zero") << QStringList { "--seed", "0" } << hu << hu << qint64(0) << false;
        QTest::newRow("largest, with =")
            << QStringList { "--seed=4294967295" } << hu << hu << qint64(4294967295) << false;
        QTest::newRow("one dash") << QStringList { "-seed", "7" } << hu << hu << qint64(7) << false;
        QTest::newRow("--lang en")
            << QStringList { "--lang", "en" } << hu << en << qint64(-1) << false;
        QTest::newRow("-lang=en and a seed")
            << QStringList { "-lang=en", "--seed", "3" } << hu << en << qint64(3) << false;
        QTest::newRow("--lang hu over a stored English")
            << QStringList { "--lang", "hu" } << en << hu << qint64(-1) << false;
        // Qt's own options are left to QApplication: neither refused, nor read as ours
        // ("-reverse" is not "-r -e -v ...", which would print the version).
        QTest::newRow("-platform offscreen") << QStringList { "-platform", "offscreen", "--seed",
            "5" } << hu << hu << qint64(5) << false;
        QTest::newRow("-reverse") << QStringList { "-reverse" } << hu << hu << qint64(-1) << false;
        QTest::newRow("-style=fusion, --style fusion") << QStringList { "-style=fusion", "--style",
            "fusion" } << hu << hu << qint64(-1) << false;
        QTest::newRow("-display, -geometry, -name")
            << QStringList { "-display", ":0", "-geometry", "800x600", "-name", "x", "-seed", "9" }
            << hu << hu << qint64(9) << false;
        QTest::newRow("-qmljsdebugger=port:1234")
            << QStringList { "-qmljsdebugger=port:1234" } << hu << hu << qint64(-1) << false;
        // The start-up benchmark's line.
        QTest::newRow("--quit-when-shown")
            << QStringList { "--lang", "hu", "--seed", "12345", "--quit-when-shown" } << hu << hu
            << qint64(12345) << true;
    }
    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Language, fallback);
        QFETCH(Language, language);
        QFETCH(qint64, seed);
        QFETCH(bool, quitWhenShown);
        const CommandLine::Result r = Read(arguments, fallback);
        QVERIFY2(r.action == Action::Run, qPrintable(r.text));
        QCOMPARE(r.quitWhenShown, quitWhenShown);
        QCOMPARE(r.language, language);
        QCOMPARE(r.seed.has_value(), seed >= 0);
        if (seed >= 0)
            QCOMPARE(qint64(*r.seed), seed);
        QVERIFY(r.text.isEmpty());
        QCOMPARE(r.exitCode, 0);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("fallback");
        QTest::addColumn<QString>("message"); // between "mirtova: " and the hint

        const Language hu = Language::Hungarian, en = Language::English;
        const QString range = "\nA mag 0 és 4294967295 közötti egész szám (csak számjegyek).";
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
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.arguments << row.fallback << row.message;
    }
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Language, fallback);
        QFETCH(QString, message);
        const CommandLine::Result r = Read(arguments, fallback);
        QVERIFY(r.action == Action::Error);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.seed);
        const QString hint = r.language == Language::English
            ? QStringLiteral("The list of options: mirtova --help\n")
            : QStringLiteral("A kapcsolók listája: mirtova --help\n");
        QCOMPARE(r.text, "mirtova: " + message + '\n' + hint);
    }

    // The help comes whole in one language: Qt's words too, and none of Qt's own options nor
    // the benchmark's.
    void help_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("fallback");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        const Language hu = Language::Hungarian, en = Language::English;
        // Qt names the program as it was started: here, the test.
        const QString name = QCoreApplication::arguments().constFirst();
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
            "F6 – egy lépés; F7 – lassabb; F8 – gyorsabb;" };
        const QStringList english { "Usage: " + name + " [options]",
            "Mirtova: the classical laws of probability shown by live simulation",
            "Options:", "-h, --help Prints this help and exits.",
            "-v, --version Prints the program's version and exits.",
            "--seed <N> Starts the random numbers from the seed N instead of the clock",
            "--lang <hu|en> The program's language: Hungarian (hu) or English (en)",
            "F1 or the \"Description\" button opens the description.",
            "F6 – one step; F7 – slower; F8 – faster;" };
        const QStringList hiddenOptions { "platform", "reverse", "style", "display",
            "quit-when-shown" };
        const QStringList englishWords
            = QStringList { "Usage", "Options", "Displays", "help on", "Prints" } + hiddenOptions;
        const QStringList hungarianWords
            = QStringList { "Használat", "Kapcsolók", "Kiírja", "kapcsolók", "magyar", "Leírás" }
            + hiddenOptions;

        QTest::newRow("--help") << QStringList { "--help" } << hu << hungarian << englishWords;
        QTest::newRow("-h") << QStringList { "-h" } << hu << hungarian << englishWords;
        QTest::newRow("help wins over a wrong option") << QStringList { "--nincs", "--seed", "x",
            "--help" } << hu << hungarian << englishWords;
        QTest::newRow("--lang en --help")
            << QStringList { "--lang", "en", "--help" } << hu << english << hungarianWords;
        QTest::newRow("stored English")
            << QStringList { "-help" } << en << english << hungarianWords;
        QTest::newRow("--lang hu over a stored English")
            << QStringList { "--help", "--lang=hu" } << en << hungarian << englishWords;
        QTest::newRow("bad language: the stored one")
            << QStringList { "--lang", "xx", "--help" } << en << english << hungarianWords;
    }
    void help()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Language, fallback);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const CommandLine::Result r = Read(arguments, fallback);
        QVERIFY(r.action == Action::Help);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.text.startsWith(present[0] + '\n'));
        // Qt wraps the descriptions at its own width; the words and their order are ours.
        const QString text = r.text.simplified();
        for (const QString& line : present)
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + r.text));
        for (const QString& word : absent)
            QVERIFY2(!r.text.contains(word), qPrintable(word + "\n---\n" + r.text));
    }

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
        QCOMPARE(r.text, QStringLiteral("Mirtova " MIRTOVA_VERSION "\n"));
    }

    // The built program reads its line before it needs a display: help and refusals answer on
    // a terminal without one. The stored language choice counts when --lang names none.
    void program_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stored"); // the stored language choice; empty: none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString program = QStringLiteral(MIRTOVA_PROGRAM);
        QTest::newRow("--help") << QStringList { "--help" } << QString() << 0
                                << "Használat: " + program + " [kapcsolók]\n"
                                << QString();
        QTest::newRow("--version") << QStringList { "--version" } << QString() << 0
                                   << QStringLiteral("Mirtova " MIRTOVA_VERSION "\n") << QString();
        QTest::newRow("stored English")
            << QStringList { "--help" } << "en" << 0 << "Usage: " + program + " [options]\n"
            << QString();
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
        if (!stored.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Mirtova")));
            QFile file(config.filePath(QStringLiteral("Mirtova/Mirtova.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nlanguage=" + stored.toLatin1() + '\n');
        }
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // Private, as Qt wants it, so a shown window warns of nothing.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(MIRTOVA_PROGRAM), arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString standardOut = QString::fromUtf8(process.readAllStandardOutput());
        const QString standardErr = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), code);
        if (out.isEmpty())
            QCOMPARE(standardOut, QString());
        else
            QVERIFY2(standardOut.startsWith(out), qPrintable(standardOut));
        QCOMPARE(standardErr, err);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
