// SPDX-License-Identifier: GPL-3.0-or-later
// The course chart of a law window ("Menet", F3 and the right-click menu): a small white panel
// over a corner of the picture that plots the law's quantity against the number of steps since
// the setup, on a logarithmic axis, with its limit and the band around it. Shown or hidden in
// every law window that has one at once, for the rest of the program's run; hidden at start,
// and then nothing of it is drawn. The law's core keeps the course; the panel only draws it.
#pragma once

#include "common/course.h"
#include "common/numtext.h"

#include <functional>

class QAction;
class QPainter;
class QRect;
class QWidget;

// Where a window's chart stands: the corner of the plot area its picture leaves empty.
enum class CourseCorner {
    None, // the window has no chart (its picture shows the course itself)
    TopLeft, // right of the y axis' labels, under the title's row
    UnderTopLeftPanels, // under the information panels of the top-left corner
    BottomRight, // above the x axis' ticks
};

class CoursePanel {
public:
    // The panel belongs to `window`; `choice` is the program's one checkable "Menet" entry;
    // `view` gives the law's course; `topLeftBottom` where the top-left panels end.
    CoursePanel(QWidget& window, QAction& choice, const NumberFormat& numbers,
        std::function<CourseView()> view, std::function<int()> topLeftBottom);

    // The window has a chart, in `corner`: the entry answers F3 there and joins its menu.
    void Enable(CourseCorner corner);
    bool Enabled() const { return corner_ != CourseCorner::None; }
    // Whether the chart is shown: the window has one and the program's choice is on.
    bool On() const;
    // The entry, null in a window without a chart.
    QAction* Action() const { return Enabled() ? action_ : nullptr; }
    QWidget* Panel() const { return panel_; }
    // The panel's place for the window's present size.
    QRect Place() const;

    // Shows or hides the panel as chosen, placed for the window's size, and has it drawn again
    // from the law's course.
    void Refresh();
    // The opening or a setup: nothing of the last course is shown until something is drawn.
    void Blank() { blank_ = true; }
    // Something of the present settings is drawn (or a run starts drawing it).
    void Drawn() { blank_ = false; }
    // What the panel draws: the law's course, or only its name while blank.
    CourseView Shown() const;
    // The entry's and the panel's name in the language now in use.
    void Retranslate();

    // Draws `view` into `box` of `painter`: the frame, the quantity's name, the axes, the band,
    // the limit and the course, numbers in `numbers`. A view with neither a limit nor a point
    // is only its frame and name.
    static void Draw(
        QPainter& painter, const QRect& box, const CourseView& view, NumberFormat numbers);

private:
    QWidget& window_;
    QAction* action_;
    const NumberFormat& numbers_;
    std::function<CourseView()> view_;
    std::function<int()> topLeftBottom_;
    CourseCorner corner_ = CourseCorner::None;
    QWidget* panel_ = nullptr;
    bool blank_ = true;
};
