// SPDX-License-Identifier: GPL-3.0-or-later
// The Monte Carlo window as a lecturer uses it: the default setup, the refusals at setup and in
// the dialog, batches that add up, the k field, a long batch that stops on Escape with its
// labels consistent, "Másik törvény", and "Kilépés" pressed during a batch.
#include "common/plot_frame.h"
#include "common/random.h"
#include "frame/platform.h"
#include "laws/monte_carlo_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace {
using namespace picture;
// Seed for EnsureProgramWindows. batchesAddUp also gives it to Random() so that its two 1000-point
// batches draw from a known point of the shared stream.
constexpr uint32_t Seed = 99;
// These are the refusal texts the window is expected to show. setups() and kField() compare
// script->Messages() with exactly one of them, so a change of wording in the window has to be made
// here too.
const QString Domain = "Az intervallumban vannak értelmezési tartományon kívüli pontok!";
const QString TooLarge = "Az intervallumban a függvény vagy az integrál értéke túl nagy!";
const QString Short = "Az intervallum túl rövid!";
const QString Far = "Az intervallum a hosszához képest túl messze van a 0-tól!";
const QString Order = "Az alsó végpont kisebb mint a felső!";
const QString KMessage = "A k értéke pozitív egész!";

QImage Picture()
{
    // Grabs the Monte Carlo window's drawing surface as an image, for the pixel checks made with
    // At, AllWhite and CountColour.
    return Of(Windows.MonteCarlo->Surface());
}
} // namespace

class TestMonteCarloWindow : public QObject {
    Q_OBJECT
private:
    // Created in initTestCase and deleted in cleanupTestCase. Its Messages() gives the texts shown
    // since the last ClearMessages, and cleanup() requires its Unexpected() to be empty.
    ModalScript* script = nullptr;

