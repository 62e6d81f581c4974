// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: the opening state, each distribution's setup with its caption and true
// curve, batches and the sample-size panel, the k refusals, a batch stopped by Escape or by
// "Kilépés", and the dialog's choice kept between openings.
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/statistics_window.h"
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

QImage Picture()
{
    return Of(Windows.Statistics->Surface());
}

// Every column's red dot stands where its count puts it, and no other red pixel is left: the
// picture tells the counts the window holds for a sample of `n`.
bool RedCurveMatchesCounts(const QImage& image, int64_t n)
{
    const StatisticsDemo& d = Windows.Statistics->State();
    const auto row = [&](int i) {
        return MapPixelY(image.height(), World(), double(d.BelowCount(i)) / double(n));
    };
    const int yAxis = MapPixelX(image.width(), World(), 0);
    for (int i = d.FirstColumn(); i <= d.LastColumn(); ++i)
        if (i != yAxis - 1 && At(image, i, row(i)) != Red) // the y axis covers that column
            return false;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            if (At(image, x, y) != Red)
                continue;
            bool belongs = false;
            for (int i : { x, x - 1 })
                if (i >= d.FirstColumn() && i <= d.LastColumn())
                    belongs = belongs || y == row(i) || y == row(i) - 1;
            if (!belongs)
                return false;
        }
    return true;
}
} // namespace

