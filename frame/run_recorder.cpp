// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_recorder.h"

#include "common/gif_animation.h"
#include "frame/picture_commands.h"
#include "frame/platform.h"
#include "frame/run_controller.h"
#include "frame/run_pace.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>
#include <utility>

RunRecorder::RunRecorder(QWidget& window, PictureCommands& pictures, const RunController& runs,
    const RunPace& pace, std::function<QString()> comment)
    : window_(window)
    , pictures_(pictures)
    , runs_(runs)
    , pace_(pace)
    , comment_(std::move(comment))
{
    action_ = new QAction(&window);
    QObject::connect(action_, &QAction::triggered, &window, [this] { Toggle(); });

    // A frame panel like the others, in red: seen at a glance, read by the eye, not the camera.
    mark_ = new QLabel(&window);
    mark_->setObjectName(QStringLiteral("RecordingMark"));
    mark_->setAutoFillBackground(true);
    mark_->setAlignment(Qt::AlignCenter);
    mark_->setFont(platform::ArialFont(13, true));
    QPalette palette = mark_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(204, 0, 0));
    mark_->setPalette(palette);
    mark_->hide();
    Retranslate();
}

RunRecorder::~RunRecorder()
{
    // The window goes away with the program: what was recorded is kept.
    if (Recording())
        Finish(false);
}

void RunRecorder::Retranslate()
{
    mark_->setText(tr("REC"));
    mark_->setAccessibleName(tr("A futás rögzítése folyamatban"));
    ShowState();
}

void RunRecorder::ShowState()
{
    action_->setText(Recording() ? tr("Rögzítés leállítása") : tr("Futás rögzítése…"));
    PlaceMark();
    mark_->setVisible(Recording());
}

void RunRecorder::PlaceMark()
{
    // At the bottom row's right end, above whatever stands there on a narrow screen.
    const int width = mark_->fontMetrics().horizontalAdvance(mark_->text()) + 12;
    mark_->setGeometry(window_.width() - width - 8, window_.height() - 30, width, 25);
    mark_->raise();
}

QString RunRecorder::Start(const QString& path)
{
    if (Recording())
        return tr("A futás rögzítése már folyamatban van: %1").arg(QDir::toNativeSeparators(path_));
    endedBySelf_ = {};
    toTell_ = false;
    fromMenu_ = false;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        const platform::SaveFault fault = QFileInfo(QFileInfo(path).absolutePath()).isDir()
            ? platform::SaveFault::NotCreated
            : platform::SaveFault::NoFolder;
        return tr("A futás rögzítése nem sikerült:\n%1\n%2")
            .arg(QDir::toNativeSeparators(path), PictureCommands::FaultText(fault));
    }
    file_ = std::move(file);
    path_ = path;
    QSaveFile* sink = file_.get();
    animation_ = std::make_unique<GifAnimation>(
        [sink](const char* bytes, int size) { return sink->write(bytes, size) == size; });
    ShowState();
    Capture(runs_.Running() ? GifAnimation::NoLimit : IdleHoldMs);
    return {};
}

RunRecorder::Outcome RunRecorder::Stop()
{
    if (Recording())
        return Finish(true);
    toTell_ = false;
    return std::exchange(endedBySelf_, {});
}

void RunRecorder::Toggle()
{
    if (Recording()) {
        const Outcome outcome = Stop();
        if (!outcome.message.isEmpty())
            platform::ShowMessage(outcome.message);
        return;
    }
    const QString path = pictures_.AskPath(
        tr("Futás rögzítése"), tr("GIF-animáció (*.gif)"), QStringLiteral("gif"));
    if (path.isEmpty())
        return;
    if (const QString refusal = Start(path); !refusal.isEmpty()) {
        platform::ShowMessage(refusal);
        return;
    }
    fromMenu_ = true;
    pictures_.NoteSaved(path);
}

void RunRecorder::Close()
{
    if (!Recording())
        return;
    const Outcome outcome = Finish(true);
    // Told like an end by itself: in a message box when the menu started it, else by Stop().
    if (!fromMenu_ || !outcome.message.isEmpty())
        EndBySelf(outcome);
}

void RunRecorder::RunStarting()
{
    if (Recording())
        Capture(GifAnimation::NoLimit);
}

void RunRecorder::Shown()
{
    if (Recording())
        Capture(runs_.Running() ? GifAnimation::NoLimit : IdleHoldMs);
}

void RunRecorder::RunEnded()
{
    if (Recording())
        Capture(IdleHoldMs);
    if (toTell_)
        TellLater();
}

void RunRecorder::Capture(int64_t longestMs)
{
    // Flushed frame by frame, so a full disk is noticed at the frame that did not fit.
    if (!animation_->Show(pictures_.Picture(), pace_.Now(), longestMs) || !file_->flush()) {
        EndBySelf(Finish(false, true));
        return;
    }
    if (animation_->Frames() < limits_.frames && animation_->Bytes() < limits_.bytes)
        return;
    Outcome outcome = Finish(false);
    if (outcome.written)
        outcome.message = tr("A futás rögzítése elérte a felső határát (%1 képkocka vagy %2 MB), "
                             "ezért leállt. Az addig rögzített futás ebben a fájlban van:\n%3")
                              .arg(limits_.frames)
                              .arg(limits_.bytes >> 20)
                              .arg(QDir::toNativeSeparators(path_));
    EndBySelf(outcome);
}

RunRecorder::Outcome RunRecorder::Finish(bool lastPicture, bool failed)
{
    if (lastPicture && !failed)
        animation_->Show(pictures_.Picture(), pace_.Now(), IdleHoldMs);
    const bool encoded
        = !failed && animation_->Finish(comment_ ? comment_().toUtf8() : QByteArray(), IdleHoldMs);
    animation_.reset();
    platform::SaveFault fault = platform::SaveFault::None;
    if (!encoded) {
        file_->cancelWriting();
        fault = platform::SaveFault::NotWritten;
    } else if (!file_->commit()) {
        fault = file_->error() == QFileDevice::ResourceError ? platform::SaveFault::DiskFull
                                                             : platform::SaveFault::NotRenamed;
    }
    file_.reset();
    ShowState();
    Outcome outcome;
    outcome.written = fault == platform::SaveFault::None;
    if (!outcome.written)
        outcome.message
            = tr("A futás rögzítése nem sikerült:\n%1\n%2")
                  .arg(QDir::toNativeSeparators(path_), PictureCommands::FaultText(fault));
    return outcome;
}

void RunRecorder::EndBySelf(Outcome outcome)
{
    endedBySelf_ = std::move(outcome);
    if (!fromMenu_)
        return; // Stop() tells whoever started it
    toTell_ = true;
    if (!runs_.Running())
        TellLater();
}

void RunRecorder::TellLater()
{
    // Once the handler that ended the recording has returned: never a message box in the
    // middle of a run or of a drawing.
    QTimer::singleShot(0, &window_, [this] {
        if (!toTell_)
            return;
        toTell_ = false;
        const Outcome outcome = std::exchange(endedBySelf_, {});
        if (!outcome.message.isEmpty())
            platform::ShowMessage(outcome.message);
    });
}
