// SPDX-License-Identifier: GPL-3.0-or-later
// `mirtova --help` and `mirtova --version` answer in Hungarian on a terminal, with no display
// and no window; a wrong option or a bad seed is refused with a Hungarian hint instead of
// starting, and a good seed starts the program.
#include <QProcess>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

    struct Result {
        int code;
        QString out, err;
    };

    // Runs the built program as from a terminal without a display.
    static Result Run(const QStringList& arguments)
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MIRTOVA_PROGRAM), arguments);
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            return { -1, {}, QStringLiteral("did not end") };
        }
        return { program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError()) };
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("out"); // each must be in standard output
        QTest::addColumn<QString>("err"); // must be in standard error; empty: nothing there

        const QStringList help { "Használat: mirtova [kapcsolók]", "Kapcsolók:", "-h, --help",
            "Kiírja ezt a súgót, és kilép.", "-v, --version",
            "Kiírja a program változatát, és kilép.", "valószínűségszámítás", "--seed N",
            "magból indítja", "0 és 4294967295 közötti egész szám" };
        QTest::newRow("--help") << QStringList { "--help" } << 0 << help << QString();
        QTest::newRow("-h") << QStringList { "-h" } << 0 << help << QString();
        const QStringList version { QStringLiteral("Mirtova " MIRTOVA_VERSION "\n") };
        QTest::newRow("--version") << QStringList { "--version" } << 0 << version << QString();
        QTest::newRow("-v") << QStringList { "-v" } << 0 << version << QString();
        QTest::newRow("help wins over a wrong option")
            << QStringList { "--nincs", "--help" } << 0 << help << QString();
        // Without a display the program would stop at the window system; a wrong option is
        // refused before that.
        QTest::newRow("unknown option")
            << QStringList { "--nincs" } << 2 << QStringList {}
            << "mirtova: ismeretlen kapcsoló vagy fölösleges argumentum: --nincs";
        QTest::newRow("stray argument")
            << QStringList { "valami.txt" } << 2 << QStringList {}
            << "mirtova: ismeretlen kapcsoló vagy fölösleges argumentum: valami.txt";
        // A seed that does not read stops the program before any window.
        const QString range = "\nA mag 0 és 4294967295 közötti egész szám (csak számjegyek).";
        const struct {
            const char* name;
            QStringList arguments;
            QString err;
        } seeds[] = {
            { "letters", { "--seed", "abc" }, "mirtova: érvénytelen véletlen mag: „abc”." + range },
            { "negative", { "--seed", "-1" }, "mirtova: érvénytelen véletlen mag: „-1”." + range },
            { "decimal comma", { "--seed", "1,5" },
                "mirtova: érvénytelen véletlen mag: „1,5”." + range },
            { "beyond 32 bits", { "--seed", "4294967296" },
                "mirtova: érvénytelen véletlen mag: „4294967296”." + range },
            { "empty", { "--seed=" }, "mirtova: érvénytelen véletlen mag: „”." + range },
            { "one dash", { "-seed", "x" }, "mirtova: érvénytelen véletlen mag: „x”." + range },
            { "no value", { "--seed" }, "mirtova: a --seed kapcsoló után meg kell adni a magot." },
            { "twice", { "--seed", "1", "--seed", "2" },
                "mirtova: a --seed kapcsoló csak egyszer adható meg." },
        };
        for (const auto& row : seeds)
            QTest::newRow(row.name) << row.arguments << 2 << QStringList {} << row.err;
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QStringList, out);
        QFETCH(QString, err);
        // A wrong option is read once the application exists; Qt's own -platform option is
        // taken by it and must not count as wrong.
        const QStringList platform { QStringLiteral("-platform"), QStringLiteral("offscreen") };
        const Result r = Run(code != 0 ? platform + arguments : arguments);
        QCOMPARE(r.code, code);
        for (const QString& line : out)
            QVERIFY2(r.out.contains(line), qPrintable(r.out));
        if (err.isEmpty()) {
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        } else {
            QVERIFY2(r.err.contains(err), qPrintable(r.err));
            QVERIFY(r.err.contains(QStringLiteral("A kapcsolók listája: mirtova --help")));
            QVERIFY(r.out.isEmpty());
        }
    }

    // A good seed starts the program: it is still running a good while later, with nothing
    // said on the terminal.
    void goodSeedStarts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("12345") << QStringList { "--seed", "12345" };
        QTest::newRow("zero") << QStringList { "--seed", "0" };
        QTest::newRow("largest, with =") << QStringList { "--seed=4294967295" };
        QTest::newRow("one dash") << QStringList { "-seed", "7" };
    }
    void goodSeedStarts()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MIRTOVA_PROGRAM), arguments);
        QVERIFY(program.waitForStarted(20000));
        const bool ended = program.waitForFinished(2000);
        program.kill();
        program.waitForFinished();
        QVERIFY2(!ended, program.readAllStandardError().constData());
        QVERIFY(!program.readAllStandardError().contains("mirtova:"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