class TestStatisticsWindow : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;

    // "Beállítás" with the dialog's radio button `radio` (null: the choice left as it is).
    void SetUp(const char* radio)
    {
        script->OnModal([=](QWidget* d) {
            if (radio)
                Child<QRadioButton>(d, radio)->setChecked(true);
            FillAndPress(d, {});
        });
        QVERIFY(Click(Windows.Statistics->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
    }
    void Batch(const QString& k)
    {
        TypeInto(Windows.Statistics->KField, k);
        QVERIFY(Click(Windows.Statistics->RepeatButton));
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows(4242);
        script = new ModalScript;
    }
    void init()
    {
        Random().SetSeed(4242);
        Windows.Statistics->show();
        script->ClearMessages();
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        Windows.Statistics->BackButton->click();
        QVERIFY(!Windows.Statistics->isVisible());
    }
    void cleanupTestCase() { delete script; }

    void opensBlank()
    {
        QCOMPARE(Windows.Statistics->SampleSizePanel->text(), QStringLiteral(" "));
        QCOMPARE(Windows.Statistics->DistributionPanel->text(), QStringLiteral(" "));
        QCOMPARE(Windows.Statistics->KField->text(), QStringLiteral("1"));
        QVERIFY(!Windows.Statistics->RepeatButton->isEnabled());
        QVERIFY(AllWhite(Picture()));
        QCOMPARE(Child<QRadioButton>(Windows.StatisticsDialog, "BinomialChoice")->text(),
            QStringLiteral("Binomiális eloszlás (n = 5, p = 0,4)"));
    }

    // The range, the caption in the distribution panel and the blue curve on flat stretches
    // (and at the Cauchy curve's two ends).
    void setupDrawsTrueCurve_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xSpan");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<QPointF>>("blue");
        QTest::newRow("binomial") << "BinomialChoice" << -0.5 << 6.0
                                  << "Binomiális eloszlás (n = 5, p = 0,4)"
                                  << QList<QPointF> { { 0.5, 0.07776 }, { 2.5, 0.68256 },
                                         { 4.5, 0.98976 } };
        QTest::newRow("uniform") << "UniformChoice" << -0.5 << 2.0
                                 << "Egyenletes eloszlás [0;1] intervallumon"
                                 << QList<QPointF> { { -0.25, 0 }, { 1.25, 1 } };
        QTest::newRow("exponential")
            << "ExponentialChoice" << -0.5 << 4.5 << "Exponenciális eloszlás (lambda = 1)"
            << QList<QPointF> { { -0.25, 0 } };
        QTest::newRow("Cauchy") << "CauchyChoice" << -4.0 << 8.0 << "Standard Cauchy-eloszlás"
                                << QList<QPointF> { { -4, 0.077979 }, { 4, 0.922021 } };
    }
    void setupDrawsTrueCurve()
    {
        QFETCH(QString, radio);
        QFETCH(double, xMin);
        QFETCH(double, xSpan);
        QFETCH(QString, caption);
        QFETCH(QList<QPointF>, blue);
        SetUp(qPrintable(radio));
        QCOMPARE(World().XMin, xMin);
        QCOMPARE(World().XSpan, xSpan);
        QCOMPARE(World().YMin, 0.0);
        QCOMPARE(World().YSpan, 1.0);
        QCOMPARE(Windows.Statistics->DistributionPanel->text(), caption);
        QVERIFY(Windows.Statistics->RepeatButton->isEnabled());
        QCOMPARE(Windows.Statistics->State().SampleSize, int64_t(0));
        const QImage image = Picture();
        for (const QPointF& p : blue) {
            const int x = std::min(MapPixelX(1366, World(), p.x()), 1321);
            QCOMPARE(At(image, x, MapPixelY(768, World(), p.y())), Blue);
        }
        // The y tick at 1 stands on the y axis (x = 0), not on the left edge.
        const int x0 = MapPixelX(1366, World(), 0), top = MapPixelY(768, World(), 1);
        QCOMPARE(At(image, x0 - 4, top), Black);
        QCOMPARE(At(image, x0 + 4, top - 1), Black);
    }

    // Batches grow the sample; the panel tells its size; a second setup empties the sample but
    // leaves the panel until the next batch.
    void batchesAndPanel()
    {
        SetUp("UniformChoice");
        Batch("1");
        QCOMPARE(
            Windows.Statistics->SampleSizePanel->text(), QStringLiteral("Mintaelemek száma = 1"));
        QVERIFY(RedCurveMatchesCounts(Picture(), 1));
        Batch("500");
        QCOMPARE(
            Windows.Statistics->SampleSizePanel->text(), QStringLiteral("Mintaelemek száma = 501"));
        QCOMPARE(Windows.Statistics->State().BelowCount(Windows.Statistics->State().LastColumn()),
            int64_t(501));
        QVERIFY(RedCurveMatchesCounts(Picture(), 501));
        SetUp(nullptr);
        QCOMPARE(
            Windows.Statistics->SampleSizePanel->text(), QStringLiteral("Mintaelemek száma = 501"));
        QCOMPARE(Windows.Statistics->DistributionPanel->text(),
            QStringLiteral("Egyenletes eloszlás [0;1] intervallumon"));
        QCOMPARE(Windows.Statistics->State().SampleSize, int64_t(0));
        QCOMPARE(CountColour(Picture(), Red), 0);
        Batch("2");
        QCOMPARE(
            Windows.Statistics->SampleSizePanel->text(), QStringLiteral("Mintaelemek száma = 2"));
    }

    // A refused k changes nothing: no element drawn from the stream, counts, panel and picture
    // as they were.
    void kRefused_data()
    {
        QTest::addColumn<QString>("k");
        for (const char* k : { "0", "-3", "abc", "1 ", "2,5", "" })
            QTest::newRow(*k ? k : "empty") << QString::fromUtf8(k);
    }
    void kRefused()
    {
        QFETCH(QString, k);
        SetUp("ExponentialChoice");
        Batch("20");
        const QImage before = Picture();
        const QString panel = Windows.Statistics->SampleSizePanel->text();
        const int64_t last
            = Windows.Statistics->State().BelowCount(Windows.Statistics->State().LastColumn());
        Random().SetSeed(99);
        Batch(k);
        QCOMPARE(script->Messages(), QStringList { QStringLiteral("A k értéke pozitív egész!") });
        const uint32_t next = Random().Word();
        Random().SetSeed(99);
        QCOMPARE(next, Random().Word());
        QCOMPARE(Windows.Statistics->State().SampleSize, int64_t(20));
        QCOMPARE(
            Windows.Statistics->State().BelowCount(Windows.Statistics->State().LastColumn()), last);
        QCOMPARE(Windows.Statistics->SampleSizePanel->text(), panel);
        QCOMPARE(Picture(), before);
    }

    // Escape during a batch of 2^31 - 1 elements stops it after the current one; the panel, the
    // counts and the red curve agree on the elements taken, and the buttons are back.
    void escapeStopsBatch()
    {
        SetUp("CauchyChoice");
        Batch("10");
        bool disabledDuringRun = false;
        QTimer::singleShot(150, [&] {
            disabledDuringRun = !Windows.Statistics->SetupButton->isEnabled()
                && !Windows.Statistics->RepeatButton->isEnabled()
                && !Windows.Statistics->BackButton->isEnabled()
                && Windows.Statistics->ExitButton->isEnabled();
            QTest::keyClick(Windows.Statistics, Qt::Key_Escape);
        });
        Batch("2147483647");
        QVERIFY(disabledDuringRun);
        const int64_t n = Windows.Statistics->State().SampleSize;
        QVERIFY(n > 10 && n < 2147483647);
        QCOMPARE(Windows.Statistics->SampleSizePanel->text(),
            QStringLiteral("Mintaelemek száma = ") + QString::number(n));
        QVERIFY(
            Windows.Statistics->State().BelowCount(Windows.Statistics->State().LastColumn()) <= n);
        QVERIFY(RedCurveMatchesCounts(Picture(), n));
        QVERIFY(Windows.Statistics->SetupButton->isEnabled());
        QVERIFY(Windows.Statistics->RepeatButton->isEnabled());
        QVERIFY(Windows.Statistics->BackButton->isEnabled());
        Batch("1"); // the next batch runs to its end
        QCOMPARE(Windows.Statistics->State().SampleSize, n + 1);
    }

    // The dialog keeps its choice from one opening to the next.
    void dialogKeepsChoice()
    {
        SetUp("CauchyChoice");
        SetUp(nullptr);
        QCOMPARE(Windows.Statistics->DistributionPanel->text(),
            QStringLiteral("Standard Cauchy-eloszlás"));
        QCOMPARE(World().XMin, -4.0);
        Windows.Statistics->BackButton->click();
        Windows.Statistics->show();
        SetUp(nullptr);
        QCOMPARE(Windows.Statistics->DistributionPanel->text(),
            QStringLiteral("Standard Cauchy-eloszlás"));
    }

    // "Kilépés" in the middle of a batch ends the program once the batch is complete.
    void exitDuringBatch()
    {
        Windows.Statistics->hide();
        Windows.Menu->show();
        Child<QRadioButton>(Windows.Menu, "StatisticsChoice")->setChecked(true);
        bool menuReturned = false;
        QTimer::singleShot(0, [&] {
            WithModal(
                Windows.Statistics,
                [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
                [&] {
                    SetUp("BinomialChoice");
                    QTimer::singleShot(100, [] { Click(Windows.Statistics->ExitButton); });
                    Batch("20000000");
                });
            menuReturned = true;
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(menuReturned);
        QVERIFY(!Windows.Menu->isVisible());
        QCOMPARE(Windows.Statistics->State().SampleSize, int64_t(20000000));
        Windows.Statistics->show(); // for cleanup
    }
};

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statistics_window.moc"
