// SPDX-License-Identifier: GPL-3.0-or-later
// The Buffon window as a lecturer uses it: each opening from a clean sheet, series of drops and
// their panels, the k refusals, a series started inside another one, stopping a long series,
// and a long series that lets input in and paints the window at a bounded rate.
#include "common/random.h"
#include "laws/buffon.h"
#include "laws/buffon_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"
#include "support/words.h"

#include <QLabel>
#include <QTimer>
#include <deque>

namespace {
using picture::At;
using picture::Black;
using picture::White;
constexpr uint32_t Seed = 777;

QImage Picture()
{
    return picture::Of(Windows.Buffon->Surface());
}

// What the core shows for an opening and `drops` drops from `seed`, on a surface of its own with
// a world of its own: the picture and the four panel texts.
struct CoreRun {
    QImage picture;
    QStringList panels;
};
CoreRun CoreDrops(QSize size, uint32_t seed, int drops)
{
    DrawingSurface surface(size);
    WorldRect world;
    PlotFrame frame(surface, PlotFamily {}, world);
    BuffonDemo demo;
    demo.Attach(frame, Random());
    demo.Open();
    demo.DrawOpeningPicture();
    Random().SetSeed(seed);
    demo.Drop(drops);
    QStringList panels { demo.DropText(), demo.CrossText(), " ", " " };
    if (demo.HasRatio())
        panels[2] = demo.RatioText(HungarianNumbers),
        panels[3] = demo.DeviationText(HungarianNumbers);
    return { picture::Of(surface), panels };
}

QImage CorePicture(QSize size, uint32_t seed, int drops)
{
    return CoreDrops(size, seed, drops).picture;
}

int Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += At(a, x, y) != At(b, x, y);
    return n;
}

// A needle through the middle of strip 2, upright (crosses) or parallel to the lines (does not).
constexpr uint32_t StripTwo = 0x80000000u;
const std::deque<uint32_t> Crossing = { StripTwo, 0x40000000u, 0x80000000u, 0x80000000u };
const std::deque<uint32_t> Missing = { StripTwo, 0x40000000u, 0x80000000u, 0 };

QStringList Panels()
{
    return { Windows.Buffon->DropCountPanel->text(), Windows.Buffon->CrossingCountPanel->text(),
        Windows.Buffon->RatioPanel->text(), Windows.Buffon->DeviationPanel->text() };
}

// Counts the paints of a window.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};
} // namespace

