// SPDX-License-Identifier: GPL-3.0-or-later
#include "monte_carlo.h"

#include <QCoreApplication>

#include "common/canvas.h"
#include "common/numtext.h"
#include "common/plot_frame.h"
#include "common/random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// Estimates and errors pass through a 64-bit integer after being multiplied by 10^4.
constexpr double ScaledLimit = 9.2e18;

// Where the function is undefined: 1/x at 0, ln x at x <= 0.
bool Defined(McFunction f, double x)
{
    switch (f) {
    case McFunction::Ln:
        return x > 0;
    case McFunction::Reciprocal:
        return x != 0;
    default:
        return true;
    }
}

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
} // namespace

double Integrand(McFunction f, double x)
{
    switch (f) {
    case McFunction::Exp:
        return std::exp(x);
    case McFunction::Sin:
        return std::sin(x);
    case McFunction::Cos:
        return std::cos(x);
    case McFunction::Ln:
        return std::log(x);
    case McFunction::Square:
        return x * x;
    case McFunction::Reciprocal:
        return 1 / x;
    }
    return 0;
}

double Antiderivative(McFunction f, double x)
{
    switch (f) {
    case McFunction::Exp:
        return std::exp(x);
    case McFunction::Sin:
        return -std::cos(x);
    case McFunction::Cos:
        return std::sin(x);
    case McFunction::Ln:
        return x * std::log(x) - x;
    case McFunction::Square:
        return x * x * x / 3;
    case McFunction::Reciprocal:
        return std::log(std::fabs(x));
    }
    return 0;
}

QString FunctionCaption(McFunction f)
{
    switch (f) {
    case McFunction::Exp:
        return QStringLiteral("f(x) = exp(x)");
    case McFunction::Sin:
        return QStringLiteral("f(x) = sin(x)");
    case McFunction::Cos:
        return QStringLiteral("f(x) = cos(x)");
    case McFunction::Ln:
        return QStringLiteral("f(x) = ln(x)");
    case McFunction::Square:
        return QStringLiteral("f(x) = x^2");
    case McFunction::Reciprocal:
        return QStringLiteral("f(x) = 1/x");
    }
    return {};
}

double CutToFourDecimals(double v)
{
    return static_cast<double>(static_cast<int64_t>(v * 10000)) / 10000;
}

QString MonteCarloDemo::Message(SetupResult result)
{
    switch (result) {
    case SetupResult::Drawn:
        break;
    case SetupResult::OutsideDomain:
        return QCoreApplication::translate(
            "MonteCarloDemo", "Az intervallumban vannak értelmezési tartományon kívüli pontok!");
    case SetupResult::TooLarge:
        return QCoreApplication::translate(
            "MonteCarloDemo", "Az intervallumban a függvény vagy az integrál értéke túl nagy!");
    case SetupResult::FarFromZero:
        return QCoreApplication::translate(
            "MonteCarloDemo", "Az intervallum a hosszához képest túl messze van a 0-tól!");
    case SetupResult::TooLong:
        return QCoreApplication::translate("MonteCarloDemo", "Az intervallum túl hosszú!");
    case SetupResult::TooShort:
        return QCoreApplication::translate("MonteCarloDemo", "Az intervallum túl rövid!");
    }
    return {};
}

void MonteCarloDemo::Reset()
{
    PointCount = 0;
    HitCount = 0;
    course_.Clear();
    exact_ = CourseNaN;
    spread_ = CourseNaN;
}

bool MonteCarloDemo::OnBranch(double x) const
{
    switch (Function) {
    case McFunction::Ln:
        return x > 0;
    case McFunction::Reciprocal:
        return x != 0 && (x > 0) == (LowerEnd > 0);
    default:
        return true;
    }
}