    // "Beállítás" with the function's radio button and the interval.
    void SetUp(const char* radio, const QString& a, const QString& b)
    {
        // The action is queued before the click because the setup dialog is modal and Click
        // returns only after it has closed. A PendingActions() of 0 afterwards shows that the
        // dialog really opened and used the action.
        script->OnModal([radio, a, b](QWidget* d) {
            Child<QRadioButton>(d, radio)->setChecked(true);
            FillAndPress(d, { { "LowerEndField", a }, { "UpperEndField", b } });
        });
        QVERIFY(Click(Windows.MonteCarlo->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
    }
    void Batch(const QString& k)
    {
        // Click returns once the batch handler has returned, so callers read State() and the
        // labels directly afterwards.
        TypeInto(Windows.MonteCarlo->KField, k);
        QVERIFY(Click(Windows.MonteCarlo->RepeatButton));
    }

private slots:
    void initTestCase()
    {
        // The windows are built once and shared by every test, which is why cleanup() has to leave
        // this one hidden and reset.
        EnsureProgramWindows(Seed);
        script = new ModalScript;
    }
    void init()
    {
        // The message log is cleared per test, so Messages() holds only what the current test
        // caused.
        Windows.MonteCarlo->show();
        script->ClearMessages();
    }
    void cleanup()
    {
        // Every test ends through the back button. A dialog left unanswered or an unscripted
        // message fails here before the reset is checked.
        QVERIFY(script->Unexpected().isEmpty());
        QVERIFY(Click(Windows.MonteCarlo->BackButton));
        QVERIFY(!Windows.MonteCarlo->isVisible());
        // "Másik törvény" blanked the labels and put k back to 1.
        for (QLabel* l : { Windows.MonteCarlo->PointCountLabel, Windows.MonteCarlo->EstimateLabel,
                 Windows.MonteCarlo->ErrorLabel, Windows.MonteCarlo->FunctionPanel })
            QCOMPARE(l->text(), QStringLiteral(" "));
        QCOMPARE(Windows.MonteCarlo->KField->text(), QStringLiteral("1"));
    }
    void cleanupTestCase() { delete script; }

    void setups_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message"); // empty: drawn
        QTest::addColumn<QString>("caption");
        // The two setups that draw. The caption is the text FunctionPanel must show afterwards.
        QTest::newRow("exp on [0; 1]") << "ExpChoice"
                                       << "0"
                                       << "1"
                                       << ""
                                       << "f(x) = exp(x)";
        QTest::newRow("1/x on [-2; -1]") << "ReciprocalChoice"
                                         << "-2"
                                         << "-1"
                                         << ""
                                         << "f(x) = 1/x";
        // ln and 1/x are undefined at 0, so these intervals are refused with the domain message.
        QTest::newRow("ln on [0; 1]") << "LnChoice"
                                      << "0"
                                      << "1" << Domain << "";
        QTest::newRow("1/x on [0; 1]") << "ReciprocalChoice"
                                       << "0"
                                       << "1" << Domain << "";
        // 0 < a < (b - a) / (W - 65): the first scanned column maps to 0.
        QTest::newRow("ln, a below one column") << "LnChoice"
                                                << "0,0005"
                                                << "1" << Domain << "";
        // Far from 0 as well, but outside the domain first of all.
        QTest::newRow("ln on [-3000000; -2999999]") << "LnChoice"
                                                    << "-3000000"
                                                    << "-2999999" << Domain << "";
        // exp(800) is beyond the largest double (exp overflows a little above 709), so the value
        // is refused as too large.
        QTest::newRow("exp on [0; 800]") << "ExpChoice"
                                         << "0"
                                         << "800" << TooLarge << "";
        // 5E-324 is the smallest positive subnormal double, so an interval of that length is
        // refused as too short.
        QTest::newRow("exp on [0; 5E-324]") << "ExpChoice"
                                            << "0"
                                            << "5E-324" << Short << "";
        // An interval of length 1 lying 1e9 away from 0 is refused as too far from 0 for its
        // length.
        QTest::newRow("sin on [1000000000; 1000000001]") << "SinChoice"
                                                         << "1000000000"
                                                         << "1000000001" << Far << "";
    }
    void setups()
    {
        QFETCH(QString, radio);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        SetUp(qPrintable(radio), a, b);
        // A refused setup leaves one message, a white surface, the repeat button disabled and a
        // blank caption.
        if (!message.isEmpty()) {
            QCOMPARE(script->Messages(), QStringList { message });
            QVERIFY(AllWhite(Picture()));
            QVERIFY(!Windows.MonteCarlo->RepeatButton->isEnabled());
            QCOMPARE(Windows.MonteCarlo->FunctionPanel->text(), QStringLiteral(" "));
            return;
        }
        QCOMPARE(script->Messages(), QStringList {});
        QVERIFY(Windows.MonteCarlo->RepeatButton->isEnabled());
        QCOMPARE(Windows.MonteCarlo->FunctionPanel->text(), caption);
        // A successful setup puts k back to "1".
        QCOMPARE(Windows.MonteCarlo->KField->text(), QStringLiteral("1"));
        const QImage image = Picture();
        // The blue frame's left edge halfway up, and red graph pixels inside the frame.
        const MonteCarloDemo& d = Windows.MonteCarlo->State();
        // Maps the interval ends and the function's extremes into pixels of a 1366 by 768 surface.
        // The larger FunctionMax maps to the smaller y, so top lies above bottom.
        const int left = MapPixelX(1366, World(), d.LowerEnd),
                  right = MapPixelX(1366, World(), d.UpperEnd);
        const int top = MapPixelY(768, World(), d.FunctionMax),
                  bottom = MapPixelY(768, World(), d.FunctionMin);
        // Halfway between top and bottom, the column at left must be the frame's blue edge.
        QCOMPARE(At(image, left, (top + bottom) / 2), Blue);
        int red = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                red += At(image, x, y) == Red;
        // The frame must hold more red pixels than it is wide, so the graph is drawn across the
        // whole interval.
        QVERIFY(red > right - left);
    }

    // exp on [0; 1] has m = 1, M = e; the batches add up, the labels show the totals.
    void batchesAddUp()
    {
        SetUp("ExpChoice", "0", "1");
        QCOMPARE(Windows.MonteCarlo->State().FunctionMin, 1.0);
        QCOMPARE(Windows.MonteCarlo->State().FunctionMax, M_E);
        // The stream is reseeded after the setup, so the batches draw the same points on every
        // run.
        Random().SetSeed(Seed);
        Batch("1000");
        QCOMPARE(
            Windows.MonteCarlo->PointCountLabel->text(), QStringLiteral("Pontok száma = 1000"));
        // The second batch can only add hits, hence the >= check below.
        const int64_t firstHits = Windows.MonteCarlo->State().HitCount;
        Batch("1000");
        const MonteCarloDemo& d = Windows.MonteCarlo->State();
        // PointCount is cumulative: 1000 + 1000.
        QCOMPARE(d.PointCount, 2000);
        QVERIFY(d.HitCount >= firstHits);
        QCOMPARE(
            Windows.MonteCarlo->PointCountLabel->text(), QStringLiteral("Pontok száma = 2000"));
        // The estimate from all 2000 points, cut to four decimals: e - 1 within a few standard
        // errors (0,02), and the error its difference from e - 1.
        const double q = double(d.HitCount) / 2000 * (M_E - 1) + 1;
        // Truncates rather than rounds. Example: with 1000 hits, q = 0.5 · (e − 1) + 1 =
        // 1.859140…, and trunc(18591.40…) / 10000 gives 1.8591.
        const double estimate = std::trunc(q * 10000) / 10000;
        QCOMPARE(Windows.MonteCarlo->EstimateLabel->text(),
            QStringLiteral("Integrálközelítő érték = ")
                + RealToQString(estimate, Context().language.Numbers()));
        QVERIFY(std::fabs(estimate - (M_E - 1)) < 0.1);
        // The error is 1 + estimate − e, which equals estimate − (e − 1), cut the same way. With
        // the example above, 2.8591 − 2.718281… = 0.140818… gives 0.1408; a negative error is cut
        // toward zero.
        QCOMPARE(Windows.MonteCarlo->ErrorLabel->text(),
            QStringLiteral("Hiba = ")
                + RealToQString(std::trunc((1 + (estimate - M_E)) * 10000) / 10000,
                    Context().language.Numbers()));
        // Every point is a red or blue dot inside the frame, below or above the graph.
        QVERIFY(CountColour(Picture(), Red) > 0 && CountColour(Picture(), Blue) > 0);
        // A new setup starts the counters again.
        SetUp("SquareChoice", "-1", "1");
        // The new setup resets the counters. x² on [-1; 1] has its minimum 0 at x = 0 and its
        // maximum 1 at both ends.
        QCOMPARE(Windows.MonteCarlo->State().PointCount, 0);
        QCOMPARE(Windows.MonteCarlo->PointCountLabel->text(), QStringLiteral(" "));
        QCOMPARE(Windows.MonteCarlo->State().FunctionMin, 0.0);
        QCOMPARE(Windows.MonteCarlo->State().FunctionMax, 1.0);
    }

    void kField_data()
    {
        QTest::addColumn<QString>("k");
        QTest::addColumn<int>("points"); // 0: refused
        // Zero, negative and non-numeric k are refused with KMessage and no point thrown; a
        // leading blank is accepted.
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-3") << "-3" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("blank in front") << " 5" << 5;
    }
    void kField()
    {
        QFETCH(QString, k);
        QFETCH(int, points);
        SetUp("ExpChoice", "0", "1");
        Batch(k);
        // Each row starts with a fresh setup, so PointCount counts this batch alone.
        QCOMPARE(Windows.MonteCarlo->State().PointCount, points);
        QCOMPARE(script->Messages(), points ? QStringList {} : QStringList { KMessage });
        QCOMPARE(Windows.MonteCarlo->PointCountLabel->text(),
            points ? QStringLiteral("Pontok száma = %1").arg(points) : QStringLiteral(" "));
    }

    void dialogRefusals_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Each row must bring exactly one Order message from the dialog.
        QTest::newRow("a = b") << "1"
                               << "1";
        QTest::newRow("a > b") << "2"
                               << "1";
        QTest::newRow("a with a point") << "0.5"
                                        << "1";
        QTest::newRow("b not a number") << "0"
                                        << "x";
    }
    void dialogRefusals()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        bool stayedOpen = false;
        // The plot button is clicked from a zero-delay timer, so the click runs inside the
        // dialog's own loop. By the time click() returns, the refusal has been answered, and the
        // dialog must still be visible.
        script->OnModal([&](QWidget* d) {
            TypeInto(Child<QLineEdit>(d, "LowerEndField"), a);
            TypeInto(Child<QLineEdit>(d, "UpperEndField"), b);
            QTimer::singleShot(0, d, [&stayedOpen, d] {
                Child<QAbstractButton>(d, "PlotButton")->click();
                stayedOpen = d->isVisible();
            });
        });
        // The second action fills a valid interval and presses, so the setup finally ends and
        // Click can return.
        script->OnModal([](QWidget* d) {
            FillAndPress(d, { { "LowerEndField", "0" }, { "UpperEndField", "1" } });
        });
        QVERIFY(Click(Windows.MonteCarlo->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(script->Messages(), QStringList { Order });
        QVERIFY(stayedOpen);
    }

    // A batch too long to wait for: only "Kilépés" can be pressed meanwhile, the picture is shown
    // as it grows, and Escape stops after the point in progress with the labels from the totals.
    void escapeStopsALongBatch()
    {
        // sin on [1; 4] is a valid setup for the long batch.
        SetUp("SinChoice", "1", "4");
        bool disabledDuringRun = false, exitEnabled = false;
        int64_t pointsAtEscape = 0;
        // The timer fires only if the batch processes events while it runs. It records the button
        // states and the point count, then sends Escape.
        QTimer::singleShot(300, [&] {
            disabledDuringRun = !Windows.MonteCarlo->SetupButton->isEnabled()
                && !Windows.MonteCarlo->RepeatButton->isEnabled()
                && !Windows.MonteCarlo->BackButton->isEnabled();
            exitEnabled = Windows.MonteCarlo->ExitButton->isEnabled();
            pointsAtEscape = Windows.MonteCarlo->State().PointCount;
            QTest::keyClick(Windows.MonteCarlo, Qt::Key_Escape);
        });
        // Two billion points cannot finish in the test's time, so only the Escape ends this batch.
        Batch("2000000000");
        const MonteCarloDemo& d = Windows.MonteCarlo->State();
        QVERIFY(disabledDuringRun);
        QVERIFY(exitEnabled);
        QVERIFY(pointsAtEscape > 0);
        // Escape stops after the point in progress, so the count is at least what the timer saw
        // and below the requested k.
        QVERIFY(d.PointCount >= pointsAtEscape && d.PointCount < 2000000000);
        QCOMPARE(Windows.MonteCarlo->PointCountLabel->text(),
            QStringLiteral("Pontok száma = %1").arg(d.PointCount));
        // The labels must match the core's own texts for the totals at the stop.
        QCOMPARE(Windows.MonteCarlo->EstimateLabel->text(),
            d.EstimateText(Context().language.Numbers()));
        QCOMPARE(Windows.MonteCarlo->ErrorLabel->text(), d.ErrorText(Context().language.Numbers()));
        // All four buttons are enabled again once the run has stopped.
        for (QPushButton* b : { Windows.MonteCarlo->SetupButton, Windows.MonteCarlo->RepeatButton,
                 Windows.MonteCarlo->BackButton, Windows.MonteCarlo->ExitButton })
            QVERIFY(b->isEnabled());
        // The next batch goes to its end and adds to the same counts.
        const int64_t stopped = d.PointCount;
        Batch("10");
        // d refers to State(), so it already shows the 10 points added by a batch that ran without
        // a stop.
        QCOMPARE(d.PointCount, stopped + 10);
        QCOMPARE(Windows.MonteCarlo->PointCountLabel->text(),
            QStringLiteral("Pontok száma = %1").arg(stopped + 10));
    }

    // "Kilépés" during a batch: the batch throws every point, then the program ends.
    void exitDuringABatch()
    {
        // The window is reached through the menu, so that Exit runs in the program's real flow
        // under QApplication::exec.
        Windows.MonteCarlo->hide(); // opened from the menu below
        Windows.Menu->show();
        Child<QRadioButton>(Windows.Menu, "MonteCarloChoice")->setChecked(true);
        bool pressedDuringRun = false, menuReturned = false;
        // The zero-delay timer starts this only once exec is running. WithModal is given the menu
        // click and the steps to drive the shown window.
        QTimer::singleShot(0, [&] {
            WithModal(
                Windows.MonteCarlo,
                [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
                [&] {
                    SetUp("ExpChoice", "0", "1");
                    // 100 ms into the 3,000,000-point batch, the press counts only if a run is
                    // still going.
                    QTimer::singleShot(100, [&] {
                        pressedDuringRun = Windows.MonteCarlo->Runs().Running()
                            && Click(Windows.MonteCarlo->ExitButton);
                    });
                    Batch("3000000");
                });
            // This is reached only after WithModal has returned.
            menuReturned = true;
        });
        // exec returns when Exit ends the program, with code 0.
        const int code = QApplication::exec();
        QCOMPARE(code, 0);
        QVERIFY(pressedDuringRun);
        QVERIFY(menuReturned);
        // The count is read after exec has returned, so the batch had ended before the program
        // did.
        QCOMPARE(Windows.MonteCarlo->State().PointCount, 3000000);
        QVERIFY(!Windows.Menu->isVisible());
        // cleanup() clicks the back button and expects the window to be hidden afterwards.
        Windows.MonteCarlo->show(); // for cleanup
    }
};

// QTEST_MAIN creates the QApplication that exitDuringABatch enters with exec.
QTEST_MAIN(TestMonteCarloWindow)
#include "tst_monte_carlo_window.moc"
