// SPDX-License-Identifier: GPL-3.0-or-later
// Buffon's needle without a window: the draws of a drop and their order, the crossing test at
// its edges, the panel texts, series that stop or nest, and the picture a run leaves.
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/buffon.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/words.h"

#include <QTest>
#include <cmath>
#include <deque>
#include <numbers>

namespace {
// The smallest word that Random().Below(5) maps to strip j.
uint32_t StripWord(int j)
{
    return uint32_t((uint64_t(j) * 0x100000000ull + 4) / 5);
}

// The words of one needle: strip, centre, offset, angle.
QList<uint32_t> Needle(int strip, uint32_t centre, uint32_t offset, uint32_t angle)
{
    return { StripWord(strip), centre, offset, angle };
}

// Word u * 2^32 for the offset v = 2u - 1.
constexpr uint32_t OffsetZero = 0x80000000u, OffsetHalf = 0xC0000000u,
                   OffsetMinusHalf = 0x40000000u;
// Angle words: 0, pi / 2.
constexpr uint32_t Parallel = 0, Upright = 0x80000000u;

struct Scene : picture::CoreScene<BuffonDemo> {
    explicit Scene(QSize size = QSize(1366, 768))
        : CoreScene(size)
    {
        demo.Open();
    }
};

// The picture after `drops` drops from `seed`, drawn step by step as the law describes it,
// with QPainter alone: white, the five lines; per drop the previous needle erased by a white
// 3-pixel stroke, drawn again 1 pixel wide in blue, the five lines again, the four draws, the
// new needle 3 pixels wide in red.
QImage ReferencePicture(QSize size, uint32_t seed, int drops, int& crossings)
{
    DrawingSurface s(size);
    s.SetDirectStrokes(false);
    WorldRect world;
    world.YSpan = 10;
    world.XSpan = (size.width() - 65) * 10.0 / (size.height() - 120);
    PlotFrame f(s, PlotFamily {}, world);
    const double XSpan = world.XSpan;
    auto pen = [&](int width, QColor colour) {
        s.SetPenWidth(width);
        s.SetPenStyle(Qt::SolidLine);
        s.SetPenCap(Qt::FlatCap);
        s.SetPenColor(colour);
    };
    auto lines = [&] {
        pen(2, Qt::black);
        for (double y : { 1, 3, 5, 7, 9 })
            s.Line(f.PixelX(0), f.PixelY(y), f.PixelX(XSpan), f.PixelY(y));
    };
    lines();
    Random().SetSeed(seed);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    crossings = 0;
    for (int i = 0; i < drops; ++i) {
        pen(3, Qt::white);
        s.Line(f.PixelX(x1), f.PixelY(y1), f.PixelX(x2), f.PixelY(y2));
        pen(1, QColor(0, 0, 255));
        s.Line(f.PixelX(x1), f.PixelY(y1), f.PixelX(x2), f.PixelY(y2));
        lines();
        const int j = Random().Below(5);
        const double c = double(0.5L + (XSpan - 1.0L) * Random().Uniform());
        const double v = double(2.0L * Random().Uniform() - 1.0L);
        const double theta = double(std::numbers::pi_v<long double> * Random().Uniform());
        const long double dx = 0.5L * std::cos((long double)theta);
        const long double dy = 0.5L * std::sin((long double)theta);
        x1 = double(c - dx);
        x2 = double(c + dx);
        y1 = double(2 * j + 1 + v - dy);
        y2 = double(2 * j + 1 + v + dy);
        pen(3, QColor(255, 0, 0));
        s.Line(f.PixelX(x1), f.PixelY(y1), f.PixelX(x2), f.PixelY(y2));
        if (std::fabs((long double)v) < dy)
            ++crossings;
    }
    s.Flush();
    return s.Image();
}
} // namespace