class TestBuffonWindow : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;

    void Drop(const QString& k)
    {
        TypeInto(Windows.Buffon->KField, k);
        QVERIFY(Click(Windows.Buffon->DropButton));
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows(Seed);
        script = new ModalScript;
    }
    void init()
    {
        Windows.Buffon->show();
        script->ClearMessages();
        Random().SetSeed(Seed);
    }
    void cleanup()
    {
        Random().SetWordSource({});
        QVERIFY(script->Unexpected().isEmpty());
        if (Windows.Buffon->isVisible())
            Windows.Buffon->BackButton->click();
        QVERIFY(!Windows.Buffon->isVisible());
        QCOMPARE(Panels(), QStringList(4, " "));
    }
    void cleanupTestCase() { delete script; }

    // Every opening: no drops, blank panels, k = 1, the world with square units and a white
    // picture holding only the five ruled lines, whatever the last opening left.
    void everyOpeningStartsClean()
    {
        for (int opening = 0; opening < 2; ++opening) {
            if (opening == 1)
                Windows.Buffon->show();
            QCOMPARE(Windows.Buffon->State().DropCount, int64_t(0));
            QCOMPARE(Panels(), QStringList(4, " "));
            QCOMPARE(Windows.Buffon->KField->text(), QString("1"));
            QCOMPARE(World().XMin, 0.0);
            QCOMPARE(World().YMin, 0.0);
            QCOMPARE(World().YSpan, 10.0);
            QCOMPARE(World().XSpan, 1301 * 10.0 / 648);
            const QImage image = Picture();
            QCOMPARE(image.size(), QSize(1366, 768));
            QCOMPARE(Differences(image, CorePicture(image.size(), Seed, 0)), 0);
            // The line y = 1 on rows 647 and 648, from column 20 to 1320.
            QCOMPARE(At(image, 20, 647), Black);
            QCOMPARE(At(image, 1320, 648), Black);
            QCOMPARE(At(image, 1321, 648), White);
            QCOMPARE(picture::CountColour(image, Black), 5 * 2 * 1301);

            Drop("25");
            QCOMPARE(Windows.Buffon->State().DropCount, int64_t(25));
            TypeInto(Windows.Buffon->KField, "40");
            Windows.Buffon->BackButton->click(); // the next opening must forget all of this
            QVERIFY(!Windows.Buffon->isVisible());
            QCOMPARE(Panels(), QStringList(4, " "));
        }
        Windows.Buffon->show();
    }

    // The panels after a series; the ratio and the deviation stay blank until a needle crosses.
    void panelsAfterASeries_data()
    {
        QTest::addColumn<QList<bool>>("crossings");
        QTest::addColumn<QStringList>("panels");
        QTest::newRow("one drop, no crossing")
            << QList<bool> { false }
            << QStringList { "Leejtések száma = 1", "Vonalra esések száma = 0", " ", " " };
        QTest::newRow("10 drops, 3 crossings")
            << QList<bool> { false, true, false, false, true, false, false, true, false, false }
            << QStringList { "Leejtések száma = 10", "Vonalra esések száma = 3",
                   "A kettő aránya = 3,3333", "Eltérés = 0,1917" };
        QTest::newRow("7 drops, 3 crossings")
            << QList<bool> { true, true, true, false, false, false, false }
            << QStringList { "Leejtések száma = 7", "Vonalra esések száma = 3",
                   "A kettő aránya = 2,3333", "Eltérés = -0,8082" };
    }
    void panelsAfterASeries()
    {
        QFETCH(QList<bool>, crossings);
        QFETCH(QStringList, panels);
        std::deque<uint32_t> words;
        for (bool c : crossings)
            words.insert(
                words.end(), (c ? Crossing : Missing).begin(), (c ? Crossing : Missing).end());
        Words source(words);
        Drop(QString::number(crossings.size()));
        QCOMPARE(source.taken, int64_t(4 * crossings.size()));
        QCOMPARE(Panels(), panels);
    }

    // A k that is not a positive whole number: the message, and nothing is dropped or drawn.
    void kRefused_data()
    {
        QTest::addColumn<QString>("k");
        QTest::newRow("0") << "0";
        QTest::newRow("-3") << "-3";
        QTest::newRow("letters") << "abc";
        QTest::newRow("decimal") << "2,5";
        QTest::newRow("empty") << "";
        QTest::newRow("beyond 32 bits") << "2147483648";
    }
    void kRefused()
    {
        QFETCH(QString, k);
        Drop("3");
        const QImage before = Picture();
        const QStringList panels = Panels();
        Drop(k);
        QCOMPARE(script->Messages(), QStringList { "A k értéke pozitív egész!" });
        QCOMPARE(Windows.Buffon->State().DropCount, int64_t(3));
        QCOMPARE(Panels(), panels);
        QCOMPARE(Differences(Picture(), before), 0);
    }

    // The window draws what the core draws for the same stream: lines, blue traces, red needle.
    void pictureAfterSeriesMatchesCore()
    {
        Drop("200");
        Drop("300");
        const QImage image = Picture();
        QCOMPARE(Differences(image, CorePicture(image.size(), Seed, 500)), 0);
        QVERIFY(picture::CountColour(image, picture::Red) > 0);
        QVERIFY(picture::CountColour(image, picture::Blue) > 0);
    }

    // "Tű leejtése k-szor" pressed between two needles drops its needles into the same counts;
    // the first series then drops the rest of its own. Each needle takes four draws. The series
    // is long enough for the window to let input in while it runs.
    void nestedSeriesAddsToTheCounts()
    {
        Words source;
        constexpr int k = 100000;
        TypeInto(Windows.Buffon->KField, QString::number(k));
        int64_t dropsWhenNested = -1;
        QTimer eventPoint; // fires at the series' event points
        eventPoint.setInterval(0);
        QObject::connect(&eventPoint, &QTimer::timeout, [&] {
            if (Windows.Buffon->State().DropCount == 0 || dropsWhenNested >= 0)
                return;
            dropsWhenNested = Windows.Buffon->State().DropCount;
            Windows.Buffon->KField->setText("7");
            Windows.Buffon->DropButton->click();
        });
        eventPoint.start();
        QVERIFY(Click(Windows.Buffon->DropButton));
        QVERIFY(dropsWhenNested > 0 && dropsWhenNested < k);
        QCOMPARE(Windows.Buffon->State().DropCount, int64_t(k + 7));
        QCOMPARE(source.taken, int64_t(4 * (k + 7)));
        QCOMPARE(
            Windows.Buffon->DropCountPanel->text(), QString("Leejtések száma = %1").arg(k + 7));
    }

    // Escape, or "Másik törvény", during a series too long to wait for: the series ends after
    // the needle in hand, with the panels showing every needle dropped.
    void longSeriesStops_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("Escape") << false;
        QTest::newRow("Másik törvény") << true;
    }
    void longSeriesStops()
    {
        QFETCH(bool, back);
        Words source;
        TypeInto(Windows.Buffon->KField, "2000000000");
        QTimer::singleShot(100, Windows.Buffon, [&] {
            if (back)
                Windows.Buffon->BackButton->click();
            else
                QTest::keyClick(Windows.Buffon->DropButton, Qt::Key_Escape);
        });
        QVERIFY(Click(Windows.Buffon->DropButton));
        QVERIFY(!Windows.Buffon->Runs().Running());
        const int64_t drops = Windows.Buffon->State().DropCount;
        QVERIFY(drops > 0 && drops < 100000000);
        QCOMPARE(source.taken, 4 * drops);
        QCOMPARE(Windows.Buffon->isVisible(), !back);
        if (back)
            return;
        QCOMPARE(
            Windows.Buffon->DropCountPanel->text(), QString("Leejtések száma = %1").arg(drops));
        // The next series runs to its end.
        Drop("5");
        QCOMPARE(Windows.Buffon->State().DropCount, drops + 5);
    }

    // A long series lets events in and writes the counts while it runs, but at the live view's
    // pace, not at every needle, and the window is painted at that pace too; when the series is
    // over the whole picture is shown, the same picture and panels as the core's for the seed.
    void longSeriesLetsInputInAtABoundedRate()
    {
        QCoreApplication::processEvents();
        PaintCounter counter(Windows.Buffon);
        constexpr int k = 200000;
        int eventPoints = 0;
        bool countsWhileRunning = false;
        QTimer probe; // fires at every event point while the series runs
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            ++eventPoints;
            // The panel trails the needles by at most the live view's interval.
            const QString prefix = "Leejtések száma = ";
            const QString text = Windows.Buffon->DropCountPanel->text();
            const qint64 shown = text.startsWith(prefix) ? text.mid(prefix.size()).toLongLong() : 0;
            countsWhileRunning
                |= shown > 0 && shown <= Windows.Buffon->State().DropCount && shown < k;
        });
        probe.start();
        Drop(QString::number(k));
        probe.stop();
        QVERIFY2(
            eventPoints > 0 && eventPoints * 100 < k, qPrintable(QString::number(eventPoints)));
        QVERIFY(countsWhileRunning);
        QVERIFY2(counter.paints * 20 < k, qPrintable(QString::number(counter.paints)));
        const int afterRun = counter.paints;
        QTRY_VERIFY(counter.paints > afterRun);

        const QImage image = Picture();
        const CoreRun core = CoreDrops(image.size(), Seed, k);
        QCOMPARE(Differences(image, core.picture), 0);
        QCOMPARE(Panels(), core.panels);
    }
};

QTEST_MAIN(TestBuffonWindow)
#include "tst_buffon_window.moc"
