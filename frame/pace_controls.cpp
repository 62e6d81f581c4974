// SPDX-License-Identifier: GPL-3.0-or-later
#include "pace_controls.h"

#include "frame/run_pace.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <algorithm>

// Each action is parented to `window`, and each slot runs in `window`'s context, so the actions
// and their connections last only as long as the window does. The pace actions go into a
// QActionGroup, exclusive by default in Qt, so at most one of them is checked.
PaceControls::PaceControls(QWidget& window, RunPace& pace, std::function<int()> rowEnd)
    : window_(window)
    , pace_(pace)
    , rowEnd_(std::move(rowEnd))
{
    // Function keys: the k field types none of them, and Space and Enter stay the buttons'.
    const auto make = [this, &window](const char* text, Qt::Key key, auto slot) {
        auto* action = new QAction(&window);
        // The text goes through `texts_`, and Retranslate calls `texts_.Retranslate()`, so fixed
        // captions are not set again here.
        texts_.Add(text, [action](const QString& t) { action->setText(t); });
        action->setShortcut(QKeySequence(key));
        // The key beside the entry, whether or not the desktop shows keys in context menus.
        action->setShortcutVisibleInContextMenu(true);
        QObject::connect(action, &QAction::triggered, &window, slot);
        window.addAction(action);
        return action;
    };
    pause_ = make(
        QT_TRANSLATE_NOOP("LawWindow", "Szünet"), Qt::Key_F5, [&pace] { pace.TogglePause(); });
    step_ = make(
        QT_TRANSLATE_NOOP("LawWindow", "Egy lépés"), Qt::Key_F6, [&pace] { pace.StepOnce(); });
    slower_
        = make(QT_TRANSLATE_NOOP("LawWindow", "Lassabban"), Qt::Key_F7, [&pace] { pace.Slower(); });
    faster_ = make(
        QT_TRANSLATE_NOOP("LawWindow", "Gyorsabban"), Qt::Key_F8, [&pace] { pace.Faster(); });
    auto* group = new QActionGroup(&window);
    for (int stepsPerSecond : RunPace::Paces) {
        auto* action = new QAction(RunPace::PaceName(stepsPerSecond), group);
        action->setCheckable(true);
        QObject::connect(action, &QAction::triggered, &window,
            [&pace, stepsPerSecond] { pace.SetStepsPerSecond(stepsPerSecond); });
        paces_.push_back(action);
    }

    // A panel of the frame: white, no bevel, one line of text.
    panel_ = new QLabel(&window);
    panel_->setAutoFillBackground(true);
    panel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel_->setObjectName(QStringLiteral("PacePanel"));
    panel_->hide();
    // Any change of pace refreshes the pause caption, the checked pace and the panel in one place.
    QObject::connect(&pace, &RunPace::Changed, &window, [this] { Show(); });
    Show();
}

void PaceControls::Show()
{
    // The pause entry's caption follows the state, so it is set here rather than through `texts_`.
    pause_->setText(pace_.Paused() ? QCoreApplication::translate("LawWindow", "Folytatás")
                                   : QCoreApplication::translate("LawWindow", "Szünet"));
    // `paces_` was filled in `RunPace::Paces` order, so index `i` matches the same pace in both.
    for (size_t i = 0; i < paces_.size(); ++i)
        paces_[i]->setChecked(RunPace::Paces[i] == pace_.StepsPerSecond());
    const QString status = pace_.StatusText();
    panel_->setText(status);
    // The panel is sized to the new text before it is shown.
    Place();
    // An empty status hides the panel completely.
    panel_->setVisible(!status.isEmpty());
}

void PaceControls::Retranslate()
{
    texts_.Retranslate();
    for (size_t i = 0; i < paces_.size(); ++i)
        paces_[i]->setText(RunPace::PaceName(RunPace::Paces[i]));
    // The pause caption and the panel text are chosen in Show, so they are refreshed here too.
    Show();
}

void PaceControls::Place()
{
    // In the free part of the bottom row, right of its last control.
    const int left = rowEnd_() + 16;
    const int wanted = panel_->fontMetrics().horizontalAdvance(panel_->text()) + 8;
    // For example, rowEnd 200, text 100 wide and window 300 wide give left 216 and width min(108,
    // 76) = 76, at y = height − 30. A window narrower than left + 8 gives width 0.
    panel_->setGeometry(
        left, window_.height() - 30, std::max(0, std::min(wanted, window_.width() - left - 8)), 25);
}

void PaceControls::AddTo(QMenu& menu) const
{
    QMenu* paces = menu.addMenu(QCoreApplication::translate("LawWindow", "Sebesség"));
    paces->setObjectName(QStringLiteral("PaceMenu"));
    paces->addActions(QList<QAction*>(paces_.begin(), paces_.end()));
    paces->addSeparator();
    paces->addAction(slower_);
    paces->addAction(faster_);
    menu.addAction(pause_);
    menu.addAction(step_);
}
