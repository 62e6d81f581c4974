// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffon.h"

#include <QCoreApplication>

#include "common/canvas.h"
#include "common/numtext.h"
#include "common/plot_frame.h"
#include "common/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

QString Text(const char* caption, const std::string& number)
{
    return QCoreApplication::translate("BuffonDemo", caption).arg(QString::fromStdString(number));
}
} // namespace

bool NeedleCrosses(double offset, double angle)
{
    return std::fabs(static_cast<long double>(offset))
        < 0.5L * std::sin(static_cast<long double>(angle));
}

long double CrossingRatio(int64_t drops, int64_t crossings)
{
    // The product is exact in 64 bits; the quotient cut toward zero is the integer quotient.
    return static_cast<long double>(drops * 10000 / crossings) / 10000;
}

long double RatioDeviation(int64_t drops, int64_t crossings)
{
    const long double d
        = static_cast<long double>(drops) / static_cast<long double>(crossings) - Pi;
    // Cut to a whole number first, so a deviation just below 0 is written as 0, not -0.
    return static_cast<long double>(static_cast<int64_t>(d * 10000)) / 10000;
}

bool PiInterval(int64_t drops, int64_t crossings, double& low, double& high)
{
    if (drops <= 0 || crossings <= 0)
        return false;
    constexpr double z = 1.959963984540054;
    const double n = static_cast<double>(drops);
    const double q = static_cast<double>(crossings) / n;
    const double centre = q + z * z / (2 * n);
    const double half = z * std::sqrt(q * (1 - q) / n + z * z / (4 * n * n));
    const double scale = 1 + z * z / n;
    low = scale / (centre + half);
    high = scale / (centre - half);
    return true;
}

Readout BuffonDemo::ReadoutLines(NumberFormat numbers) const
{
    Readout lines {
        { QCoreApplication::translate("BuffonDemo", "95 %-os intervallum π-re: [%1; %2]"),
            { NoValue, NoValue } },
        { QCoreApplication::translate("BuffonDemo", "π benne van: %1"), { NoValue } },
    };
    double low = 0, high = 0;
    if (!PiInterval(DropCount, CrossCount, low, high))
        return lines;
    // Rounded outward, so the shown interval holds the computed one.
    lines[0].values = { ReadoutFourDecimals(low, numbers, Rounding::Down),
        ReadoutFourDecimals(high, numbers, Rounding::Up) };
    // Whether π is inside is read off the ends as shown, so the answer always agrees with the
    // numbers beside it: π lies between 3,1415 and 3,1416, so the lower end shown is at most π
    // exactly when low < 3,1416, and the upper end at least π exactly when high > 3,1415 (by
    // fma, the sign of the exact difference).
    const bool inside = std::fma(low, 10000, -31416) < 0 && std::fma(high, 10000, -31415) > 0;
    lines[1].values = { inside ? QCoreApplication::translate("BuffonDemo", "igen")
                               : QCoreApplication::translate("BuffonDemo", "nem") };
    return lines;
}

QString BuffonDemo::Description(NumberFormat numbers) const
{
    if (DropCount <= 0)
        return QCoreApplication::translate("BuffonDemo", "Párhuzamos vonalak; még nem esett tű.");
    if (CrossCount <= 0)
        return QCoreApplication::translate(
            "BuffonDemo", "Párhuzamos vonalak: %1 tű, egyik sem esett vonalra.")
            .arg(ReadoutCount(DropCount));
    return QCoreApplication::translate("BuffonDemo",
        "Párhuzamos vonalak: %1 tű, ebből %2 esett vonalra; a kettő aránya %3 (π közelítése).")
        .arg(ReadoutCount(DropCount), ReadoutCount(CrossCount),
            ReadoutNumber(static_cast<double>(CrossingRatio(DropCount, CrossCount)), numbers));
}

void BuffonDemo::Open()
{
    NeedleX1 = NeedleX2 = NeedleY1 = NeedleY2 = 0;
    DropCount = 0;
    CrossCount = 0;
    course_.Clear();
    const DrawingSurface& s = Frame().Surface();
    WorldRect& w = Frame().World();
    w.YSpan = 10;
    w.XSpan = double(s.Width() - 65) * w.YSpan / double(s.Height() - 120);
    w.XMin = 0;
    w.YMin = 0;
}

void BuffonDemo::DrawOpeningPicture()
{
    DrawingSurface& s = Frame().Surface();
    // A reopened window must not show the last opening's needles.
    s.SetPenColor(Qt::white);
    s.SetBrushColor(Qt::white);
    s.Rectangle(0, 0, s.Width(), s.Height());
    s.SetPenWidth(2);
    s.SetPenStyle(Qt::SolidLine);
    s.SetPenCap(Qt::FlatCap);
    s.SetPenColor(Qt::black);
    DrawRuledLines();
}

void BuffonDemo::DrawRuledLines()
{
    PlotFrame& f = Frame();
    const int left = f.PixelX(0), right = f.PixelX(f.World().XSpan);
    for (int l = 1; l <= 5; ++l) {
        const int row = f.PixelY(2 * l - 1);
        f.Surface().Line(left, row, right, row);
    }
}

