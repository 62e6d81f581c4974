// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>

ReadoutPanel::ReadoutPanel(QWidget& window, QAction& choice, std::function<Readout()> lines)
    : window_(window)
    , lines_(std::move(lines))
    , action_(&choice)
{
    // A panel of the frame: white, no bevel.
    panel_ = new QLabel(&window);
    panel_->setAutoFillBackground(true);
    panel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel_->setObjectName(QStringLiteral("ReadoutPanel"));
    panel_->setAccessibleName(QCoreApplication::translate("LawWindow", "Mérőszámok"));
    panel_->setContentsMargins(6, 4, 6, 4);
    panel_->hide();
    // Named in the language in use when the window is made, and again when it changes.
    action_->setText(QCoreApplication::translate("LawWindow", "Mérőszámok"));
    // F2 answers in every law window the entry is added to; each window follows the choice.
    window.addAction(action_);
    QObject::connect(action_, &QAction::toggled, panel_, [this] { Refresh(); });
}

void ReadoutPanel::Retranslate()
{
    const QString name = QCoreApplication::translate("LawWindow", "Mérőszámok");
    panel_->setAccessibleName(name);
    action_->setText(name);
    Refresh();
}

bool ReadoutPanel::On() const
{
    return action_->isChecked();
}

QString ReadoutPanel::Text() const
{
    if (!On())
        return {};
    return ReadoutText(lines_(), blank_);
}

void ReadoutPanel::Blank()
{
    blank_ = true;
    width_ = 0;
}

void ReadoutPanel::Refresh()
{
    queued_ = false;
    const Readout lines = On() ? lines_() : Readout {};
    if (lines.empty()) {
        panel_->hide();
        return;
    }
    // Named "Mérőszámok" for what it is; a screen reader reads its lines from the description,
    // which the window's Announcer keeps.
    panel_->setText(ReadoutText(lines, blank_));
    Place();
    if (panel_->isHidden()) {
        panel_->show();
        panel_->raise();
    }
}

void ReadoutPanel::Queue()
{
    if (!On() || queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(
        &window_, [this] { Refresh(); }, Qt::QueuedConnection);
}

void ReadoutPanel::Place()
{
    // In the top-right corner, clear of the title's text: beside it where there is room, else
    // under it.
    const QSize hint = panel_->sizeHint();
    width_ = std::max(width_, hint.width());
    QRect box(window_.width() - width_ - 8, 5, width_, hint.height());
    if (title_) {
        const QRect title = title_->geometry();
        const int textWidth = title_->fontMetrics().horizontalAdvance(title_->text());
        const QRect text(
            title.left() + (title.width() - textWidth) / 2, title.top(), textWidth, title.height());
        if (box.intersects(text.adjusted(-8, 0, 8, 0)))
            box.moveTop(title.bottom() + 5);
    }
    panel_->setGeometry(box);
}