MonteCarloDemo::SetupResult MonteCarloDemo::Setup(const MonteCarloSettings& settings)
{
    const double a = settings.a, b = settings.b;
    LowerEnd = a;
    UpperEnd = b;
    Function = settings.function;
    const McFunction f = Function;
    WorldRect& world = Frame().World();
    const int w = Frame().Surface().Width(), h = Frame().Surface().Height();
    const int plotWidth = w - 65;

    // The scan maps with x = 0 at column 20, so the columns of a far-off interval are huge.
    world.XSpan = b - a;
    world.XMin = 0;
    world.YMin = 0;
    const double firstColumn = std::trunc(plotWidth * (a - world.XMin) / world.XSpan + 20);
    const double lastColumn = std::trunc(plotWidth * (b - world.XMin) / world.XSpan + 20);

    // The domain first, also where the scan's columns cannot be counted. ln and 1/x are
    // undefined at 0; with a defined, the scan reaches an abscissa outside the domain only by
    // running over column 20, whose abscissa is 0 (an interval across 0 always does, one too
    // long to map included). The scan below also catches an abscissa that rounds to 0.
    const bool scansColumnAtZero = (firstColumn <= 20 && lastColumn >= 20) || (a <= 0 && 0 <= b);
    if (!Defined(f, a) || (!Defined(f, 0) && scansColumnAtZero))
        return SetupResult::OutsideDomain;

    if (!std::isfinite(world.XSpan))
        return SetupResult::TooLong;
    constexpr double intMin = std::numeric_limits<int32_t>::min();
    constexpr double intMax = std::numeric_limits<int32_t>::max();
    if (!(firstColumn >= intMin && lastColumn <= intMax))
        return SetupResult::FarFromZero;

    double m = Integrand(f, a), M = m;
    bool finite = std::isfinite(m);
    for (int64_t i = static_cast<int64_t>(firstColumn); i <= static_cast<int64_t>(lastColumn);
         ++i) {
        const double x = static_cast<double>(i - 20) * world.XSpan / plotWidth + world.XMin;
        if (!Defined(f, x))
            return SetupResult::OutsideDomain;
        const double v = Integrand(f, x);
        finite = finite && std::isfinite(v);
        if (v < m)
            m = v;
        if (v > M)
            M = v;
    }
    // The estimate lies between m (b - a) and M (b - a); the error is the estimate less the exact
    // integral F(b) - F(a).
    const double estimateBound = std::max(std::fabs(m), std::fabs(M)) * ((b - a) * 10000);
    const double errorBound
        = estimateBound + std::fabs(Antiderivative(f, b) - Antiderivative(f, a)) * 10000;
    if (!finite || !std::isfinite(M - m) || !(estimateBound < ScaledLimit)
        || !(errorBound < ScaledLimit))
        return SetupResult::TooLarge;

    // Equal scales on both axes, the box centred in the plot area.
    const double r = static_cast<double>(plotWidth) / (h - 120);
    if ((b - a) / (M - m) > r) { // M = m gives +infinity
        world.XSpan = b - a;
        world.YSpan = world.XSpan / r;
        world.XMin = a;
        world.YMin = m - ((world.YSpan - M) + m) * 0.5;
    } else {
        world.YSpan = M - m;
        world.XSpan = world.YSpan * r;
        world.YMin = m;
        world.XMin = a - ((world.XSpan - b) + a) * 0.5;
    }
    // The mapping divides by both spans: a span of 0 leaves the picture undefined, a subnormal
    // one has lost precision (the other span, derived from it, may already have rounded to 0),
    // and an infinite one collapses the box to one pixel or puts it nowhere.
    if (!std::isfinite(world.XSpan) || !std::isfinite(world.YSpan) || !std::isfinite(world.XMin)
        || !std::isfinite(world.YMin))
        return SetupResult::TooLarge;
    if (!std::isnormal(world.XSpan) || !std::isnormal(world.YSpan))
        return SetupResult::TooShort;
    FunctionMin = m;
    FunctionMax = M;
    exact_ = Antiderivative(f, b) - Antiderivative(f, a);
    // The hit chance of a point: the share of the box under the graph (held in [0, 1]: the scan
    // may miss the function's very extremes).
    const double box = (b - a) * (M - m);
    const double q = box > 0 ? std::clamp((exact_ - (b - a) * m) / box, 0.0, 1.0) : 0;
    spread_ = box * std::sqrt(q * (1 - q));

    DrawingSurface& s = Frame().Surface();
    s.SetPenWidth(2);
    s.SetPenStyle(Qt::SolidLine);
    s.SetPenRgb(Blue);
    s.Rectangle(Frame().PixelX(a), Frame().PixelY(M), Frame().PixelX(b), Frame().PixelY(m));
    Frame().DrawXTick(a);
    Frame().DrawXTick(b);
    DrawFunctionGraph();
    return SetupResult::Drawn;
}

