// SPDX-License-Identifier: GPL-3.0-or-later
// The Bernoulli window as a lecturer uses it: the default picture, the zoom, further
// trajectories, the probability line, the dialog's refusals and stopping a long run.
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/bernoulli_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QLabel>
#include <QTimer>

namespace {
using namespace picture;
constexpr uint32_t Seed = 4242;

QImage Picture()
{
    Windows.Bernoulli->Surface().Flush();
    return Windows.Bernoulli->Surface().Image();
}

// The red pixels of the 3 x 3 dots the main trajectory leaves over trials first..last, recomputed
// from the random source restarted at `seed`: one draw per trial from trial 1.
QImage ExpectedDots(QSize size, uint32_t seed, double p, int first, int last)
{
    QImage mask(size, QImage::Format_Mono);
    mask.fill(0);
    Random().SetSeed(seed);
    int successes = 0;
    for (int i = 1; i <= last; ++i) {
        successes += Random().Uniform() < p;
        const double y = double(successes) / i;
        if (i < first || y < World().YMin || y > World().YMin + World().YSpan)
            continue;
        const int px = MapPixelX(size.width(), World(), i),
                  py = MapPixelY(size.height(), World(), y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (QRect(QPoint(), size).contains(px + dx, py + dy))
                    mask.setPixel(px + dx, py + dy, 1);
    }
    return mask;
}

// Fills the fields, then presses "Ábrázolás" from the dialog's own event loop: the message
// boxes of a refusal are then closed by the modal script, whose timer is busy while its action
// runs. `after` runs once the press has returned.
void PressLater(QWidget* dialog, std::vector<std::pair<const char*, QString>> fields,
    std::function<void()> after)
{
    for (const auto& [name, text] : fields)
        TypeInto(Child<QLineEdit>(dialog, name), text);
    QTimer::singleShot(0, dialog, [dialog, after] {
        FillAndPress(dialog, {});
        after();
    });
}

// Where the picture's red pixels differ from the expected dots; empty when they agree.
QString CompareDots(const QImage& picture, const QImage& expected)
{
    int missing = 0, extra = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool red = At(picture, x, y) == Red;
            const bool want = expected.pixelIndex(x, y) == 1;
            if (red != want && first.x() < 0)
                first = QPoint(x, y);
            missing += want && !red;
            extra += red && !want;
        }
    if (!missing && !extra)
        return {};
    return QStringLiteral("%1 dot pixels missing, %2 red pixels extra, first at (%3, %4)")
        .arg(missing)
        .arg(extra)
        .arg(first.x())
        .arg(first.y());
}

} // namespace

