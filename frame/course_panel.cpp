// SPDX-License-Identifier: GPL-3.0-or-later
#include "course_panel.h"

#include "common/readout.h"
#include "frame/platform.h"

#include <QAction>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
// The band: the limit's blue, pale, so the course stays readable over it.
constexpr QRgb Band = qRgb(208, 222, 255);

// The panel paints the law's course whenever it is painted: with the live view's repaint during
// runs, at a paced step, and with the window after drawing. It takes no input: clicks and the
// right-click menu go through to the picture.
class CourseChart : public QWidget {
public:
    CourseChart(QWidget* parent, const NumberFormat& numbers, std::function<CourseView()> view)
        : QWidget(parent)
        , numbers_(numbers)
        , view_(std::move(view))
    {
        // Not marked opaque: Qt would then leave it out when the window repaints the picture
        // under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CoursePanel::Draw(painter, rect(), view_(), numbers_);
    }

private:
    const NumberFormat& numbers_;
    std::function<CourseView()> view_;
};

// "1", "10", "10²", "10³", ...: the decades of the step axis.
QString DecadeText(int k)
{
    if (k == 0)
        return QStringLiteral("1");
    if (k == 1)
        return QStringLiteral("10");
    static constexpr char16_t Superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString exponent;
    for (const QChar digit : QString::number(k))
        exponent += QChar(Superscripts[digit.digitValue()]);
    return QStringLiteral("10") + exponent;
}

// Far beyond the panel, but within what the painter's integer rounding takes.
double HeldCoordinate(double v)
{
    return std::clamp(v, -1e6, 1e6);
}

QString Name()
{
    return QCoreApplication::translate("LawWindow", "Menet");
}
} // namespace

CoursePanel::CoursePanel(QWidget& window, QAction& choice, const NumberFormat& numbers,
    std::function<CourseView()> view, std::function<int()> topLeftBottom)
    : window_(window)
    , action_(&choice)
    , numbers_(numbers)
    , view_(std::move(view))
    , topLeftBottom_(std::move(topLeftBottom))
{
}

void CoursePanel::Enable(CourseCorner corner)
{
    if (corner == CourseCorner::None || Enabled())
        return;
    corner_ = corner;
    panel_ = new CourseChart(&window_, numbers_, [this] { return Shown(); });
    panel_->setObjectName(QStringLiteral("CoursePanel"));
    panel_->hide();
    // F3 answers in the windows that have a chart; each follows the program's choice.
    window_.addAction(action_);
    QObject::connect(action_, &QAction::toggled, panel_, [this] { Refresh(); });
    Retranslate();
}

CourseView CoursePanel::Shown() const
{
    CourseView view = view_();
    if (blank_)
        return { view.title, CourseNaN, {}, std::nullopt };
    return view;
}

bool CoursePanel::On() const
{
    return Enabled() && action_->isChecked();
}

void CoursePanel::Retranslate()
{
    if (!Enabled())
        return;
    action_->setText(Name());
    panel_->setAccessibleName(Name());
}

QRect CoursePanel::Place() const
{
    // About a fifth of the window's width, in the plot area (columns 20 … W − 45, rows 65 …
    // H − 55), clear of the axes' labels.
    const int w = window_.width(), h = window_.height();
    const int width = std::max(200, w / 5);
    const int height = width * 3 / 5;
    switch (corner_) {
    case CourseCorner::None:
        break;
    case CourseCorner::TopLeft:
        return { 60, 70, width, height };
    case CourseCorner::UnderTopLeftPanels:
        return { 8, topLeftBottom_() + 8, width, height };
    case CourseCorner::BottomRight:
        return { w - 53 - width, h - 67 - height, width, height };
    }
    return {};
}

void CoursePanel::Refresh()
{
    if (!On()) {
        if (panel_)
            panel_->hide();
        return;
    }
    const QRect place = Place();
    if (panel_->geometry() != place)
        panel_->setGeometry(place);
    panel_->setAccessibleDescription(view_().title);
    if (panel_->isHidden()) {
        panel_->show();
        panel_->raise();
    }
    panel_->update();
}