void MonteCarloDemo::DrawFunctionGraph()
{
    DrawingSurface& s = Frame().Surface();
    s.SetPenRgb(Red);
    s.SetPenWidth(2);
    s.SetPenCap(Qt::FlatCap);
    const double a = LowerEnd;
    const int plotWidth = s.Width() - 65;
    s.MoveTo(Frame().PixelX(a), Frame().PixelY(Integrand(Function, a)));
    const WorldRect& world = Frame().World();
    const int last = Frame().PixelX(UpperEnd);
    for (int i = Frame().PixelX(a); i <= last; ++i) {
        const double x = (i - 20) * world.XSpan / plotWidth + world.XMin;
        // A column's abscissa can lie up to a column width below a, and there off the branch
        // the range scan checked; it is drawn with the value at a, the nearest known good one.
        const double v = OnBranch(x) ? Integrand(Function, x) : Integrand(Function, a);
        s.LineTo(Frame().PixelX(x), Frame().PixelY(v));
    }
}

QPoint MonteCarloDemo::DrawDot(double x, double y, uint32_t rgb)
{
    DrawingSurface& s = Frame().Surface();
    s.SetPenWidth(3);
    s.SetPenCap(Qt::FlatCap);
    s.SetPenRgb(rgb);
    const int px = Frame().PixelX(x), py = Frame().PixelY(y);
    s.Line(px, py - 1, px, py + 2);
    return { px, py };
}

void MonteCarloDemo::DrawHitDot(double x, double y)
{
    DrawDot(x, y, Red);
}

void MonteCarloDemo::DrawMissDot(double x, double y)
{
    DrawDot(x, y, Blue);
}

int64_t MonteCarloDemo::ThrowPoints(int64_t k, const std::function<bool()>& afterPoint)
{
    const long double a = LowerEnd, width = static_cast<long double>(UpperEnd) - LowerEnd;
    const long double m = FunctionMin, height = static_cast<long double>(FunctionMax) - m;
    // The tick at a is drawn again after every point, so it stays on top of the dots. The tick
    // paints the same pixels whatever lies under it, so drawing it again over a picture whose
    // tick is on top changes nothing unless the last dot touched it. It is on top after the
    // first point of a batch (the setup drew the graph over it) and after each such dot.
    const bool keepTick = LowerEnd != 0;
    const QRect tick = keepTick ? Frame().XTickRect(LowerEnd) : QRect();
    int64_t thrown = 0;
    while (thrown < k) {
        const double x = static_cast<double>(a + width * random_->Uniform());
        const double y = static_cast<double>(m + height * random_->Uniform());
        const bool hit = Integrand(Function, x) > y;
        const QPoint dot = DrawDot(x, y, hit ? Red : Blue);
        HitCount += hit;
        ++PointCount;
        ++thrown;
        if (course_.Wants(PointCount))
            course_.Add(CourseNow());
        // The dot is 3 wide from one row above its pixel to two below; a pixel to spare.
        if (keepTick
            && (thrown == 1
                || tick.intersects(
                    QRect(QPoint(dot.x() - 2, dot.y() - 2), QPoint(dot.x() + 2, dot.y() + 3)))))
            Frame().DrawXTick(LowerEnd);
        if (afterPoint && !afterPoint())
            break;
    }
    return thrown;
}

double MonteCarloDemo::Estimate() const
{
    const double q = (static_cast<double>(HitCount) / static_cast<double>(PointCount))
            * (FunctionMax - FunctionMin)
        + FunctionMin;
    return static_cast<double>(static_cast<int64_t>(q * ((UpperEnd - LowerEnd) * 10000))) / 10000;
}

double MonteCarloDemo::Error() const
{
    return CutToFourDecimals(
        Antiderivative(Function, LowerEnd) + (Estimate() - Antiderivative(Function, UpperEnd)));
}

