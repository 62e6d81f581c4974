// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the headless window tests: the program's windows, controls by name, input.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

// Creates the program's windows once per test process, as the program does at start-up,
// and fixes the random seed so pictures and samples are deterministic. With
// MIRTOVA_TEST_DESKTOP=high-contrast the desktop asks for high contrast and larger text first
// (HighContrastDesktop).
void EnsureProgramWindows(uint32_t seed = 12345);
// A desktop that asks for high contrast and larger text: white on black, yellow highlight,
// disabled text barely lighter than black, a 17-pixel font. Set as the application's palette
// and font, as a desktop's platform theme sets them.
QPalette HighContrastPalette();
QFont LargerTextFont();
bool HighContrastDesktop();

// The child of `parent` with the given objectName; fails the test (returns nullptr) if missing.
template <typename T = QWidget> T* Child(QWidget* parent, const char* name)
{
    T* w = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!w)
        qWarning("no child %s of %s", name, parent ? qPrintable(parent->objectName()) : "(null)");
    return w;
}

// The button of `window` whose caption is `caption` (null if none).
QPushButton* ButtonCaptioned(QWidget* window, const QString& caption);
// Fills a settings dialog from "name=text" entries (a radio button by its name alone) and
// presses its button.
void FillFields(QWidget* dialog, const QStringList& fields);
// Replaces a field's text as a user would (select all, type).
void TypeInto(QLineEdit* edit, const QString& text);
// Clicks a button with the mouse; returns false if it is disabled or hidden.
bool Click(QAbstractButton* button);
// Clicks the named button of a window.
bool ClickNamed(QWidget* window, const char* name);
// Sets the named fields of a dialog, then clicks its button `buttonName`.
void FillAndPress(QWidget* dialog, std::initializer_list<std::pair<const char*, QString>> fields,
    const char* buttonName = "PlotButton");
// Types a path into a file dialog's name field and closes it as "Mentés" does, without the
// dialog's own checks of the folder (the save itself must cope with a bad path).
void TypeAndAccept(QFileDialog* dialog, const QString& path);
// Waits until `window` is no longer visible (its modal showing ended), up to `ms`.
bool WaitHidden(QWidget* window, int ms = 5000);
// Runs `open`, which shows `window` modally and returns when it closes (a menu click);
// once the window shows, `steps` run inside its modal loop and must end by closing it.
// Returns whether the steps ran.
bool WithModal(QWidget* window, const std::function<void()>& open, std::function<void()> steps);

// A popup menu as a person meets it: whether it showed, where, its entries' texts (an empty
// text for a separator), and whether the entry chosen was checked as it was chosen.
struct PopupSeen {
    bool shown = false;
    QPoint at;
    QStringList entries;
    bool chosenWasChecked = false;
};
// Calls `open`, which opens a popup menu; once the menu shows, notes it and closes it, then
// triggers the entry captioned `choose` (none if empty) from the event loop, as a click does.
PopupSeen WatchPopup(const std::function<void()>& open, const QString& choose = {});
// The right-click menu of `widget` at `at`, in the widget's coordinates.
PopupSeen RightClickMenu(QWidget* widget, QPoint at, const QString& choose = {});
