// SPDX-License-Identifier: GPL-3.0-or-later
// The decay window as a lecturer uses it: the default run, the step counts, the one-step case,
// the curve, the dialog's refusals in order, a long run that stays visibly alive and stops on
// Escape, and "Kilépés" pressed during a run.
#include "common/plot_frame.h"
#include "common/random.h"
#include "frame/platform.h"
#include "laws/decay_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace {
using namespace picture;
constexpr uint32_t Seed = 777;
const QString P = "A valószínűség 1-nél kisebb pozitív szám!";
const QString N = "A kísérletek száma 10 és 100000 közötti egész!";
const QString TooLong = QString::fromUtf8(DecayTooLongMessage);

QImage Picture()
{
    return Of(Windows.Decay->Surface());
}

// Whether a label's black text stands in the rectangle.
bool TextIn(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100 && At(image, x, y) != Red && At(image, x, y) != Blue)
                return true;
    return false;
}

// Counts the window's paints.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

class TestDecayWindow : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;

    // "Beállítás" with p and N0; the run is over when this returns.
    void Run(const QString& p, const QString& n0)
    {
        script->OnModal([p, n0](QWidget* d) {
            FillAndPress(d, { { "ProbabilityField", p }, { "NucleusCountField", n0 } });
        });
        Random().SetSeed(Seed);
        QVERIFY(Click(Windows.Decay->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows(Seed);
        script = new ModalScript;
    }
    void init()
    {
        Windows.Decay->show();
        script->ClearMessages();
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        QVERIFY(Click(Windows.Decay->BackButton));
        QVERIFY(!Windows.Decay->isVisible());
    }
    void cleanupTestCase() { delete script; }

    void openingDisablesTheCurve()
    {
        QVERIFY(!Windows.Decay->TheoreticalCurveButton->isEnabled());
        for (QPushButton* b :
            { Windows.Decay->SetupButton, Windows.Decay->BackButton, Windows.Decay->ExitButton })
            QVERIFY(b->isEnabled());
        QVERIFY(AllWhite(Picture()));
    }

    void runs_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("n0");
        QTest::addColumn<int>("k"); // the step count the window uses
        QTest::addColumn<double>("xSpan");
        QTest::newRow("defaults") << "0,1667"
                                  << "100" << 25 << 25.0;
        QTest::newRow("p 0,5, N0 10") << "0,5"
                                      << "10" << 3 << 3.0;
        // ln 10 / -ln 0,05 < 1: one step, so the x range has a width.
        QTest::newRow("below one step") << "0,95"
                                        << "10" << 0 << 1.0;
    }
    void runs()
    {
        QFETCH(QString, p);
        QFETCH(QString, n0);
        QFETCH(int, k);
        QFETCH(double, xSpan);
        Run(p, n0);
        const DecayDemo& d = Windows.Decay->State();
        QCOMPARE(d.StepCount, qint64(k));
        QCOMPARE(World().XMin, 0.0);
        QCOMPARE(World().XSpan, xSpan);
        QCOMPARE(World().YMin, 0.0);
        QCOMPARE(World().YSpan, n0.toDouble());
        QVERIFY(d.StepsDone >= 1 && d.StepsDone <= xSpan);
        QVERIFY(d.Survivors == 0 || d.StepsDone == int(xSpan));
        const QImage image = Picture();
        // The squares may cover the tick marks, not their labels: the x tick's below the end of
        // the range on y = 0 (row 713), the y tick's right of x = 0 at N0 (row 65).
        QVERIFY(TextIn(image, QRect(1321, 719, 20, 12)));
        QVERIFY(TextIn(image, QRect(25, 66, 20, 12)));
        // The first square at (0, N0), the last one at the last step done.
        QCOMPARE(At(image, 22, 65), Red);
        QCOMPARE(At(image, MapPixelX(1366, World(), d.StepsDone),
                     MapPixelY(768, World(), d.Survivors) - 3),
            Red);
        for (QPushButton* b : { Windows.Decay->SetupButton, Windows.Decay->TheoreticalCurveButton,
                 Windows.Decay->BackButton, Windows.Decay->ExitButton })
            QVERIFY(b->isEnabled());

        // The curve over the whole range: blue in every column, from (0, N0) on.
        QVERIFY(Click(Windows.Decay->TheoreticalCurveButton));
        const QImage curve = Picture();
        const double pv = p.replace(',', '.').toDouble();
        for (int x = 22; x < 1321; x += 50) {
            const double t = (x - 20) * xSpan / 1301;
            const int row = MapPixelY(768, World(), n0.toDouble() * std::pow(1 - pv, t));
            bool blue = false;
            for (int y = row - 3; y <= row + 3; ++y)
                blue |= y >= 0 && y < 768 && At(curve, x, y) == Blue;
            QVERIFY2(blue, qPrintable(QString("column %1").arg(x)));
        }
    }

    void dialogRefusals_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("n0");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("p 0") << "0"
                             << "100" << QStringList { P };
        QTest::newRow("p 1") << "1"
                             << "100" << QStringList { P };
        QTest::newRow("p with a point") << "0.5"
                                        << "100" << QStringList { P };
        QTest::newRow("p not a number") << "abc"
                                        << "100" << QStringList { P };
        QTest::newRow("N0 9") << "0,5"
                              << "9" << QStringList { N };
        QTest::newRow("N0 100001") << "0,5"
                                   << "100001" << QStringList { N };
        QTest::newRow("N0 10,5") << "0,5"
                                 << "10,5" << QStringList { N };
        QTest::newRow("both") << "1"
                              << "9" << QStringList { P, N };
        QTest::newRow("N0 10 and 100000") << "0,5"
                                          << "10" << QStringList {};
        QTest::newRow("p too small for N0") << "1E-9"
                                            << "100000" << QStringList { TooLong };
        // Few draws, but 2,1 * 10^9 steps, each drawing a square.
        QTest::newRow("too many steps") << "1,1E-9"
                                        << "10" << QStringList { TooLong };
        // Fewer than 10^10 draws, but K = 2,19 * 10^9 steps leaves 32 bits.
        QTest::newRow("K beyond 32 bits") << "1,05E-9"
                                          << "10" << QStringList { TooLong };
        // The run's length is judged only when both fields are good.
        QTest::newRow("p too small, N0 bad") << "1E-9"
                                             << "9" << QStringList { N };
    }
    void dialogRefusals()
    {
        QFETCH(QString, p);
        QFETCH(QString, n0);
        QFETCH(QStringList, messages);
        bool stayedOpen = false;
        script->OnModal([&](QWidget* d) {
            TypeInto(Child<QLineEdit>(d, "ProbabilityField"), p);
            TypeInto(Child<QLineEdit>(d, "NucleusCountField"), n0);
            // Pressed from the dialog's own loop, so the script answers the message boxes.
            QTimer::singleShot(0, d, [&stayedOpen, d] {
                Child<QAbstractButton>(d, "PlotButton")->click();
                stayedOpen = d->isVisible();
            });
        });
        if (!messages.isEmpty())
            script->OnModal([](QWidget* d) {
                // The failing field kept its text.
                FillAndPress(
                    d, { { "ProbabilityField", "0,5" }, { "NucleusCountField", "100000" } });
            });
        QVERIFY(Click(Windows.Decay->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(script->Messages(), messages);
        QCOMPARE(stayedOpen, !messages.isEmpty());
        QCOMPARE(World().YSpan, messages.isEmpty() ? 10.0 : 100000.0);
    }

    // About 10^9 draws: the picture grows on the screen, only "Kilépés" can be pressed, and
    // Escape ends the run after the step in progress.
    void escapeStopsALongRun()
    {
        PaintCounter counter;
        Windows.Decay->installEventFilter(&counter);
        bool disabledDuringRun = false, exitEnabled = false, clickIgnored = false;
        int paintsBeforeEscape = 0;
        int stepsAtEscape = 0;
        QTimer::singleShot(400, [&] {
            disabledDuringRun = !Windows.Decay->SetupButton->isEnabled()
                && !Windows.Decay->TheoreticalCurveButton->isEnabled()
                && !Windows.Decay->BackButton->isEnabled();
            exitEnabled = Windows.Decay->ExitButton->isEnabled();
            clickIgnored = !Click(Windows.Decay->TheoreticalCurveButton);
            paintsBeforeEscape = counter.paints;
            stepsAtEscape = Windows.Decay->State().StepsDone;
            QTest::keyClick(Windows.Decay, Qt::Key_Escape);
        });
        Run("0,0001", "100000");
        Windows.Decay->removeEventFilter(&counter);
        const DecayDemo& d = Windows.Decay->State();
        QVERIFY(disabledDuringRun);
        QVERIFY(exitEnabled);
        QVERIFY(clickIgnored);
        QVERIFY(paintsBeforeEscape > 0); // the live view showed the run before it ended
        QVERIFY(d.StepsDone >= stepsAtEscape && d.StepsDone < d.Steps);
        QVERIFY(d.Survivors > 0);
        // The last step's square is on the picture.
        const QImage image = Picture();
        QCOMPARE(At(image, MapPixelX(1366, World(), d.StepsDone),
                     MapPixelY(768, World(), d.Survivors) - 3),
            Red);
        for (QPushButton* b : { Windows.Decay->SetupButton, Windows.Decay->TheoreticalCurveButton,
                 Windows.Decay->BackButton, Windows.Decay->ExitButton })
            QVERIFY(b->isEnabled());
        QVERIFY(Windows.Decay->isVisible());
        // The next run goes to its end.
        Run("0,5", "10");
        QVERIFY(d.Survivors == 0 || d.StepsDone == d.Steps);
    }

    // "Kilépés" during a run: the run does every remaining step, then the program ends.
    void exitDuringARun()
    {
        Windows.Decay->hide(); // opened from the menu below
        Windows.Menu->show();
        Child<QRadioButton>(Windows.Menu, "DecayChoice")->setChecked(true);
        bool pressedDuringRun = false, menuReturned = false;
        QTimer::singleShot(0, [&] {
            WithModal(
                Windows.Decay,
                [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
                [&] {
                    QTimer::singleShot(100, [&] {
                        pressedDuringRun
                            = Windows.Decay->Runs().Running() && Click(Windows.Decay->ExitButton);
                    });
                    Run("0,001", "100000");
                });
            menuReturned = true;
        });
        const int code = QApplication::exec();
        QCOMPARE(code, 0);
        QVERIFY(pressedDuringRun);
        QVERIFY(menuReturned);
        const DecayDemo& d = Windows.Decay->State();
        QVERIFY(d.Survivors == 0 || d.StepsDone == d.Steps);
        QVERIFY(!Windows.Menu->isVisible());
        Windows.Decay->show(); // for cleanup
    }
};

QTEST_MAIN(TestDecayWindow)
#include "tst_decay_window.moc"
