// SPDX-License-Identifier: GPL-3.0-or-later
// The world-to-pixel mapping, the shared axes, ticks and dots, and the drawing surface under them.
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "support/picture.h"
#include "support/test_state.h"

#include <QTest>
#include <cmath>

namespace {
using namespace picture;

// Sets the shared world that PlotFrame and MapPixelX/MapPixelY read; each test sets it again,
// because it persists between tests.
void SetWorld(double xMin, double xSpan, double yMin, double ySpan)
{
    World().XMin = xMin;
    World().XSpan = xSpan;
    World().YMin = yMin;
    World().YSpan = ySpan;
}

// Flushes first so that pending strokes reach the image, then forces the alpha byte to opaque so
// the pixel compares directly with Black, White or Red.
QRgb At(DrawingSurface& s, int x, int y)
{
    s.Flush();
    return s.Image().pixel(x, y) | 0xff000000u;
}
} // namespace

class TestPlotFrame : public QObject {
    Q_OBJECT
private slots:
    // Taken together, the rows give a plot area from column 20 to width-45 and from row 65 to
    // height-55, and the pixel is truncated toward zero.
    void mapping_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xSpan");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("ySpan");
        QTest::addColumn<bool>("alongX");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("pixel");
        QTest::newRow("left edge")
            << 1366 << 768 << -0.5 << 6.0 << 0.0 << 1.0 << true << -0.5 << 20;
        // 1366 - 45 = 1321: the right end of the world falls on the last plot column.
        QTest::newRow("right edge W-45")
            << 1366 << 768 << -0.5 << 6.0 << 0.0 << 1.0 << true << 5.5 << 1321;
        // 768 - 55 = 713: rows grow downward, so YMin maps to the bottom of the plot.
        QTest::newRow("bottom edge H-55")
            << 1366 << 768 << 0.0 << 1.0 << -4.0 << 8.0 << false << -4.0 << 713;
        QTest::newRow("top edge 65")
            << 1366 << 768 << 0.0 << 1.0 << -4.0 << 8.0 << false << 4.0 << 65;
        // The plot is 1000 - 45 - 20 = 935 px wide for a span of 500, so 1.87 px per unit, and 20
        // + 1.87 = 21.87 becomes 21.
        QTest::newRow("21,87 truncated to 21")
            << 1000 << 768 << 0.0 << 500.0 << 0.0 << 1.0 << true << 1.0 << 21;
        // 20 - 11.07 × 1.87 = -0.70, and truncation toward zero gives 0, where flooring would give
        // -1.
        QTest::newRow("raw -0,7 gives 0 not -1")
            << 1000 << 768 << 0.0 << 500.0 << 0.0 << 1.0 << true << -11.07 << 0;
        // 20 - 100 × 1.87 = -167 exactly: points off the left edge keep their negative pixel.
        QTest::newRow("far left stays negative")
            << 1000 << 768 << 0.0 << 500.0 << 0.0 << 1.0 << true << -100.0 << -167;
        // 713 - 1.1 × 648 = 0.2 goes to row 0, because 648 is the plot height 713 - 65.
        QTest::newRow("row above the window toward zero")
            << 1366 << 768 << 0.0 << 1.0 << 0.0 << 1.0 << false << 1.1 << 0;
        // 713 + (0.1367 / 0.06) × 648 ≈ 2189.4, which is far below the 768-row window but still
        // mapped linearly.
        QTest::newRow("band view: y = 0 below the window")
            << 1366 << 768 << 0.0 << 100.0 << 0.1367 << 0.06 << false << 0.0 << 2189;
        // The width comes from the surface, so an 800-wide window puts x = 1 at 800 - 45 = 755.
        QTest::newRow("other window size read")
            << 800 << 600 << 0.0 << 1.0 << 0.0 << 1.0 << true << 1.0 << 755;
        // The plot width is 1065 - 65 = 1000, so 10000 × 1000 + 20 = 10000020; the mapping keeps
        // the exact pixel at this size rather than clamping it.
        QTest::newRow("far right beyond 2^22 is exact")
            << 1065 << 768 << 0.0 << 1.0 << 0.0 << 1.0 << true << 10000.0 << 10000020;
        // 713 + 10000 × 648 = 6480713, below the window by millions of rows.
        QTest::newRow("far below beyond 2^22 is exact")
            << 1366 << 768 << 0.0 << 1.0 << 0.0 << 1.0 << false << -10000.0 << 6480713;
    }

    // A slanted line whose far end lies millions of pixels off the window keeps the slope the
    // mapping gives it: on screen it covers the pixels of the whole line.
    void farLineKeepsItsSlope_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("farX");
        QTest::addColumn<int>("farY");
        // Every row starts at (1000, 100); farY is built as 100 plus an offset so that the slope
        // can be read off directly, here 1/2 to the right.
        QTest::newRow("thin, far right") << 1 << 8000000 << 100 + 4000000;
        QTest::newRow("wide, far right") << 2 << 8000000 << 100 + 4000000;
        // Here the line runs mostly downward, so y is its main axis.
        QTest::newRow("thin, far down") << 1 << 1000 + 60000000 << 100 + 50000000;
        QTest::newRow("wide, far up-left") << 3 << -6000000 << 100 - 3000000;
    }
    void farLineKeepsItsSlope()
    {
        QFETCH(int, width);
        QFETCH(int, farX);
        QFETCH(int, farY);
        DrawingSurface surface(QSize(1366, 768));
        surface.SetPenColor(Qt::black);
        surface.SetPenWidth(width);
        surface.SetPenCap(Qt::FlatCap);
        surface.Line(1000, 100, farX, farY);
        const QImage image = Of(surface);
        // Along the line's own main axis, every drawn pixel lies within the pen's reach of the
        // exact line through both ends.
        const double dx = double(farX) - 1000, dy = double(farY) - 100;
        // The perpendicular distance from (x, y) to the line through (1000, 100) with direction
        // (dx, dy) is |dy·(x-1000) - dx·(y-100)| divided by this length.
        const double length = std::hypot(dx, dy);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (At(image, x, y) != Black)
                    continue;
                ++drawn;
                const double distance = std::abs(dy * (x - 1000) - dx * (y - 100)) / length;
                // The tolerance is half the pen width plus 1.5 px of rasterisation slack; a line
                // whose slope went wrong far off the window drifts well past this on screen.
                QVERIFY2(distance <= width / 2.0 + 1.5,
                    qPrintable(
                        QStringLiteral("(%1, %2) is %3 px off").arg(x).arg(y).arg(distance)));
            }
        // At least 100 inked pixels are required, so that an empty picture cannot pass the
        // distance check.
        QVERIFY(drawn >= 100);
    }
    void mapping()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, xMin);
        QFETCH(double, xSpan);
        QFETCH(double, yMin);
        QFETCH(double, ySpan);
        QFETCH(bool, alongX);
        QFETCH(double, value);
        QFETCH(int, pixel);
        SetWorld(xMin, xSpan, yMin, ySpan);
        DrawingSurface surface(QSize(w, h));
        // The frame and the free functions MapPixelX and MapPixelY must give the same pixel for
        // the same size and world.
        PlotFrame frame(surface, {}, World());
        QCOMPARE(alongX ? frame.PixelX(value) : frame.PixelY(value), pixel);
        QCOMPARE(alongX ? MapPixelX(w, World(), value) : MapPixelY(h, World(), value), pixel);
    }

    // The frame reads the surface's size on each call, so a resize after construction moves the
    // right edge from 1000 - 45 = 955 to 1366 - 45 = 1321 and the bottom to 768 - 55 = 713.
    void mappingFollowsResize()
    {
        SetWorld(0, 1, 0, 1);
        DrawingSurface surface(QSize(1000, 700));
        PlotFrame frame(surface, {}, World());
        QCOMPARE(frame.PixelX(1), 955);
        surface.Resize(QSize(1366, 768));
        QCOMPARE(frame.PixelX(1), 1321);
        QCOMPARE(frame.PixelY(0), 713);
    }

    // Rows where the x ticks stand: 0 when visible, otherwise YMin; the band view always YMin.
    void xTickRow_data()
    {
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("ySpan");
        QTest::addColumn<bool>("band");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("row");
        // QTest columns carry the enum as an int, and it is cast back to PlotFamily::Base in
        // xTickRow.
        const int zeroOrMin = int(PlotFamily::Base::ZeroOrMin);
        QTest::newRow("band view 0,1367") << 0.1367 << 0.06 << true << zeroOrMin << 713;
        QTest::newRow("0 not visible, no band") << 0.1367 << 0.06 << false << zeroOrMin << 713;
        // With YMin -0.5 and span 1, zero sits at 713 - 0.5 × 648 = 389.
        QTest::newRow("0 visible") << -0.5 << 1.0 << false << zeroOrMin << 389;
        QTest::newRow("0 visible, band view on World().YMin")
            << -0.5 << 1.0 << true << zeroOrMin << 713;
        QTest::newRow("fixed World().YMin")
            << -0.5 << 1.0 << false << int(PlotFamily::Base::FixedMin) << 713;
        // Zero maps to 713 + 1 × 648 = 1361, below the 768-row window, so nothing black may be
        // drawn.
        QTest::newRow("fixed zero off screen")
            << 1.0 << 1.0 << false << int(PlotFamily::Base::FixedZero) << 1361;
    }
    void xTickRow()
    {
        QFETCH(double, yMin);
        QFETCH(double, ySpan);
        QFETCH(bool, band);
        QFETCH(int, base);
        QFETCH(int, row);
        SetWorld(0, 100, yMin, ySpan);
        DrawingSurface surface(QSize(1366, 768));
        PlotFamily family;
        family.xTickBase = PlotFamily::Base(base);
        // The family holds a pointer to band, so band has to outlive the frame; here both are
        // locals of the same call.
        family.bandMode = &band;
        PlotFrame frame(surface, family, World());
        frame.ClearPlot();
        frame.DrawXTick(50);
        const int x = frame.PixelX(50);
        // 20 + 50 × (1301 / 100) = 670.5, which truncates to 670.
        QCOMPARE(x, 670);
        surface.Flush();
        const QImage& img = surface.Image();
        if (row >= img.height()) {
            QCOMPARE(CountColour(img, Black), 0);
            return;
        }
        // Width 2 flat: columns x-1, x; rows row-5 .. row+4.
        for (int y = row - 5; y < row + 5; ++y) {
            // A 2-wide flat mark covers columns x-1 and x and rows row-5 through row+4, which is
            // 10 rows.
            QCOMPARE(img.pixel(x - 1, y) | 0xff000000u, Black);
            QCOMPARE(img.pixel(x, y) | 0xff000000u, Black);
            // Column x-2 stays white, which shows that the pen really is 2 wide and centred to the
            // left of x.
            QCOMPARE(img.pixel(x - 2, y) | 0xff000000u, White);
        }
        // The row just above the mark stays white: flat caps do not reach past the end of the
        // mark.
        QCOMPARE(img.pixel(x - 1, row - 6) | 0xff000000u, White);
        // The label "50" starts at the tick's column just under the mark.
        bool labelInk = false;
        // This looks for label ink in a 20×15 box under the mark, starting at the tick's column.
        for (int y = row + 5; y < row + 20; ++y)
            for (int xx = x; xx < x + 20; ++xx)
                labelInk |= (img.pixel(xx, y) | 0xff000000u) != White;
        QVERIFY(labelInk);
    }

    // Every pixel an x tick changes lies in XTickRect, on any background, and a tick drawn again
    // over itself changes nothing (the Monte Carlo batch draws the tick at a again only over the
    // dots that touch this rectangle).
    void xTickRectHoldsTheTick_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("5") << 5.0;
        QTest::newRow("-2999999,5") << -2999999.5;
        QTest::newRow("1E-7") << 1e-7;
        QTest::newRow("0,123456789012345") << 0.123456789012345;
    }
    void xTickRectHoldsTheTick()
    {
        QFETCH(double, x);
        // The world starts one unit left of x, so the tick falls on column 20 + 1301 / 10, inside
        // the plot near its left side.
        SetWorld(x - 1, 10, 0, 1);
        DrawingSurface surface(QSize(1366, 768));
        QFont labels(QStringLiteral("Liberation Sans"));
        labels.setPixelSize(11);
        surface.SetFont(labels);
        PlotFrame frame(surface, { false, PlotFamily::Base::FixedMin }, World());
        surface.SetPenRgb(qRgb(0, 0, 255));
        surface.SetBrushColor(QColor(255, 0, 0));
        // This fills the whole window red with a blue outline, so any white the tick or label
        // draws shows up as a change.
        surface.Rectangle(0, 0, 1366, 768);
        // The brush goes back to white before the tick is drawn.
        surface.SetBrushColor(Qt::white);
        // QImage::copy gives an independent image, so later drawing cannot alter before.
        const QImage before = Of(surface).copy();
        frame.DrawXTick(x);
        const QImage once = Of(surface).copy();
        const QRect rect = frame.XTickRect(x);
        // The size limit keeps the rectangle close around the tick and label; a window-sized
        // rectangle would pass the containment check trivially.
        QVERIFY(rect.width() < 200 && rect.height() < 40);
        int changed = 0;
        for (int py = 0; py < 768; ++py)
            for (int px = 0; px < 1366; ++px)
                if (before.pixel(px, py) != once.pixel(px, py)) {
                    ++changed;
                    QVERIFY2(rect.contains(px, py), qPrintable(QString("%1, %2").arg(px).arg(py)));
                }
        // More than 20 changed pixels prove that a tick was actually drawn, so the containment
        // check has something to test.
        QVERIFY(changed > 20);
        // A second draw over the same spot must leave the picture exactly as it was after the
        // first.
        frame.DrawXTick(x);
        QCOMPARE(Of(surface), once);
    }

    void yTickOnSecondInterval()
    {
        // With the world starting at 500, XMin is no longer 0, yet the y tick still stands at the
        // plot's left edge.
        SetWorld(500, 500, 0, 1);
        DrawingSurface surface(QSize(1366, 768));
        PlotFrame frame(surface, {}, World());
        frame.ClearPlot();
        frame.DrawYTick(0.5);
        const int y = frame.PixelY(0.5);
        QCOMPARE(frame.PixelX(World().XMin), 20);
        // Mark from column 15 to 24 (flat ends), rows y-1 and y.
        for (int x = 15; x < 25; ++x) {
            // The mark is 10 columns, 15 through 24, centred on column 20, and 2 rows, y-1 and y.
            QCOMPARE(At(surface, x, y), Black);
            QCOMPARE(At(surface, x, y - 1), Black);
        }
        // Column 14 and row y+1 stay white, so the mark does not overshoot either way.
        QCOMPARE(At(surface, 14, y), White);
        QCOMPARE(At(surface, 20, y + 1), White);
    }

    void plotPointRange_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("redPixels");
        // A dot covers 3×3 = 9 red pixels; the top of the world, YMin + YSpan = -0.5 + 2 = 1.5, is
        // still inside.
        QTest::newRow("exactly the top") << 1.5 << 9;
        // One step past the top, the value is outside the range and no dot is drawn at all.
        QTest::newRow("just above the top") << std::nextafter(1.5, 2.0) << 0;
        QTest::newRow("exactly the bottom") << -0.5 << 9;
        QTest::newRow("just below the bottom") << std::nextafter(-0.5, -1.0) << 0;
        QTest::newRow("inside") << 0.25 << 9;
    }
    void plotPointRange()
    {
        QFETCH(double, y);
        QFETCH(int, redPixels);
        SetWorld(0, 10, -0.5, 2);
        DrawingSurface surface(QSize(400, 300));
        PlotFrame frame(surface, {}, World());
        frame.ClearPlot();
        frame.PlotPoint(5, y);
        surface.Flush();
        // The dot is centred on the mapped pixel, so all nine pixels around it are checked.
        QCOMPARE(CountColour(surface.Image(), Red), redPixels);
        if (redPixels) {
            const int px = frame.PixelX(5), py = frame.PixelY(y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    QCOMPARE(surface.Image().pixel(px + dx, py + dy) | 0xff000000u, Red);
        }
        // The dot's pen is set even when nothing is drawn.
        QCOMPARE(surface.PenWidth(), 3);
        // Even for a rejected point the surface is left with the dot's pen: width 3 and flat caps.
        QCOMPARE(surface.PenCap(), Qt::FlatCap);
    }

    // A known world and a full set of axes and ticks, read back from the picture.
    void axesAndTicksScreenshot()
    {
        // Zero lies 2 of 8 units above YMin, giving row 713 - 162 = 551, and 1 of 10 units right
        // of XMin, giving column 20 + 130.1 = 150.
        SetWorld(-1, 10, -2, 8);
        DrawingSurface surface(QSize(1366, 768));
        PlotFrame frame(surface, {}, World());
        frame.ClearPlot();
        frame.DrawXAxis();
        frame.DrawYAxis();
        for (int x = 1; x <= 8; ++x)
            frame.DrawXTick(x);
        for (int y = 2; y <= 6; y += 2)
            frame.DrawYTick(y);
        surface.Flush();
        const QImage& img = surface.Image();
        const int axisRow = frame.PixelY(0), axisCol = frame.PixelX(0);
        QCOMPARE(axisRow, 551);
        QCOMPARE(axisCol, 150);
        // The x axis: black from plot edge to plot edge on its two rows, white just outside.
        for (int x = 21; x < 1320; ++x) {
            // The x axis is 2 rows thick (axisRow-1 and axisRow) and runs from just inside the
            // left edge to just inside the right edge.
            QCOMPARE(img.pixel(x, axisRow) | 0xff000000u, Black);
            QCOMPARE(img.pixel(x, axisRow - 1) | 0xff000000u, Black);
        }
        // Ticks lie 130.1 px apart from column 150, so any ink just above the axis must be within
        // one column of a multiple of 130.
        for (int x = 200; x < 1300; x += 37)
            if ((img.pixel(x, axisRow - 2) | 0xff000000u) != White)
                QVERIFY((x - 150) % 130 <= 1 || (x - 150) % 130 == 129); // only tick columns
        // The y axis spans the plot from the top row 65 to the bottom row 713.
        for (int y = 66; y < 713; ++y)
            QCOMPARE(img.pixel(axisCol, y) | 0xff000000u, Black);
        // The tick marks below the axis, found in the row between the axis and the labels.
        QList<int> ticks;
        // Three rows below the axis crosses the tick marks but lies above the labels.
        const int probe = axisRow + 3;
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, probe) | 0xff000000u) == Black
                && (img.pixel(x - 1, probe) | 0xff000000u) != Black)
                ticks << x + 1; // a 2-wide mark ends on its centre column
        QList<int> expected;
        for (int x = 1; x <= 8; ++x)
            expected << frame.PixelX(x);
        // The y axis at column 150 lies left of every tick at 1..8, so it comes first in the
        // left-to-right scan.
        expected.insert(0, axisCol); // the y axis crosses the probe row too
        QCOMPARE(ticks, expected);
        // The y ticks left of the y axis.
        QList<int> yTicks;
        // A column 4 px left of the y axis crosses each y tick; scanning downward finds them from
        // the largest y to the smallest.
        for (int y = 60; y < 720; ++y)
            if ((img.pixel(axisCol - 4, y) | 0xff000000u) == Black
                && (img.pixel(axisCol - 4, y - 1) | 0xff000000u) != Black)
                yTicks << y + 1;
        // (the x axis crosses that column too)
        QCOMPARE(
            yTicks, (QList<int> { frame.PixelY(6), frame.PixelY(4), frame.PixelY(2), axisRow }));
    }

    void drawingStatePersists()
    {
        SetWorld(0, 1, 0, 1);
        DrawingSurface surface(QSize(200, 200));
        // A new surface starts with a black, 1-wide, solid, round-capped pen.
        QCOMPARE(surface.PenColor(), QColor(Qt::black));
        QCOMPARE(surface.PenWidth(), 1);
        QCOMPARE(surface.PenStyle(), Qt::SolidLine);
        QCOMPARE(surface.PenCap(), Qt::RoundCap);
        PlotFrame frame(surface, {}, World());
        frame.ClearPlot();
        // ClearPlot leaves both pen and brush white.
        QCOMPARE(surface.PenColor(), QColor(Qt::white));
        QCOMPARE(surface.BrushColor(), QColor(Qt::white));
        frame.DrawXAxis(); // keeps the round ends it found
        QCOMPARE(surface.PenCap(), Qt::RoundCap);
        frame.DrawXTick(0.5);
        frame.DrawYAxis();
        // After the tick and the y axis, the pen stays at 2 wide with flat caps.
        QCOMPARE(surface.PenCap(), Qt::FlatCap);
        QCOMPARE(surface.PenWidth(), 2);
        // A resize clears the picture but not the state.
        surface.Resize(QSize(300, 300));
        QCOMPARE(surface.PenCap(), Qt::FlatCap);
        // The picture holds no black after the resize, yet the pen state checked just above
        // survives it.
        QCOMPARE(CountColour(surface.Image(), Black), 0);
    }

    // The direct path for axis-aligned flat strokes against QPainter's own rendering.
    void directStrokesMatchPainter_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        // There are 7 widths, 5 lengths and 7 placements, giving 245 rows, plus four rows that
        // exercise other stroke shapes.
        for (int width : { 1, 2, 3, 4, 5, 9, 10 })
            for (int length : { 1, 2, 3, 4, 11 }) {
                const QByteArray w
                    = "w" + QByteArray::number(width) + " len" + QByteArray::number(length);
                QTest::newRow(w + " down") << width << 20 << 20 << 20 << 20 + length;
                QTest::newRow(w + " up") << width << 21 << 30 << 21 << 30 - length;
                QTest::newRow(w + " right") << width << 5 << 40 << 5 + length << 40;
                QTest::newRow(w + " left") << width << 50 << 7 << 50 - length << 7;
                // These rows start at or just past the 64×64 image's edge, so the stroke is partly
                // clipped.
                QTest::newRow(w + " off top-left") << width << 0 << -1 << 0 << -1 + length;
                QTest::newRow(w + " off right") << width << 63 << 10 << 63 + length << 10;
                QTest::newRow(w + " off bottom") << width << 30 << 62 << 30 << 62 + length;
            }
        // The remaining rows cover a zero-length stroke, a diagonal line, a stroke wholly off the
        // image, and one crossing the whole image.
        QTest::newRow("w3 zero length") << 3 << 10 << 10 << 10 << 10;
        QTest::newRow("w3 diagonal") << 3 << 10 << 10 << 20 << 17;
        QTest::newRow("w3 far outside") << 3 << -5000 << 10 << -4000 << 10;
        QTest::newRow("w3 across the whole image") << 3 << -100 << 32 << 500 << 32;
    }
    void directStrokesMatchPainter()
    {
        QFETCH(int, width);
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        // Each picture is indexed by the bool: 0 holds QPainter's rendering and 1 the direct path.
        QImage pictures[2];
        for (bool direct : { false, true }) {
            DrawingSurface surface(QSize(64, 64));
            surface.SetDirectStrokes(direct);
            surface.SetPenCap(Qt::FlatCap);
            surface.SetPenWidth(width);
            surface.SetPenColor(QColor(0, 128, 0));
            surface.Line(x1, y1, x2, y2);
            surface.Flush();
            pictures[direct] = surface.Image();
        }
        // The two paths must produce pixel-identical pictures.
        QCOMPARE(pictures[1], pictures[0]);
    }

    void repaintHookRateAndUpdate()
    {
        SetWorld(0, 1, 0, 1);
        DrawingSurface surface(QSize(300, 300));
        PlotFrame frame(surface, {}, World());
        int repaints = 0, updates = 0;
        // The update hook counts notices that the picture has changed.
        surface.SetUpdateHook([&] { ++updates; });
        // Interval 0: the clock is due at every check, so the count shows the check spacing.
        surface.SetRepaintHook([&] { ++repaints; }, 0);
        for (int i = 0; i < 1000; ++i)
            frame.PlotPoint(0.5, 0.5);
        // With interval 0 every check is due, so 1000 points give 1000 / 256 = 3 repaints, one
        // check per 256 points.
        QCOMPARE(repaints, 1000 / 256);
        // Only one update notice arrives before a Flush, however many points are drawn.
        QCOMPARE(updates, 1);
        surface.Flush();
        frame.PlotPoint(0.5, 0.5);
        // After a Flush, the next point raises a fresh update notice.
        QCOMPARE(updates, 2);
        // A long interval: no repaint in a short run.
        surface.SetRepaintHook([&] { ++repaints; }, 1000000);
        repaints = 0;
        for (int i = 0; i < 1000; ++i)
            frame.PlotPoint(0.5, 0.5);
        // With a 1000000 interval the clock is never due during this run.
        QCOMPARE(repaints, 0);
    }

    // A copy taken while drawing goes on keeps what it showed.
    void copiesAreSnapshots()
    {
        DrawingSurface surface(QSize(50, 50));
        surface.SetPenCap(Qt::FlatCap);
        surface.SetPenWidth(3);
        surface.Line(10, 10, 10, 20);
        surface.Flush();
        const QImage before = surface.Image();
        surface.Line(30, 10, 30, 20);
        surface.Flush();
        // A 3-wide flat line from row 10 to row 20 covers 3 × 10 = 30 pixels; the earlier copy
        // keeps only the first line, while the surface now has both.
        QCOMPARE(CountColour(before, Black), 30);
        QCOMPARE(CountColour(surface.Image(), Black), 60);
    }
};

QTEST_MAIN(TestPlotFrame)
#include "tst_plot_frame.moc"
