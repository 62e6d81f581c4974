// SPDX-License-Identifier: GPL-3.0-or-later
// The weak-law window: the y range and ticks each distribution sets, the description panel,
// the Cauchy case without a centre, the band and the expected value's line, the dialog's refusals.
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/weak_law_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {
using namespace picture;

using Fields = std::vector<std::pair<const char*, QString>>;
} // namespace
// Tests the weak-law window by driving its setup dialog through queued ModalScript handlers, then
// checking the plot's ranges, ticks and lines, the panels and which buttons are enabled.
// Registering Fields as a metatype lets data rows carry lists of field names with the text to type
// into them. The window, its dialog and the random stream are shared by all tests. For that
// reason, init reseeds the stream, types the default fields into the dialog and shows the window,
// and cleanup closes it with Back after checking that no unexpected message box appeared.
Q_DECLARE_METATYPE(Fields)

namespace {

// Valid text for every dialog field; init types these in before each test, so a row that changes a
// field, such as NormalMeanField "10", cannot affect the tests that run after it.
const Fields Defaults { { "EpsilonField", "0,01" }, { "IntervalLengthField", "500" },
    { "BinomialRField", "5" }, { "BinomialPField", "0,1" }, { "UniformAField", "0" },
    { "UniformBField", "1" }, { "ExponentialLambdaField", "1" }, { "NormalMeanField", "0" },
    { "NormalSigmaField", "1" }, { "CauchyHField", "5" } };

// Calls Flush before reading Image, so comparisons made before and after an action both see the
// surface as flushed.
QImage Picture()
{
    Windows.WeakLaw->Surface().Flush();
    return Windows.WeakLaw->Surface().Image();
}

// Checks the radio button first, then types each listed field in order; fields not listed keep
// whatever text they already hold.
void Fill(QWidget* dialog, const char* radio, const Fields& fields)
{
    Child<QRadioButton>(dialog, radio)->setChecked(true);
    for (const auto& [name, text] : fields)
        TypeInto(Child<QLineEdit>(dialog, name), text);
}
} // namespace

class TestWeakLawWindow : public QObject {
    Q_OBJECT
private:
    // Created in initTestCase and deleted in cleanupTestCase; handlers queued with OnModal are
    // consumed as dialogs open.
    ModalScript* script = nullptr;