void CoursePanel::Draw(
    QPainter& painter, const QRect& box, const CourseView& view, NumberFormat numbers)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QFont font = platform::ArialFont(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int line = metrics.height();
    painter.drawText(QRect(box.left() + 6, box.top() + 3, box.width() - 12, line),
        Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(view.title, Qt::ElideRight, box.width() - 12));

    if (!std::isfinite(view.limit) && view.Steps() == 0) {
        painter.restore();
        return;
    }
    const CourseRange range = CourseYRange(view);
    const QString highText = ReadoutNumber(range.high, numbers);
    const QString lowText = ReadoutNumber(range.low, numbers);
    const QString limitText = ReadoutNumber(view.limit, numbers);
    const int labels = std::max({ metrics.horizontalAdvance(highText),
        metrics.horizontalAdvance(lowText), metrics.horizontalAdvance(limitText) });
    const QRect plot(QPoint(box.left() + 10 + labels, box.top() + 3 + line + 8),
        QPoint(box.right() - 10, box.bottom() - line - 6));
    if (plot.width() < 10 || plot.height() < 10) {
        painter.restore();
        return;
    }

    // Steps on a logarithmic axis from 1 to N (at least one decade), values upwards.
    const int64_t steps = std::max<int64_t>(view.Steps(), 10);
    const double decades = std::log10(double(steps));
    const auto column = [&](int64_t step) {
        return plot.left() + plot.width() * std::log10(double(step)) / decades;
    };
    const auto row = [&](double v) {
        return HeldCoordinate(
            plot.bottom() - plot.height() * (v - range.low) / (range.high - range.low));
    };
    std::vector<CoursePoint> points(view.points.begin(), view.points.end());
    if (view.now)
        points.push_back(*view.now);

    painter.setClipRect(plot.adjusted(0, 0, 1, 1));
    // The band: one filled shape for each stretch of steps that have one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Band));
    for (size_t from = 0; from < points.size();) {
        size_t to = from;
        while (
            to < points.size() && std::isfinite(points[to].low) && std::isfinite(points[to].high))
            ++to;
        if (to > from) {
            QPolygonF shape;
            for (size_t i = from; i < to; ++i)
                shape << QPointF(column(points[i].step), row(points[i].high));
            for (size_t i = to; i-- > from;)
                shape << QPointF(column(points[i].step), row(points[i].low));
            painter.drawPolygon(shape);
        }
        from = to + 1;
    }
    painter.setBrush(Qt::NoBrush);
    if (std::isfinite(view.limit)) {
        painter.setPen(QPen(QColor(Blue), 1));
        const double y = std::round(row(view.limit));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // The course, broken where the quantity is not defined. Two pixels thick: the one-pixel
    // line three times, a pixel apart across and down (a wide pen's stroker costs ten times as
    // much, a cost the live view would pay at every repaint).
    painter.setPen(QPen(QColor(Red), 1));
    QPolygonF stretch;
    const auto flush = [&] {
        for (const QPointF shift : { QPointF(0, 0), QPointF(1, 0), QPointF(0, 1) }) {
            if (stretch.size() == 1)
                painter.drawPoint(stretch.front() + shift);
            else if (stretch.size() > 1)
                painter.drawPolyline(stretch.translated(shift));
        }
        stretch.clear();
    };
    for (const CoursePoint& p : points) {
        if (std::isfinite(p.value))
            stretch << QPointF(column(p.step), row(p.value));
        else
            flush();
    }
    flush();
    painter.setClipping(false);

    // The axes, the decades and the values.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    int labelsEnd = box.left();
    for (int k = 0; k <= int(std::floor(decades + 1e-9)); ++k) {
        const int x = int(std::lround(plot.left() + plot.width() * k / decades));
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        const QString text = DecadeText(k);
        const int width = metrics.horizontalAdvance(text);
        const int left = std::min(x - width / 2, box.right() - 3 - width);
        if (left < labelsEnd + 4)
            continue; // the decades crowd: every label that fits
        painter.drawText(QRect(left, plot.bottom() + 4, width, line), Qt::AlignCenter, text);
        labelsEnd = left + width;
    }
    const auto valueLabel = [&](double y, const QString& text) {
        const QRect place(box.left() + 4, int(std::lround(y)) - line / 2, labels, line);
        painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter, text);
    };
    const double limitRow = std::isfinite(view.limit) ? row(view.limit) : -1e9;
    for (const auto& [y, text] :
        { std::pair(double(plot.top()), highText), std::pair(double(plot.bottom()), lowText) })
        if (std::fabs(y - limitRow) >= line)
            valueLabel(y, text);
    if (limitRow >= plot.top() && limitRow <= plot.bottom()) {
        painter.setPen(QColor(Blue));
        valueLabel(limitRow, limitText);
    }
    painter.restore();
}