// Between drops the lines are whole except where the erased needle lay, so only the stretch
// of each line within reach of its stroke is drawn again: the same picture as drawing all five
// lines, at a small part of the cost of a million drops.
void BuffonDemo::RepairRuledLines(int left, int right, int top, int bottom)
{
    // A 3-pixel stroke reaches at most 2 pixels beyond its end points; a line covers its
    // row and the one above it.
    constexpr int Reach = 3;
    PlotFrame& f = Frame();
    const int from = std::max(f.PixelX(0), left - Reach);
    const int to = std::min(f.PixelX(f.World().XSpan), right + Reach + 1);
    if (from >= to)
        return;
    for (int l = 1; l <= 5; ++l) {
        const int row = f.PixelY(2 * l - 1);
        if (row >= top - Reach && row - 1 <= bottom + Reach)
            f.Surface().Line(from, row, to, row);
    }
}

int64_t BuffonDemo::Drop(int64_t count, const std::function<bool()>& beforeEach)
{
    int64_t dropped = 0;
    while (dropped < count) {
        if (beforeEach && !beforeEach())
            break;
        DropOne();
        ++dropped;
    }
    return dropped;
}

void BuffonDemo::DropOne()
{
    PlotFrame& f = Frame();
    DrawingSurface& s = f.Surface();

    // The previous needle stays as a thin blue trace; the lines it covered are drawn again.
    const int x1 = f.PixelX(NeedleX1), y1 = f.PixelY(NeedleY1);
    const int x2 = f.PixelX(NeedleX2), y2 = f.PixelY(NeedleY2);
    s.SetPenWidth(3);
    s.SetPenStyle(Qt::SolidLine);
    s.SetPenCap(Qt::FlatCap);
    s.SetPenColor(Qt::white);
    s.Line(x1, y1, x2, y2);
    s.SetPenWidth(1);
    s.SetPenColor(Blue);
    s.Line(x1, y1, x2, y2);
    s.SetPenWidth(2);
    s.SetPenColor(Qt::black);
    RepairRuledLines(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2));

    // The draws in this order: strip, centre, offset, angle.
    StripIndex = random_->Below(5);
    NeedleCentreX = static_cast<double>(
        0.5L + (static_cast<long double>(f.World().XSpan) - 1) * random_->Uniform());
    CentreOffset = static_cast<double>(2.0L * random_->Uniform() - 1);
    NeedleAngle = static_cast<double>(Pi * random_->Uniform());

    const long double c = NeedleCentreX;
    const long double y0 = 2.0L * StripIndex + 1 + CentreOffset;
    const long double halfCos = 0.5L * std::cos(static_cast<long double>(NeedleAngle));
    const long double halfSin = 0.5L * std::sin(static_cast<long double>(NeedleAngle));
    NeedleX1 = static_cast<double>(c - halfCos);
    NeedleX2 = static_cast<double>(c + halfCos);
    NeedleY1 = static_cast<double>(y0 - halfSin);
    NeedleY2 = static_cast<double>(y0 + halfSin);

    s.SetPenWidth(3);
    s.SetPenColor(Red);
    s.Line(f.PixelX(NeedleX1), f.PixelY(NeedleY1), f.PixelX(NeedleX2), f.PixelY(NeedleY2));

    // Counted after the drawing, both at once: a readout shown from inside the drawing sees the
    // needles before this one.
    ++DropCount;
    if (NeedleCrosses(CentreOffset, NeedleAngle))
        ++CrossCount;
    if (course_.Wants(DropCount))
        course_.Add(CourseNow());
}

CoursePoint BuffonDemo::CourseNow() const
{
    CoursePoint point;
    point.step = DropCount;
    if (CrossCount > 0)
        point.value = static_cast<double>(DropCount) / static_cast<double>(CrossCount);
    PiInterval(DropCount, CrossCount, point.low, point.high);
    return point;
}

CourseView BuffonDemo::CourseChart() const
{
    CourseView view;
    view.title = QCoreApplication::translate("BuffonDemo", "Leejtések / vonalra esések");
    view.limit = std::numbers::pi;
    view.points = course_.Points();
    if (DropCount > 0 && (view.points.empty() || view.points.back().step < DropCount))
        view.now = CourseNow();
    return view;
}

QString BuffonDemo::DropText() const
{
    return Text(QT_TRANSLATE_NOOP("BuffonDemo", "Leejtések száma = %1"), IntToText(DropCount));
}

QString BuffonDemo::CrossText() const
{
    return Text(
        QT_TRANSLATE_NOOP("BuffonDemo", "Vonalra esések száma = %1"), IntToText(CrossCount));
}

QString BuffonDemo::RatioText(NumberFormat numbers) const
{
    return Text(QT_TRANSLATE_NOOP("BuffonDemo", "A kettő aránya = %1"),
        RealToText(CrossingRatio(DropCount, CrossCount), numbers));
}

QString BuffonDemo::DeviationText(NumberFormat numbers) const
{
    return Text(QT_TRANSLATE_NOOP("BuffonDemo", "Eltérés = %1"),
        RealToText(RatioDeviation(DropCount, CrossCount), numbers));
}
