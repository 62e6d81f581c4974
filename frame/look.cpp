// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include "frame/platform.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

double Luminance(const QColor& colour)
{
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
// The designed look's colours.
constexpr QRgb DialogGrey = qRgb(232, 232, 231);
// Disabled captions: grey enough to tell from black, 4:1 on the dialogs' grey and more on white.
constexpr QRgb DisabledGrey = qRgb(110, 110, 110);
// The focus ring where the window's own colours leave it free: a deep blue, 5.6:1 on the
// dialogs' grey, 6.9:1 on white.
constexpr QRgb RingBlue = qRgb(0, 84, 192);

// The tallest window laid out at fixed places (the sample window) with its title bar: larger
// text grows the fixed places only as far as that still fits the screen.
constexpr int TallestFixedWindow = 545 + 40;
constexpr double DesignedTextPixels = 13.0;

// The text colour against every background in `backgrounds` at least `minimum`: `text` when it
// is, else `text` moved towards `strong` until it is, else black or white.
QColor Readable(
    QColor text, const QColor& strong, std::initializer_list<QColor> backgrounds, double minimum)
{
    const auto worst = [&](const QColor& c) {
        double least = 21;
        for (const QColor& b : backgrounds)
            least = std::min(least, Contrast(c, b));
        return least;
    };
    for (int step = 0; step <= 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed
            = QColor::fromRgbF(float(text.redF() + (strong.redF() - text.redF()) * t),
                float(text.greenF() + (strong.greenF() - text.greenF()) * t),
                float(text.blueF() + (strong.blueF() - text.blueF()) * t));
        if (worst(mixed) >= minimum)
            return mixed;
    }
    return worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

// Every text role readable on its background: enabled text at 4.5:1, disabled at 3:1. A push
// button's face is a gradient up to a quarter lighter than its colour.
void MakeReadable(QPalette& palette)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        { QPalette::WindowText, QPalette::Window },
        { QPalette::ButtonText, QPalette::Button },
        { QPalette::Text, QPalette::Base },
    };
    for (const auto& [text, background] : pairs) {
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            const QColor back = palette.color(group, background);
            palette.setColor(group, text,
                Readable(palette.color(group, text), palette.color(group, text),
                    { back, back.lighter(124) }, 4.5));
        }
        const QColor back = palette.color(QPalette::Disabled, background);
        palette.setColor(QPalette::Disabled, text,
            Readable(palette.color(QPalette::Disabled, text), palette.color(QPalette::Active, text),
                { back, back.lighter(124) }, Look::DisabledContrast + 0.5));
    }
}

// Every colour of every group set in the palette itself, so a window shows these whatever the
// application's palette holds.
QPalette Explicit(const QPalette& palette)
{
    QPalette all;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            all.setBrush(g, r, palette.brush(g, r));
        }
    return all;
}

bool Dark(const QPalette& palette)
{
    return Luminance(palette.color(QPalette::Window))
        < Luminance(palette.color(QPalette::WindowText));
}
} // namespace

Look::Look(
    const QPalette& desktop, const QFont& desktopFont, double desktopFontPixels, int screenHeight)
    : desktop_(desktop)
    , desktopFont_(desktopFont)
{
    desktopColours_ = Contrast(desktop.color(QPalette::Active, QPalette::Window),
                          desktop.color(QPalette::Active, QPalette::WindowText))
        >= HighContrast;
    desktopText_ = desktopFontPixels >= LargerText;
    if (desktopText_) {
        // As much larger as the desktop's text is, in height and, for a wider face, in width.
        desktopFont_.setPixelSize(int(std::lround(desktopFontPixels)));
        const QString sample = QStringLiteral("Atommagok bomlásának exponenciális törvénye");
        const double wanted = std::max(desktopFontPixels / DesignedTextPixels,
            QFontMetricsF(desktopFont_).horizontalAdvance(sample)
                / QFontMetricsF(platform::ArialFont(13)).horizontalAdvance(sample));
        const double room = double(screenHeight) / TallestFixedWindow;
        scale_ = std::clamp(wanted, 1.0, std::max(room, 1.0));
        // Where the screen has no room for that much, the text is as much smaller.
        if (scale_ < wanted)
            desktopFont_.setPixelSize(int(desktopFontPixels * scale_ / wanted));
    }
}

Look Look::OfDesktop()
{
    const QFont font = QApplication::font();
    const QScreen* screen = QGuiApplication::primaryScreen();
    double pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    return Look(
        QApplication::palette(), font, pixels, screen ? screen->availableGeometry().height() : 768);
}

QPalette Look::DialogPalette() const
{
    if (desktopColours_) {
        QPalette palette = desktop_;
        MakeReadable(palette);
        return Explicit(palette);
    }
    // On a dark desktop the designed colours stand on Qt's own light palette, so the buttons
    // and fields under the black text are light too.
    QPalette palette = Dark(desktop_) ? QApplication::style()->standardPalette() : desktop_;
    palette.setColor(QPalette::Window, QColor(DialogGrey));
    for (QPalette::ColorRole text :
        { QPalette::WindowText, QPalette::ButtonText, QPalette::Text }) {
        palette.setColor(text, Qt::black);
        palette.setColor(QPalette::Disabled, text, QColor(DisabledGrey));
    }
    return Explicit(palette);
}

QPalette Look::LawWindowPalette() const
{
    if (desktopColours_)
        return DialogPalette();
    QPalette palette = Dark(desktop_) ? QApplication::style()->standardPalette() : desktop_;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    for (QPalette::ColorRole text : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(QPalette::Disabled, text, QColor(DisabledGrey));
    return Explicit(palette);
}

void Look::ApplyToDialog(QWidget* window) const
{
    window->setAutoFillBackground(true);
    window->setPalette(DialogPalette());
    window->setFont(ControlFont());
}

void Look::ApplyToLawWindow(QWidget* window) const
{
    window->setPalette(LawWindowPalette());
    window->setFont(ControlFont());
}

QFont Look::ControlFont() const
{
    return desktopText_ ? desktopFont_ : platform::ArialFont(13);
}

QFont Look::TitleFont() const
{
    if (!desktopText_)
        return platform::ArialFont(21, true);
    QFont title = desktopFont_;
    title.setBold(true);
    title.setPixelSize(int(std::lround(QFontInfo(desktopFont_).pixelSize() * 21.0 / 13.0)));
    return title;
}

int Look::Px(int designed) const
{
    return scale_ == 1.0 ? designed : int(std::lround(designed * scale_));
}

QColor Look::FocusRing(const QPalette& palette, const QColor& face) const
{
    const QColor window = palette.color(QPalette::Window);
    const auto stands = [&](const QColor& c) {
        return Contrast(c, face) >= RingContrast && Contrast(c, window) >= RingContrast;
    };
    const QColor candidates[]
        = { desktopColours_ ? palette.color(QPalette::Highlight) : QColor(RingBlue),
              palette.color(QPalette::Highlight), palette.color(QPalette::WindowText) };
    for (const QColor& c : candidates)
        if (stands(c))
            return c;
    return Contrast(Qt::black, face) >= Contrast(Qt::white, face) ? QColor(Qt::black)
                                                                  : QColor(Qt::white);
}