    // Queues a handler that fills the dialog and presses with no extra fields, then clicks Setup.
    // The PendingActions check proves the dialog actually opened and used the handler. SetUp()
    // with no arguments keeps the fields init typed, which gives binomial r = 5, p = 0,1.
    void SetUp(const char* radio = "BinomialChoice", const Fields& fields = {})
    {
        script->OnModal([=](QWidget* d) {
            Fill(d, radio, fields);
            FillAndPress(d, {});
        });
        QVERIFY(Click(Windows.WeakLaw->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows(777);
        script = new ModalScript;
    }
    void init()
    {
        // Reseeding here, and not only in initTestCase, gives every test the same random stream
        // whatever order the tests run in.
        Random().SetSeed(777);
        Fill(Windows.WeakLawDialog, "BinomialChoice", Defaults);
        Windows.WeakLaw->show();
        script->ClearMessages();
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        Windows.WeakLaw->BackButton->click();
        QVERIFY(!Windows.WeakLaw->isVisible());
    }
    void cleanupTestCase() { delete script; }

    void yRangeAndTicks_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("ySpan");
        QTest::addColumn<double>("expected"); // NaN: left as it was
        QTest::addColumn<QList<double>>("ticks"); // those inside the visible range
        QTest::addColumn<QString>("description");
        // NaN marks a row where setup must leave ExpectedValue as the test preset it, because the
        // Cauchy row has no expected value.
        const double kept = qQNaN();
        // In the rows, expected is r·p = 5·0,1 = 0.5 for the binomial, the midpoint 2.5 of [2; 3]
        // for the uniform, and 1/λ = 0.5 for the exponential. The normal rows span m − 4 to m + 4
        // with σ = 1, so m = 10 gives 6..14.
        QTest::newRow("binomial defaults")
            << "BinomialChoice" << Fields {} << 0.0 << 5.0 << 0.5 << QList<double> { 5, 0.5 }
            << "Binomiális eloszlás (r rend=5; p paraméter=0,1)";
        QTest::newRow("normal 0, 1")
            << "NormalChoice" << Fields { { "NormalMeanField", "0" }, { "NormalSigmaField", "1" } }
            << -4.0 << 8.0 << 0.0 << QList<double> { 4, -4, 0 }
            << "Normális eloszlás (m=0; szigma=1)";
        QTest::newRow("normal 10, 1")
            << "NormalChoice" << Fields { { "NormalMeanField", "10" }, { "NormalSigmaField", "1" } }
            << 6.0 << 8.0 << 10.0 << QList<double> { 10 } << "Normális eloszlás (m=10; szigma=1)";
        QTest::newRow("uniform 2, 3")
            << "UniformChoice" << Fields { { "UniformAField", "2" }, { "UniformBField", "3" } }
            << 2.0 << 1.0 << 2.5 << QList<double> { 2.5 }
            << "Egyenletes eloszlás [2; 3] intervallumon";
        QTest::newRow("exponential 2")
            << "ExponentialChoice" << Fields { { "ExponentialLambdaField", "2" } } << 0.0 << 2.5
            << 0.5 << QList<double> { 2.5, 0.5 } << "Exponenciális eloszlás (lambda=2)";
        QTest::newRow("Cauchy 5") << "CauchyChoice" << Fields { { "CauchyHField", "5" } } << -5.0
                                  << 10.0 << kept << QList<double> { -5, 0, 5 }
                                  << "Standard Cauchy eloszlás";
    }
    void yRangeAndTicks()
    {
        QFETCH(QString, radio);
        QFETCH(Fields, fields);
        QFETCH(double, yMin);
        QFETCH(double, ySpan);
        QFETCH(double, expected);
        QFETCH(QList<double>, ticks);
        QFETCH(QString, description);
        // Presetting 123 lets the test tell whether setup overwrote ExpectedValue or left it
        // alone.
        Windows.WeakLaw->State().ExpectedValue = 123;
        SetUp(qPrintable(radio), fields);
        QCOMPARE(World().YMin, yMin);
        QCOMPARE(World().YSpan, ySpan);
        QCOMPARE(World().XMin, 0.0);
        QCOMPARE(World().XSpan, 500.0);
        QCOMPARE(Windows.WeakLaw->State().ExpectedValue, qIsNaN(expected) ? 123.0 : expected);
        QCOMPARE(Windows.WeakLaw->DistributionPanel->text(), description);
        const QImage image = Picture();
        for (double y : ticks)
            QVERIFY2(YTickAt(image, y), qPrintable(QString::number(y)));
        // At 30% of the span none of the rows asks for a tick, so a tick found there would be a
        // stray one.
        QVERIFY(!YTickAt(image, yMin + ySpan * 0.3)); // no tick where none was asked for
        // The x tick at 500 on the x axis (or, when 0 is not visible, on the bottom edge).
        const int base = MapPixelY(768, World(), yMin <= 0 && 0 <= yMin + ySpan ? 0 : yMin);
        // Column 1321 is where the right end of the x range, x = 500, is drawn; the tick reaches 4
        // pixels above the base row.
        QCOMPARE(At(image, 1321, base - 4), Black);
        // Zoom and the centre line need an expected value, so both buttons are disabled only for
        // Cauchy.
        const bool cauchy = radio == "CauchyChoice";
        QCOMPARE(Windows.WeakLaw->ZoomButton->isEnabled(), !cauchy);
        QCOMPARE(Windows.WeakLaw->CentreLineButton->isEnabled(), !cauchy);
        QVERIFY(Windows.WeakLaw->NextIntervalButton->isEnabled());
        QVERIFY(Windows.WeakLaw->RepeatButton->isEnabled());
    }

    // The Cauchy distribution has no expected value: no band, no line, even after a k run.
    void cauchyHasNoCentre()
    {
        SetUp("CauchyChoice", { { "CauchyHField", "5" }, { "IntervalLengthField", "20" } });
        const QImage before = Picture();
        // Calling Zoom and ShowExpectedLine directly, around the disabled buttons, checks that the
        // window itself refuses them: the picture, the x range and both flags stay as they were.
        Windows.WeakLaw->Zoom();
        Windows.WeakLaw->ShowExpectedLine();
        QCOMPARE(Picture(), before);
        QCOMPARE(World().XMin, 0.0);
        QVERIFY(!Windows.WeakLaw->State().BandMode);
        QVERIFY(!Windows.WeakLaw->State().ExpectedLineShown);
        TypeInto(Windows.WeakLaw->KField, "3");
        QVERIFY(Click(Windows.WeakLaw->RepeatButton));
        QCOMPARE(Windows.WeakLaw->CountPanel->text(), QStringLiteral("Trajektóriák száma: 3"));
        QVERIFY(!Windows.WeakLaw->ZoomButton->isEnabled());
        QVERIFY(!Windows.WeakLaw->CentreLineButton->isEnabled());
        QVERIFY(Windows.WeakLaw->NextIntervalButton->isEnabled());
        // With interval length 20, the next interval starts at x = 20.
        QVERIFY(Click(Windows.WeakLaw->NextIntervalButton));
        QCOMPARE(World().XMin, 20.0);
    }

    // The band around 0,5 after the default setup; the weak law's band lines leave the tick
    // marks whole (they start 5 pixels right of the edge).
    void zoomAfterDefaultSetup()
    {
        SetUp();
        QVERIFY(Click(Windows.WeakLaw->ZoomButton));
        // Zooming moves to the next interval, so XMin becomes 500, and shows c ± 3ε on the y axis:
        // 0,5 ± 0,03 gives 0.47..0.53, a span of 0.06.
        QCOMPARE(World().XMin, 500.0);
        QVERIFY(qAbs(World().YMin - 0.47) < 1e-12);
        QVERIFY(qAbs(World().YSpan - 0.06) < 1e-12);
        QVERIFY(!Windows.WeakLaw->ZoomButton->isEnabled());
        QVERIFY(!Windows.WeakLaw->CentreLineButton->isEnabled());
        const QImage image = Picture();
        const double c = 0.5, e = 0.01;
        for (double y : { c, c + e, c - e }) {
            QVERIFY2(YTickAt(image, y), qPrintable(QString::number(y)));
            // Column 22 stays black on each tick row, so the band lines, counted from column 25,
            // have not painted over the tick marks.
            QCOMPARE(At(image, 22, MapPixelY(768, World(), y)), Black);
        }
        QVERIFY(LinePixels(image, c, Blue, 25) > 1000);
        QVERIFY(LinePixels(image, c + e, Green, 25) > 1000);
        QVERIFY(LinePixels(image, c - e, Green, 25) > 1000);
        QCOMPARE(At(image, 1321, 716), Black); // x tick 1000 on the bottom edge
    }

    // Not a toggle: a second press draws the same line; later intervals draw it again.
    void expectedValueLine()
    {
        SetUp();
        QVERIFY(Click(Windows.WeakLaw->CentreLineButton));
        QVERIFY(Click(Windows.WeakLaw->CentreLineButton));
        QVERIFY(Windows.WeakLaw->State().ExpectedLineShown);
        QImage image = Picture();
        // Exactly two pixel rows from column 25 up to 1321 are blue, so the second press neither
        // adds a line nor erases the first.
        QCOMPARE(LinePixels(image, 0.5, Blue, 25), 2 * (1321 - 25));
        // The next interval clears the plot, yet the line and its 0,5 tick are drawn again because
        // ExpectedLineShown stays set.
        QVERIFY(Click(Windows.WeakLaw->NextIntervalButton));
        image = Picture();
        QVERIFY(LinePixels(image, 0.5, Blue, 25) > 1000);
        QVERIFY(YTickAt(image, 0.5));
    }

    void dialogRefusals_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<Fields>("bad");
        QTest::addColumn<Fields>("good");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("description"); // of the refused attempt
        // The message texts in the order the window reports them; the messages row lists the
        // expected subset in that order.
        const QString E = "Az epszilon pozitív szám!";
        const QString N = "Az intervallum hossza 10 és 1000000 közötti egész!";
        const QString R = "Az r értéke 2 és 10 közötti egész!";
        const QString P = "A p értéke 1-nél kisebb pozitív szám!";
        const QString S = "A szigma pozitív szám!";
        const QString M = "Az m tetszőleges szám!";
        // Valid values that the second handler types back in so the setup can finish.
        const Fields binomial { { "BinomialRField", "5" }, { "BinomialPField", "0,1" } };
        const Fields normal { { "NormalMeanField", "0" }, { "NormalSigmaField", "1" } };
        QTest::newRow("n 1000001")
            << "BinomialChoice" << Fields { { "IntervalLengthField", "1000001" } } << binomial
            << QStringList { N } << "Binomiális eloszlás (r rend=5; p paraméter=0,1)";
        QTest::newRow("n 10,5") << "BinomialChoice" << Fields { { "IntervalLengthField", "10,5" } }
                                << binomial << QStringList { N }
                                << "Binomiális eloszlás (r rend=5; p paraméter=0,1)";
        QTest::newRow("epsilon 0")
            << "BinomialChoice" << Fields { { "EpsilonField", "0" } } << binomial
            << QStringList { E } << "Binomiális eloszlás (r rend=5; p paraméter=0,1)";
        QTest::newRow("r 1") << "BinomialChoice" << Fields { { "BinomialRField", "1" } } << binomial
                             << QStringList { R }
                             << "Binomiális eloszlás (r rend=1; p paraméter=0,1)";
        QTest::newRow("r 11") << "BinomialChoice" << Fields { { "BinomialRField", "11" } }
                              << binomial << QStringList { R }
                              << "Binomiális eloszlás (r rend=11; p paraméter=0,1)";
        // Both errors are reported, p before r, so one press can raise several message boxes.
        QTest::newRow("p 1 and r 11")
            << "BinomialChoice" << Fields { { "BinomialPField", "1" }, { "BinomialRField", "11" } }
            << binomial << QStringList { P, R } << "Binomiális eloszlás (r rend=11; p paraméter=1)";
        QTest::newRow("a 1, b 1") << "UniformChoice"
                                  << Fields { { "UniformAField", "1" }, { "UniformBField", "1" } }
                                  << Fields { { "UniformAField", "0" }, { "UniformBField", "1" } }
                                  << QStringList { "Az a értéke kisebb mint b!" }
                                  << "Egyenletes eloszlás [1; 1] intervallumon";
        QTest::newRow("lambda 0") << "ExponentialChoice"
                                  << Fields { { "ExponentialLambdaField", "0" } }
                                  << Fields { { "ExponentialLambdaField", "1" } }
                                  << QStringList { "A lambda pozitív szám!" }
                                  << "Exponenciális eloszlás (lambda=0)";
        QTest::newRow("szigma 0") << "NormalChoice" << Fields { { "NormalSigmaField", "0" } }
                                  << normal << QStringList { S }
                                  << "Normális eloszlás (m=0; szigma=0)";
        QTest::newRow("m a letter")
            << "NormalChoice" << Fields { { "NormalMeanField", "x" } } << normal
            << QStringList { M } << "Normális eloszlás (m=x; szigma=1)";
        QTest::newRow("h 0") << "CauchyChoice" << Fields { { "CauchyHField", "0" } }
                             << Fields { { "CauchyHField", "5" } }
                             << QStringList { "A h értéke pozitív szám!" }
                             << "Standard Cauchy eloszlás";
        // The description is built from the refused values as typed, including m = x and σ = 0,
        // not from the last valid values.
        QTest::newRow("four at once")
            << "NormalChoice"
            << Fields { { "EpsilonField", "0" }, { "IntervalLengthField", "5" },
                   { "NormalSigmaField", "0" }, { "NormalMeanField", "x" } }
            << Fields { { "EpsilonField", "0,01" }, { "IntervalLengthField", "10" },
                   { "NormalSigmaField", "1" }, { "NormalMeanField", "0" } }
            << QStringList { E, N, S, M } << "Normális eloszlás (m=x; szigma=0)";
    }
    void dialogRefusals()
    {
        QFETCH(QString, radio);
        QFETCH(Fields, bad);
        QFETCH(Fields, good);
        QFETCH(QStringList, messages);
        QFETCH(QString, description);
        QString refusedText;
        bool stayedOpen = false;
        // The first handler types the bad values. It records the description and whether the
        // dialog stayed open right after the refused press, before any valid values are typed.
        script->OnModal([&](QWidget* d) {
            Fill(d, qPrintable(radio), bad);
            // Pressed from the dialog's own loop, so the script can close the message boxes.
            QTimer::singleShot(0, d, [d, &refusedText, &stayedOpen] {
                FillAndPress(d, {});
                refusedText = Windows.WeakLawDialog->LastDescription();
                stayedOpen = d->isVisible();
            });
        });
        // The second handler types the valid values plus ε = 0,01 and interval length 10. The
        // final XSpan of 10 shows that these values, and not the refused ones, set up the window.
        script->OnModal([&](QWidget* d) {
            Fill(d, qPrintable(radio), good);
            FillAndPress(d, { { "EpsilonField", "0,01" }, { "IntervalLengthField", "10" } });
        });
        QVERIFY(Click(Windows.WeakLaw->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(script->Messages(), messages);
        QVERIFY(stayedOpen);
        QCOMPARE(refusedText, description);
        // The dialog is closed once the valid press succeeds.
        QVERIFY(!Windows.WeakLawDialog->isVisible());
        QCOMPARE(World().XSpan, 10.0);
    }
};

QTEST_MAIN(TestWeakLawWindow)
#include "tst_weak_law_window.moc"
