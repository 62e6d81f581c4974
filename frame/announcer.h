// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of a law window: the texts of its panels, the readout's lines and
// the picture's description as they change, and a run's news (started, paused, one step, going
// on, stopped, ended) as a sentence of its own.
//
// A long run changes its counters many times a second; told every time, a screen reader would
// speak nothing else. So during a run the window's accessible texts are brought up to date at
// most once a second (whatever the screen shows meanwhile), and the run's end tells the final
// state at once. Outside runs every change is told as soon as it is made. An object is told only
// when its text has changed, so one change makes one event.
//
// Time is the run pace's clock, which tests give their own.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class RunPace;

class Announcer {
    Q_DECLARE_TR_FUNCTIONS(Announcer)
public:
    // The least time between two tellings during a run.
    static constexpr int64_t IntervalMs = 1000;

    // `say` speaks a run's news (the announcement object's Say).
    Announcer(RunPace& pace, std::function<void(const QString&)> say);

    // An object of the tree whose text follows what the window shows: `shown` gives the text
    // now, `tell` puts it on the object (which then emits its event).
    void Keep(std::function<QString()> shown, std::function<void(const QString&)> tell);
    // A panel of the window, read by its name: the name follows the panel's text (a blank while
    // the panel is empty, so Qt does not tell each new text itself, unthrottled).
    void KeepName(QLabel* panel);

    // The first run starts, and the last one has ended (`stopped`: by Escape); the end is told
    // at once, with everything the run changed.
    void RunStarted();
    void RunEnded(bool stopped);
    // The pace changed: during a run a pause, its end and one step are news.
    void PaceChanged();
    bool Running() const { return running_; }

    // Brings the objects up to what the window shows: at once outside a run, during a run only
    // where a second has passed since the run last told something.
    void Tell();

private:
    struct Kept {
        std::function<QString()> shown;
        std::function<void(const QString&)> tell;
        QString told;
        bool toldOnce = false;
    };
    void Announce(const QString& sentence);
    // Tells whatever changed; false when nothing had.
    bool TellChanges();

    RunPace& pace_;
    std::function<void(const QString&)> say_;
    std::vector<Kept> kept_;
    std::optional<QString> news_; // said at the next telling
    bool running_ = false;
    bool toldInRun_ = false;
    int64_t toldAt_ = 0;
    bool paused_ = false; // the pace as the last news left it
    int stepsAsked_ = 0;
};

// The object of the accessibility tree that speaks a run's news: a notification over the
// picture, which paints nothing and takes no input. Its name is the last sentence; each new one
// is shown again, which is what a screen reader speaks a notification at. It stays hidden until
// the opening's first news, so opening the window does not show an empty or old notification.
class AnnouncementObject : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementObject(QWidget& window);
    void Say(const QString& sentence);
    // Hidden again, for the window's next opening.
    void Withdraw();
    // Over the picture: the window down to the bottom row.
    void Place();
};
