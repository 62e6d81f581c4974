// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a law window's runs as an animated GIF ("Futás rögzítése…" in the picture's
// right-click menu): from the start of the recording to its stop, or the window's close, every
// picture the screen shows becomes a frame (one per live-view repaint at full speed, one per
// step at a slower pace), and the last frame is the picture as Ctrl+S saves it. A small "REC"
// in the bottom row, outside the picture, tells that a recording goes on.
//
// The file is chosen when the recording starts and written as the frames come, into a
// temporary file that takes its name when the recording ends; a failure leaves no half-written
// file and the window and its runs go on. A recording ends by itself at a bound (2000 frames or
// 200 MB), keeping what it has.
//
// The GUI thread only takes the pictures; a thread of the recording's own encodes and writes
// them in order (a picture whose every pixel changed takes tens of milliseconds to encode), so
// a run goes on at its pace. The frames and their timing are the same whatever that thread's
// speed: each picture carries the time it was shown.
//
// Start() and Stop() need no dialog: the command line records through them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class PictureCommands;
class QAction;
class QLabel;
class QSaveFile;
class QWidget;
class RunController;
class RunPace;

class RunRecorder {
    Q_DECLARE_TR_FUNCTIONS(RunRecorder)
public:
    // When a recording ends by itself.
    struct Limits {
        int frames = 2000;
        int64_t bytes = int64_t(200) << 20;
    };
    // How a recording ended: whether its file was written, and what to tell (why it was not,
    // or that the recording reached its bound); both empty when nothing was recorded.
    struct Outcome {
        bool written = false;
        QString message;
    };
    // Time between runs counts at most this long in the animation: the picture a run ended with
    // stays this long before the next run's first steps (and at the end).
    static constexpr int64_t IdleHoldMs = 2000;

    // The action and the mark belong to `window`; the frames are `pictures`' picture, timed by
    // `pace`'s clock; `comment` gives the file's comment when the recording ends.
    RunRecorder(QWidget& window, PictureCommands& pictures, const RunController& runs,
        const RunPace& pace, std::function<QString()> comment);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Starts recording into `path` with the picture now as the first frame; empty when it
    // started, else why not (a sentence naming the file).
    QString Start(const QString& path);
    // Ends the recording with the picture now as the last frame and finishes the file. After a
    // recording that ended by itself, tells how it ended (once).
    Outcome Stop();
    bool Recording() const { return encoder_ != nullptr; }
    // The file being written, or last written.
    QString Path() const { return path_; }

    // The menu entry: "Futás rögzítése…", while recording "Rögzítés leállítása".
    QAction* Action() const { return action_; }
    // The menu entry's work: the save dialog, then Start; or Stop. Failures and the end at the
    // bound are told in message boxes (never inside a run).
    void Toggle();
    // The window closes: a recording ends with the picture now.
    void Close();
    // Ends a recording without writing its file: what it was to show was refused.
    void Discard();

    // The moments the frames come from.
    void RunStarting(); // before the first step of a run (not a nested one)
    void Shown(); // the live view or a paced step has just shown the picture
    void RunEnded(); // the last run in progress has ended

    // The "REC" mark in the bottom row.
    QLabel* Mark() const { return mark_; }
    void PlaceMark();
    void Retranslate();
    // For the recordings started from now on.
    void SetLimits(Limits limits) { limits_ = limits; }

private:
    class Encoder;
    void Capture(int64_t longestMs);
    // Ends the file, with the picture now as the last frame or not.
    Outcome Finish(bool lastPicture);
    // The encoder has stopped taking pictures: the file could not be written, or it reached
    // its bound.
    void EncoderStopped();
    void EndBySelf(Outcome outcome);
    void TellLater();
    void ShowState();

    QWidget& window_;
    PictureCommands& pictures_;
    const RunController& runs_;
    const RunPace& pace_;
    std::function<QString()> comment_;
    Limits limits_;
    Limits recordingLimits_; // those of the recording going on, or last
    QAction* action_ = nullptr;
    QLabel* mark_ = nullptr;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<Encoder> encoder_;
    int recordings_ = 0; // counts the recordings, so news of an ended one is not taken for this
    QString path_;
    bool fromMenu_ = false; // started by the menu: its end is told in a message box
    Outcome endedBySelf_; // kept until told
    bool toTell_ = false;
};