class TestBernoulliWindow : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;

    // "Beállítás" with the dialog's fields as given (the defaults when empty).
    void SetUp(std::initializer_list<std::pair<const char*, QString>> fields = {})
    {
        std::vector<std::pair<const char*, QString>> copy(fields);
        script->OnModal([copy](QWidget* d) {
            for (const auto& [name, text] : copy)
                TypeInto(Child<QLineEdit>(d, name), text);
            FillAndPress(d, {});
        });
        Random().SetSeed(Seed);
        QVERIFY(Click(Windows.Bernoulli->SetupButton));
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
        Windows.Bernoulli->show();
        script->ClearMessages();
        // Every test starts from the dialog's defaults.
        FillAndPress(Windows.BernoulliDialog,
            { { "ProbabilityField", "0,1667" }, { "EpsilonField", "0,01" },
                { "IntervalLengthField", "500" } });
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        Windows.Bernoulli->BackButton->click();
        QVERIFY(!Windows.Bernoulli->isVisible());
    }
    void cleanupTestCase() { delete script; }

    void defaultPicture()
    {
        SetUp();
        const QImage image = Picture();
        QCOMPARE(image.size(), QSize(1366, 768));
        QCOMPARE(World().XMin, 0.0);
        QCOMPARE(World().XSpan, 500.0);
        QCOMPARE(World().YMin, 0.0);
        QCOMPARE(World().YSpan, 1.0);
        // The x tick at 500 on the axis (row 713), the y ticks at 0,1667 and 1.
        QCOMPARE(At(image, 1321, 709), Black);
        QCOMPARE(At(image, 1321, 716), Black);
        QVERIFY(YTickAt(image, 0.1667));
        QVERIFY(YTickAt(image, 1));
        QVERIFY(!YTickAt(image, 0.5));
        // The first trial is a success or not: its dot stands at height 1 or 0.
        QVERIFY((At(image, 22, 65) == Red) != (At(image, 22, 713) == Red));
        QCOMPARE(Windows.Bernoulli->State().TrajectoryCount, 1);
        for (QPushButton* b :
            { Windows.Bernoulli->ZoomButton, Windows.Bernoulli->NextIntervalButton,
                Windows.Bernoulli->RepeatButton, Windows.Bernoulli->CentreLineButton })
            QVERIFY(b->isEnabled());
        QCOMPARE(Windows.Bernoulli->CountPanel->text(), QString());
    }

    // Every dot of the first interval is where the mapping puts the recomputed frequency, and
    // there is no other red pixel.
    void everyDotWhereTheMappingPutsIt()
    {
        SetUp();
        const QImage image = Picture();
        const int successes = Windows.Bernoulli->State().SuccessCount;
        QCOMPARE(CompareDots(image, ExpectedDots(image.size(), Seed, 0.1667, 1, 500)), QString());
        // The recomputation agrees with the window's own count.
        Random().SetSeed(Seed);
        int count = 0;
        for (int i = 0; i < 500; ++i)
            count += Random().Uniform() < 0.1667;
        QCOMPARE(successes, count);
    }

    void zoomRightAfterSetup()
    {
        SetUp();
        QVERIFY(Click(Windows.Bernoulli->ZoomButton));
        const QImage image = Picture();
        QCOMPARE(World().XMin, 500.0);
        QCOMPARE(World().XSpan, 500.0);
        QVERIFY(qAbs(World().YMin - 0.1367) < 1e-12);
        QVERIFY(qAbs(World().YSpan - 0.06) < 1e-12);
        QVERIFY(Windows.Bernoulli->State().BandMode);
        QVERIFY(!Windows.Bernoulli->ZoomButton->isEnabled());
        QVERIFY(!Windows.Bernoulli->CentreLineButton->isEnabled());
        QVERIFY(Windows.Bernoulli->NextIntervalButton->isEnabled());
        // Ticks at p and p ± ε on the left edge (column 20, the y axis is off the picture).
        // (p ± ε as the window forms them: 0,1667 - 0,01 is not the double nearest 0,1567.)
        const double p = 0.1667, e = 0.01;
        for (double y : { p, p + e, p - e })
            QVERIFY2(YTickAt(image, y), qPrintable(QString::number(y)));
        // The blue line at p and the green lines at p ± ε, from the left edge of the plot, so
        // the right half of each tick mark is covered.
        QVERIFY(LinePixels(image, p, Blue, 20) > 1000);
        QVERIFY(LinePixels(image, p + e, Green, 20) > 1000);
        QVERIFY(LinePixels(image, p - e, Green, 20) > 1000);
        // The x ticks 500 and 1000 stand on the bottom edge (row 713); no axes.
        QCOMPARE(At(image, 1321, 709), Black);
        QCOMPARE(At(image, 1321, 716), Black);
        QCOMPARE(At(image, 20, 716), Black);
        QCOMPARE(At(image, 600, 712), White);
        QCOMPARE(At(image, 20, 300), White);
        // Trials 501..1000 of the main trajectory, dots outside the band not drawn.
        QCOMPARE(
            CompareDots(image, ExpectedDots(image.size(), Seed, 0.1667, 501, 1000)), QString());
    }

    void furtherTrajectoriesCount()
    {
        SetUp();
        const int successes = Windows.Bernoulli->State().SuccessCount;
        QVERIFY(Click(Windows.Bernoulli->RepeatButton));
        QCOMPARE(Windows.Bernoulli->CountPanel->text(), QStringLiteral("Trajektóriák száma: 10"));
        QCOMPARE(Windows.Bernoulli->State().TrajectoryCount, 10);
        QVERIFY(Click(Windows.Bernoulli->RepeatButton));
        QCOMPARE(Windows.Bernoulli->CountPanel->text(), QStringLiteral("Trajektóriák száma: 20"));
        QCOMPARE(Windows.Bernoulli->State().TrajectoryCount, 20);
        QCOMPARE(Windows.Bernoulli->State().SuccessCount, successes);
        for (QPushButton* b : { Windows.Bernoulli->BackButton, Windows.Bernoulli->SetupButton,
                 Windows.Bernoulli->ZoomButton, Windows.Bernoulli->NextIntervalButton,
                 Windows.Bernoulli->RepeatButton, Windows.Bernoulli->CentreLineButton })
            QVERIFY(b->isEnabled());
        // The next interval shows the main trajectory alone again; the panel keeps its text.
        QVERIFY(Click(Windows.Bernoulli->NextIntervalButton));
        QCOMPARE(Windows.Bernoulli->State().TrajectoryCount, 1);
        QCOMPARE(Windows.Bernoulli->CountPanel->text(), QStringLiteral("Trajektóriák száma: 20"));
        // After the zoom a run keeps "Nagyítás" and "Val. szint" off.
        QVERIFY(Click(Windows.Bernoulli->ZoomButton));
        QVERIFY(Click(Windows.Bernoulli->RepeatButton));
        QVERIFY(!Windows.Bernoulli->ZoomButton->isEnabled());
        QVERIFY(!Windows.Bernoulli->CentreLineButton->isEnabled());
        QVERIFY(Windows.Bernoulli->NextIntervalButton->isEnabled());
    }

    void kField_data()
    {
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("panel"); // empty: refused
        QTest::newRow("1") << "1"
                           << "";
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("abc") << "abc"
                             << "";
        QTest::newRow("2,5") << "2,5"
                             << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank after") << "3 "
                                     << "";
        QTest::newRow("2") << "2"
                           << "Trajektóriák száma: 2";
        QTest::newRow("blank in front") << " 3"
                                        << "Trajektóriák száma: 3";
    }
    void kField()
    {
        QFETCH(QString, k);
        QFETCH(QString, panel);
        SetUp({ { "IntervalLengthField", "10" } });
        TypeInto(Windows.Bernoulli->KField, k);
        QVERIFY(Click(Windows.Bernoulli->RepeatButton));
        QCOMPARE(Windows.Bernoulli->CountPanel->text(), panel);
        QCOMPARE(script->Messages(),
            panel.isEmpty() ? QStringList { "A k értéke 1-nél nagyobb egész!" } : QStringList {});
    }

    void levelLineToggles()
    {
        SetUp();
        const int row = MapPixelY(768, World(), 0.1667);
        QVERIFY(Click(Windows.Bernoulli->CentreLineButton));
        QImage image = Picture();
        QVERIFY(Windows.Bernoulli->State().LevelLineShown);
        // Blue from 5 pixels right of the axis, over the dots; the tick mark is spared.
        QCOMPARE(LinePixels(image, 0.1667, Blue, 25), 2 * (1321 - 25));
        QCOMPARE(At(image, 24, row), Black);
        QVERIFY(Click(Windows.Bernoulli->CentreLineButton));
        image = Picture();
        QVERIFY(!Windows.Bernoulli->State().LevelLineShown);
        // White now, with gaps in the dots it crossed; the tick stays.
        for (int x = 25; x < 1321; ++x)
            QVERIFY2(At(image, x, row) == White && At(image, x, row - 1) == White,
                qPrintable(QString::number(x)));
        QCOMPARE(At(image, 24, row), Black);
        const QImage dots = ExpectedDots(image.size(), Seed, 0.1667, 1, 500);
        bool gap = false;
        for (int x = 25; x < 1321 && !gap; ++x)
            gap = dots.pixelIndex(x, row) == 1;
        QVERIFY(gap); // the default picture has dots on that row
    }

    void dialogRefusals_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("epsilon");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("messages");
        const QString P = "A valószínűség 1-nél kisebb pozitív szám!";
        const QString E = "Az epszilon pozítív szám!";
        const QString W = "Az intervallum hossza egész szám!";
        const QString R = "Az intervallum hossza 10 és 1000 között lehet!";
        QTest::newRow("p 0") << "0"
                             << "0,01"
                             << "500" << QStringList { P };
        QTest::newRow("p 1") << "1"
                             << "0,01"
                             << "500" << QStringList { P };
        QTest::newRow("p with a point") << "0.5"
                                        << "0,01"
                                        << "500" << QStringList { P };
        QTest::newRow("p 0,5") << "0,5"
                               << "0,01"
                               << "500" << QStringList {};
        QTest::newRow("epsilon 0") << "0,5"
                                   << "0"
                                   << "500" << QStringList { E };
        QTest::newRow("n 9") << "0,5"
                             << "0,01"
                             << "9" << QStringList { R };
        QTest::newRow("n 1001") << "0,5"
                                << "0,01"
                                << "1001" << QStringList { R };
        QTest::newRow("n 10,5") << "0,5"
                                << "0,01"
                                << "10,5" << QStringList { W };
        QTest::newRow("n 10") << "0,5"
                              << "0,01"
                              << "10" << QStringList {};
        QTest::newRow("n 1000") << "0,5"
                                << "0,01"
                                << "1000" << QStringList {};
        QTest::newRow("all three") << "1"
                                   << "-1"
                                   << "abc" << QStringList { P, E, W };
    }
    void dialogRefusals()
    {
        QFETCH(QString, p);
        QFETCH(QString, epsilon);
        QFETCH(QString, n);
        QFETCH(QStringList, messages);
        bool stayedOpen = false;
        script->OnModal([&](QWidget* d) {
            PressLater(d,
                { { "ProbabilityField", p }, { "EpsilonField", epsilon },
                    { "IntervalLengthField", n } },
                [&stayedOpen, d] { stayedOpen = d->isVisible(); });
        });
        if (!messages.isEmpty()) // the dialog only closes on good fields
            script->OnModal([](QWidget* d) {
                FillAndPress(d,
                    { { "ProbabilityField", "0,5" }, { "EpsilonField", "0,01" },
                        { "IntervalLengthField", "10" } });
            });
        QVERIFY(Click(Windows.Bernoulli->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(script->Messages(), messages);
        QCOMPARE(stayedOpen, !messages.isEmpty());
        QVERIFY(!Windows.BernoulliDialog->isVisible());
        // The window drew from the accepted fields.
        QCOMPARE(World().XSpan, messages.isEmpty() ? n.toDouble() : 10.0);
    }

    // Escape during a run with a k too large to wait for: the run ends after the trajectory in
    // progress, nested runs included; the count is right and the buttons are as after a run.
    void escapeStopsALongRun()
    {
        SetUp({ { "IntervalLengthField", "10" } });
        TypeInto(Windows.Bernoulli->KField, "2000000000");
        int nestedStarted = 0;
        QTimer::singleShot(50, [&] {
            nestedStarted = Windows.Bernoulli->State().TrajectoryCount;
            Windows.Bernoulli->RepeatButton->click(); // a nested run inside the first one
        });
        QTimer::singleShot(250, [] {
            QVERIFY(Windows.Bernoulli->Running());
            // The key goes to the focused control and reaches the window from there.
            QTest::keyClick(Windows.Bernoulli->RepeatButton, Qt::Key_Escape);
        });
        QVERIFY(Click(Windows.Bernoulli->RepeatButton));
        QVERIFY(!Windows.Bernoulli->Running());
        QVERIFY(nestedStarted > 1);
        const int count = Windows.Bernoulli->State().TrajectoryCount;
        QVERIFY(count > nestedStarted);
        QVERIFY(count < 1000000);
        QCOMPARE(Windows.Bernoulli->CountPanel->text(),
            QStringLiteral("Trajektóriák száma: %1").arg(count));
        for (QPushButton* b : { Windows.Bernoulli->BackButton, Windows.Bernoulli->SetupButton,
                 Windows.Bernoulli->ZoomButton, Windows.Bernoulli->NextIntervalButton,
                 Windows.Bernoulli->RepeatButton, Windows.Bernoulli->CentreLineButton,
                 Windows.Bernoulli->ExitButton })
            QVERIFY(b->isEnabled());
        QVERIFY(Windows.Bernoulli->isVisible()); // Escape does not close the window
        // A new run after the stop runs to its end.
        TypeInto(Windows.Bernoulli->KField, "3");
        QVERIFY(Click(Windows.Bernoulli->RepeatButton));
        QCOMPARE(Windows.Bernoulli->State().TrajectoryCount, count + 3);
    }

    void intervalOfTen()
    {
        SetUp({ { "IntervalLengthField", "10" } });
        QCOMPARE(World().XSpan, 10.0);
        QVERIFY(Click(Windows.Bernoulli->NextIntervalButton));
        QCOMPARE(World().XMin, 10.0);
        const QImage image = Picture();
        QCOMPARE(CompareDots(image, ExpectedDots(image.size(), Seed, 0.1667, 11, 20)), QString());
    }
};

QTEST_MAIN(TestBernoulliWindow)
#include "tst_bernoulli_window.moc"
