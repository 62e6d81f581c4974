// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's work, done without a window on the screen: a law's picture drawn by its
// window as it would draw it on the screen (the setup through the dialog's own checks, then one
// press of the run button per k), and a sample's report made by the sample window's own press.
// While it works, the windows' messages (a refused field or k) are collected for standard error
// instead of being shown.
#pragma once

#include "app/command_line.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class LawWindow;
class Program;

class BatchRun {
    Q_DECLARE_TR_FUNCTIONS(BatchRun)
public:
    // Takes the program's messages until it is destroyed.
    explicit BatchRun(Program& program);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    // What a recorder of a law's run may follow: called with the window once it is open, after
    // its setup and after each press of its run button.
    using Observer = std::function<void(LawWindow& window)>;
    // Opens the law's window at the request's size without showing it, fills its dialog's
    // fields, sets it up and presses the run button once for each k; the window keeps the
    // picture. False when a field or a k was refused (Refusals()).
    bool DrawLaw(const CommandLine::LawRequest& request, const Observer& observer = {});
    // The window DrawLaw drew in (null before).
    LawWindow* Window() const { return window_; }

    // Told of the elements done, of the sample's size, as the report is made.
    using Progress = std::function<void(int64_t done, int64_t size)>;
    // Fills the sample window's fields and presses the distribution's button; the report as
    // the window would put it on the clipboard, or nothing when a field was refused.
    std::optional<QByteArray> MakeSample(
        const CommandLine::SampleRequest& request, const Progress& progress = {});

    // The windows' messages since the run began, in order.
    const QStringList& Refusals() const { return refusals_; }

    // The whole of --law and --sample: the work, then the file or the standard output. What goes
    // to standard error is written there; the exit code is returned (0 done, 1 the output could
    // not be written, 2 a refusal).
    int RunLaw(const CommandLine::LawRequest& request);
    int RunSample(const CommandLine::SampleRequest& request);

private:
    // The refusals on standard error; the exit code for them.
    int ReportRefusals() const;
    // Writes `bytes` to `path`, or to the standard output when it is empty; why it could not,
    // or nothing.
    QString WriteOut(const QByteArray& bytes, const QString& path) const;

    Program& program_;
    QStringList refusals_;
    LawWindow* window_ = nullptr;
};
