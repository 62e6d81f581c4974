// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows look. With the desktop's ordinary settings, the look they were designed with:
// light grey dialogs, white law windows, black Arial 13 pixels. When the desktop asks for high
// contrast (its palette's window and text colours as far apart as black and white) the windows
// take the desktop's colours; when it asks for larger text (a system font of 15 pixels or more)
// they take its font, and the windows laid out at fixed places grow with it. In either look
// disabled text keeps 3:1 against its background, and the focus ring 3:1 against the control
// it marks and the window around it.
//
// Decided from the application's palette and font, which are the desktop's: the program sets
// neither, only each window's own. So a test gives the desktop's settings by setting the
// application's palette and font before it makes the windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>

class QWidget;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), by their
// relative luminance in sRGB.
double Luminance(const QColor& colour);
double Contrast(const QColor& a, const QColor& b);

class Look {
public:
    // Window and text this far apart: a high-contrast palette. Qt's own light palette (18:1)
    // and the desktops' ordinary ones stay below it; black and white, yellow on black, white
    // on dark blue reach it.
    static constexpr double HighContrast = 19.0;
    // A system font this high, in pixels, asks for larger text (the ordinary desktops use 12
    // to 14.7 pixels).
    static constexpr double LargerText = 15.0;
    // Disabled text against its background, in either look.
    static constexpr double DisabledContrast = 3.0;
    // The focus ring against the control it marks and the window around it.
    static constexpr double RingContrast = 3.0;
    // How wide the focus ring is, in pixels.
    static constexpr int RingWidth = 2;

    // From what the desktop gives: its palette, its font, that font's height in pixels, and the
    // height of the room the screen leaves for windows.
    Look(const QPalette& desktop, const QFont& desktopFont, double desktopFontPixels,
        int screenHeight);
    // From the application's palette and font.
    static Look OfDesktop();

    // Whether the windows take the desktop's colours, and its font.
    bool DesktopColours() const { return desktopColours_; }
    bool DesktopText() const { return desktopText_; }

    // The menu, the settings dialogs, the sample window and the program's other dialogs.
    void ApplyToDialog(QWidget* window) const;
    // A law window: white under the picture in the designed look.
    void ApplyToLawWindow(QWidget* window) const;
    QPalette DialogPalette() const;
    QPalette LawWindowPalette() const;

    // The controls' font: Arial 13 pixels, or the desktop's.
    QFont ControlFont() const;
    // A law's title: Arial bold 21 pixels, or the desktop's font in bold, as much larger.
    QFont TitleFont() const;
    // How much larger than designed the windows at fixed places are (1 in the designed look, or
    // when the desktop's text is not larger), and a designed length in pixels at that scale.
    double Scale() const { return scale_; }
    int Px(int designed) const;
    QSize Px(QSize designed) const { return QSize(Px(designed.width()), Px(designed.height())); }

    // The colour of the focus ring on a control whose face is `face`, in a window of `palette`.
    QColor FocusRing(const QPalette& palette, const QColor& face) const;

private:
    QPalette desktop_;
    QFont desktopFont_;
    bool desktopColours_ = false;
    bool desktopText_ = false;
    double scale_ = 1.0;
};