class TestBuffon : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Random().SetWordSource({}); }

    // Strip, centre, offset and angle come from four draws in this order, the strip from the
    // top bits of its word (floor(5k / 2^32)), not from k mod 5.
    void dropTakesFourDrawsInOrder()
    {
        Scene scene;
        const double span = World().XSpan;
        QCOMPARE(span, 1301 * 10.0 / 648);
        Words source({ 0xFFFFFFFFu, 0x40000000u, OffsetHalf - 0x10000000u, Upright });
        scene.demo.DropOne();
        QCOMPARE(source.taken, int64_t(4));
        QCOMPARE(scene.demo.StripIndex, 4);
        QCOMPARE(scene.demo.NeedleCentreX, double(0.5L + (span - 1.0L) * 0.25L));
        QCOMPARE(scene.demo.CentreOffset, 0.375);
        QCOMPARE(scene.demo.NeedleAngle, double(std::numbers::pi_v<long double> / 2));
        // Upright: both ends above each other, half a unit from the centre at y = 9,375.
        QVERIFY(std::fabs(scene.demo.NeedleX1 - scene.demo.NeedleCentreX) < 1e-15);
        QCOMPARE(scene.demo.NeedleY1, 8.875);
        QCOMPARE(scene.demo.NeedleY2, 9.875);
        QCOMPARE(scene.demo.CrossCount, int64_t(1));
    }

    void stripSlices_data()
    {
        QTest::addColumn<uint>("word");
        QTest::addColumn<int>("strip");
        QTest::newRow("0") << 0u << 0;
        QTest::newRow("top of the lowest fifth") << StripWord(1) - 1 << 0;
        QTest::newRow("bottom of the second fifth") << StripWord(1) << 1;
        QTest::newRow("5 (k mod 5 would give 0)") << 5u << 0;
        QTest::newRow("bottom of the top fifth") << StripWord(4) << 4;
        QTest::newRow("largest word") << 0xFFFFFFFFu << 4;
    }
    void stripSlices()
    {
        QFETCH(uint, word);
        QFETCH(int, strip);
        Scene scene;
        Words source({ word, 0, OffsetZero, Upright });
        scene.demo.DropOne();
        QCOMPARE(scene.demo.StripIndex, strip);
        QCOMPARE(scene.demo.NeedleY1, 2.0 * strip + 0.5);
    }

    // Only a needle reaching strictly across the middle line of its strip crosses.
    void crossing_data()
    {
        QTest::addColumn<QList<uint32_t>>("words");
        QTest::addColumn<bool>("crosses");
        QTest::newRow("upright on the line") << Needle(2, 0, OffsetZero, Upright) << true;
        QTest::newRow("upright, end touching from above")
            << Needle(2, 0, OffsetHalf, Upright) << false;
        QTest::newRow("upright, end touching from below")
            << Needle(0, 0, OffsetMinusHalf, Upright) << false;
        QTest::newRow("upright, just reaching across")
            << Needle(1, 0, OffsetHalf - 1, Upright) << true;
        QTest::newRow("parallel, lying on the line") << Needle(3, 0, OffsetZero, Parallel) << false;
        QTest::newRow("parallel, off the line") << Needle(3, 0, OffsetHalf, Parallel) << false;
        QTest::newRow("smallest angle, on the line") << Needle(3, 0, OffsetZero, 1) << true;
        QTest::newRow("strip edge") << Needle(4, 0, 0, Upright) << false;
        // theta = 3pi/4: 0,5 sin theta is about 0,3536; offsets about 0,35 and 0,36.
        QTest::newRow("slanted, across") << Needle(0, 0, 0xACCCCCCCu, 0xC0000000u) << true;
        QTest::newRow("slanted, short of it") << Needle(0, 0, 0xAE147AE1u, 0xC0000000u) << false;
    }
    void crossing()
    {
        QFETCH(QList<uint32_t>, words);
        QFETCH(bool, crosses);
        Scene scene;
        Words source({ words.begin(), words.end() });
        scene.demo.DropOne();
        QCOMPARE(scene.demo.CrossCount, int64_t(crosses ? 1 : 0));
        QCOMPARE(NeedleCrosses(scene.demo.CentreOffset, scene.demo.NeedleAngle), crosses);
        QCOMPARE(scene.demo.DropText(), QString("Leejtések száma = 1"));
        QCOMPARE(scene.demo.CrossText(),
            crosses ? QString("Vonalra esések száma = 1") : QString("Vonalra esések száma = 0"));
        QCOMPARE(scene.demo.HasRatio(), crosses);
    }

    // R and D cut toward zero at four decimals; drops * 10000 passes 2^31 after 214 748 drops.
    void ratioTexts_data()
    {
        QTest::addColumn<qint64>("drops");
        QTest::addColumn<qint64>("crossings");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("deviation");
        QTest::newRow("10 / 3") << 10ll << 3ll << "3,3333"
                                << "0,1917";
        QTest::newRow("7 / 3") << 7ll << 3ll << "2,3333"
                               << "-0,8082";
        QTest::newRow("1 / 1") << 1ll << 1ll << "1"
                               << "-2,1415";
        QTest::newRow("just below pi: 0, not -0") << 333ll << 106ll << "3,1415"
                                                  << "0";
        QTest::newRow("drops * 10000 beyond 32 bits") << 214749ll << 68357ll << "3,1415"
                                                      << "0";
        QTest::newRow("drops beyond 32 bits") << 6000000000ll << 1000000000ll << "6"
                                              << "2,8584";
    }
    void ratioTexts()
    {
        QFETCH(qint64, drops);
        QFETCH(qint64, crossings);
        QFETCH(QString, ratio);
        QFETCH(QString, deviation);
        BuffonDemo demo;
        demo.DropCount = drops;
        demo.CrossCount = crossings;
        QCOMPARE(demo.RatioText(HungarianNumbers), "A kettő aránya = " + ratio);
        QCOMPARE(demo.DeviationText(HungarianNumbers), "Eltérés = " + deviation);
        QCOMPARE(demo.DropText(), "Leejtések száma = " + QString::number(drops));
    }

    // Ten needles, three of them crossing, through the random source's words.
    void tenDropsThreeCrossings()
    {
        Scene scene;
        std::deque<uint32_t> words;
        for (int i = 0; i < 10; ++i) {
            const auto needle = i % 3 == 1 && i < 9
                ? Needle(i % 5, 0x12345678u, OffsetZero, Upright)
                : Needle(i % 5, 0x9ABCDEF0u, OffsetZero, Parallel);
            words.insert(words.end(), needle.begin(), needle.end());
        }
        Words source(words);
        QCOMPARE(scene.demo.Drop(10), int64_t(10));
        QCOMPARE(source.taken, int64_t(40));
        QCOMPARE(scene.demo.DropCount, int64_t(10));
        QCOMPARE(scene.demo.CrossCount, int64_t(3));
        QCOMPARE(scene.demo.RatioText(HungarianNumbers), QString("A kettő aránya = 3,3333"));
        QCOMPARE(scene.demo.DeviationText(HungarianNumbers), QString("Eltérés = 0,1917"));
    }

    // The callback runs before every drop; false ends the series before the next needle, and a
    // series started inside it drops into the same counts.
    void seriesStopsAndNests()
    {
        Scene scene;
        Words source;
        int calls = 0;
        QCOMPARE(scene.demo.Drop(100, [&] { return ++calls <= 3; }), int64_t(3));
        QCOMPARE(calls, 4);
        QCOMPARE(scene.demo.DropCount, int64_t(3));
        QCOMPARE(source.taken, int64_t(12));

        calls = 0;
        const int64_t outer = scene.demo.Drop(4, [&] {
            if (++calls == 2)
                scene.demo.Drop(5);
            return true;
        });
        QCOMPARE(outer, int64_t(4));
        QCOMPARE(scene.demo.DropCount, int64_t(3 + 4 + 5));
        QCOMPARE(source.taken, int64_t(4 * 12));
    }

    // Each opening starts from no drops, a needle at the origin and a white picture with the five
    // lines, whatever the last opening left; the world keeps units square.
    void openingResetsAndDrawsTheLines_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void openingResetsAndDrawsTheLines()
    {
        QFETCH(QSize, size);
        Scene scene(size);
        scene.demo.DrawOpeningPicture();
        Random().SetSeed(7);
        scene.demo.Drop(50);
        World() = { 123, 123, 123, 123 }; // another window's world
        scene.demo.Open();
        QCOMPARE(scene.demo.DropCount, int64_t(0));
        QCOMPARE(scene.demo.CrossCount, int64_t(0));
        QCOMPARE(scene.demo.NeedleX1 + scene.demo.NeedleX2, 0.0);
        QCOMPARE(scene.demo.NeedleY1 + scene.demo.NeedleY2, 0.0);
        const WorldRect& w = World();
        QCOMPARE(w.XMin, 0.0);
        QCOMPARE(w.YMin, 0.0);
        QCOMPARE(w.YSpan, 10.0);
        QCOMPARE(w.XSpan, (size.width() - 65) * 10.0 / (size.height() - 120));
        scene.demo.DrawOpeningPicture();
        scene.surface.Flush();

        const QImage& image = scene.surface.Image();
        const int left = scene.frame.PixelX(0), right = scene.frame.PixelX(w.XSpan);
        QCOMPARE(left, 20);
        QVERIFY(right >= size.width() - 46 && right <= size.width() - 45);
        QList<int> lineRows;
        for (int l = 1; l <= 5; ++l)
            lineRows << scene.frame.PixelY(2 * l - 1) - 1 << scene.frame.PixelY(2 * l - 1);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool onLine = lineRows.contains(y) && x >= left && x < right;
                wrong += image.pixel(x, y) != (onLine ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        QCOMPARE(wrong, 0);
    }

    // The picture of a run equals the one drawn step by step (red newest needle, blue traces,
    // lines repaired over them), and it holds both colours of needle.
    void pictureMatchesReference_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("drops");
        QTest::newRow("one drop") << QSize(1366, 768) << 1u << 1;
        QTest::newRow("300 drops") << QSize(1366, 768) << 20240u << 300;
        QTest::newRow("300 drops, other size") << QSize(1024, 700) << 5u << 300;
    }
    void pictureMatchesReference()
    {
        QFETCH(QSize, size);
        QFETCH(uint, seed);
        QFETCH(int, drops);
        int crossings = 0;
        const QImage reference = ReferencePicture(size, seed, drops, crossings);

        Scene scene(size);
        scene.demo.Open();
        scene.demo.DrawOpeningPicture();
        Random().SetSeed(seed);
        scene.demo.Drop(drops);
        scene.surface.Flush();
        QCOMPARE(scene.demo.CrossCount, int64_t(crossings));
        const QImage& image = scene.surface.Image();
        int different = 0, red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                different += p != reference.pixel(x, y);
                red += p == qRgb(255, 0, 0);
                blue += p == qRgb(0, 0, 255);
            }
        QCOMPARE(different, 0);
        QVERIFY(red > 0);
        if (drops > 1)
            QVERIFY(blue > 0);
    }
};

QTEST_MAIN(TestBuffon)
#include "tst_buffon.moc"
