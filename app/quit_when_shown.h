// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the program once a window has been exposed and painted for the first time: the moment
// the start-up benchmark times. Header-only, so the benchmark's minimal Qt program ends at
// exactly the same moment without linking any of the program's layers.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

inline void QuitWhenShown(QWidget* window)
{
    class FirstPaint : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && widget->windowHandle()
                && widget->windowHandle()->isExposed()) {
                watched->removeEventFilter(this);
                // Queued: it runs once this paint and its flush to the screen are done.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
            return false;
        }
    };
    window->installEventFilter(new FirstPaint(window));
}
