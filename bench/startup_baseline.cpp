// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baseline: the least a Qt Widgets program does to show one window, a
// label in a window of the main menu's size, ended at the moment the program ends with
// --quit-when-shown. The program's arguments are given here too and left to QApplication.
#include "app/quit_when_shown.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(385, 334);
    QLabel label(QStringLiteral("Mirtova"), &window);
    label.move(16, 8);
    QuitWhenShown(&window);
    window.show();
    return QApplication::exec();
}
