// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include "frame/run_pace.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <algorithm>

Announcer::Announcer(RunPace& pace, std::function<void(const QString&)> say)
    : pace_(pace)
    , say_(std::move(say))
{
}

void Announcer::Keep(std::function<QString()> shown, std::function<void(const QString&)> tell)
{
    kept_.push_back({ std::move(shown), std::move(tell), {}, false });
}

void Announcer::KeepName(QLabel* panel)
{
    Keep([panel] { return panel->text().isEmpty() ? QStringLiteral(" ") : panel->text(); },
        [panel](const QString& text) { panel->setAccessibleName(text); });
}

void Announcer::RunStarted()
{
    running_ = true;
    toldInRun_ = false;
    paused_ = pace_.Paused();
    stepsAsked_ = pace_.StepsAsked();
    Announce(paused_ ? tr("A futás elindult, és szünetel.") : tr("A futás elindult."));
    Tell();
}

void Announcer::RunEnded(bool stopped)
{
    running_ = false;
    Announce(stopped ? tr("A futás leállt.") : tr("A futás véget ért."));
    TellChanges();
}

void Announcer::PaceChanged()
{
    if (!running_)
        return;
    const bool paused = pace_.Paused();
    const int steps = pace_.StepsAsked();
    if (steps != stepsAsked_)
        Announce(tr("A futás egy lépést tesz."));
    else if (paused != paused_)
        Announce(paused ? tr("A futás szünetel.") : tr("A futás folytatódik."));
    else
        return; // another pace: its panel tells it
    paused_ = paused;
    stepsAsked_ = steps;
    Tell();
}

void Announcer::Announce(const QString& sentence)
{
    // Only the latest news is worth saying once its turn comes.
    news_ = sentence;
}

void Announcer::Tell()
{
    if (!running_) {
        TellChanges();
        return;
    }
    const int64_t now = pace_.Now();
    if (toldInRun_ && now - toldAt_ < IntervalMs)
        return;
    if (!TellChanges())
        return;
    toldInRun_ = true;
    toldAt_ = now;
}

bool Announcer::TellChanges()
{
    bool told = false;
    for (Kept& k : kept_) {
        const QString text = k.shown();
        if (k.toldOnce && text == k.told)
            continue;
        k.tell(text);
        k.told = text;
        k.toldOnce = true;
        told = true;
    }
    if (news_) {
        const QString sentence = *news_;
        news_.reset();
        say_(sentence);
        told = true;
    }
    return told;
}

namespace {
// The announcement object is a notification in the tree; every other widget keeps Qt's own.
QAccessibleInterface* NotificationInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("AnnouncementObject"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}
} // namespace

AnnouncementObject::AnnouncementObject(QWidget& window)
    : QWidget(&window)
{
    // Installed once however many windows make one.
    QAccessible::installFactory(&NotificationInterface);
    setObjectName(QStringLiteral("RunAnnouncement"));
    // A plain child without a background paints nothing; the clicks and the right-click menu go
    // through to the window, and Tab passes it by.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    lower();
    Withdraw();
}

void AnnouncementObject::Say(const QString& sentence)
{
    // The name first, so a screen reader that keeps names reads the new one; then the showing.
    setAccessibleName(sentence);
    if (!parentWidget()->isVisible())
        return;
    if (isHidden()) {
        show(); // Qt tells the showing itself
        return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void AnnouncementObject::Withdraw()
{
    hide();
}

void AnnouncementObject::Place()
{
    const QWidget& window = *parentWidget();
    setGeometry(0, 0, window.width(), std::max(1, window.height() - 30));
    lower();
}