double MonteCarloDemo::RawEstimate() const
{
    if (PointCount <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double q = static_cast<double>(HitCount) / static_cast<double>(PointCount);
    return (UpperEnd - LowerEnd) * (FunctionMin + (FunctionMax - FunctionMin) * q);
}

double MonteCarloDemo::StandardError() const
{
    if (PointCount <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double n = static_cast<double>(PointCount);
    const double q = static_cast<double>(HitCount) / n;
    return (UpperEnd - LowerEnd) * (FunctionMax - FunctionMin) * std::sqrt(q * (1 - q) / n);
}

double MonteCarloDemo::RawError() const
{
    return RawEstimate()
        - (Antiderivative(Function, UpperEnd) - Antiderivative(Function, LowerEnd));
}

Readout MonteCarloDemo::ReadoutLines(NumberFormat numbers) const
{
    Readout lines {
        { QCoreApplication::translate("MonteCarloDemo", "Standard hiba a találati arányból: %1"),
            { NoValue } },
        { QCoreApplication::translate("MonteCarloDemo", "Tényleges hiba: %1"), { NoValue } },
        { QCoreApplication::translate("MonteCarloDemo", "Tényleges hiba / standard hiba: %1"),
            { NoValue } },
    };
    if (PointCount <= 0)
        return lines;
    // The error as the window's own panel shows it.
    lines[1].values = { QString::fromStdString(RealToText(Error(), numbers)) };
    // All points hit or all missed: the hit ratio has no spread, so there is no standard error
    // to show or to compare with.
    const double se = StandardError();
    if (se > 0) {
        lines[0].values = { ReadoutNumber(se, numbers) };
        lines[2].values = { ReadoutNumber(RawError() / se, numbers) };
    }
    return lines;
}

QString MonteCarloDemo::Description(NumberFormat numbers) const
{
    if (!(UpperEnd > LowerEnd))
        return QCoreApplication::translate("MonteCarloDemo", "Még nincs ábra.");
    const QString a = ReadoutNumber(LowerEnd, numbers), b = ReadoutNumber(UpperEnd, numbers);
    if (PointCount <= 0)
        return QCoreApplication::translate(
            "MonteCarloDemo", "A függvény grafikonja a [%1; %2] intervallumon; még nincs pont.")
            .arg(a, b);
    return QCoreApplication::translate("MonteCarloDemo",
        "A függvény grafikonja a [%1; %2] intervallumon: %3 pont, ebből %4 a grafikon alatt; "
        "az integrál közelítése %5.")
        .arg(a, b, ReadoutCount(PointCount), ReadoutCount(HitCount),
            ReadoutNumber(Estimate(), numbers));
}

CoursePoint MonteCarloDemo::CourseNow() const
{
    CoursePoint point;
    point.step = PointCount;
    point.value = RawEstimate();
    const double half = 2 * spread_ / std::sqrt(static_cast<double>(PointCount));
    point.low = exact_ - half;
    point.high = exact_ + half;
    return point;
}

CourseView MonteCarloDemo::CourseChart() const
{
    CourseView view;
    view.title = QCoreApplication::translate("MonteCarloDemo", "Az integrál közelítése");
    view.limit = exact_;
    view.points = course_.Points();
    if (PointCount > 0 && (view.points.empty() || view.points.back().step < PointCount))
        view.now = CourseNow();
    return view;
}

QString MonteCarloDemo::CountText() const
{
    return QCoreApplication::translate("MonteCarloDemo", "Pontok száma = %1")
        .arg(QString::fromStdString(IntToText(PointCount)));
}

QString MonteCarloDemo::EstimateText(NumberFormat numbers) const
{
    return QCoreApplication::translate("MonteCarloDemo", "Integrálközelítő érték = %1")
        .arg(QString::fromStdString(RealToText(Estimate(), numbers)));
}

QString MonteCarloDemo::ErrorText(NumberFormat numbers) const
{
    return QCoreApplication::translate("MonteCarloDemo", "Hiba = %1")
        .arg(QString::fromStdString(RealToText(Error(), numbers)));
}
