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
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

// Encodes and writes the pictures on a thread of its own, in the order they came. It stops
// taking pictures when the file cannot be written or has reached its bound, and says so once
// through `stopped` (called on its thread).
class RunRecorder::Encoder {
public:
    enum class State { Going, AtBound, Failed };

    Encoder(QSaveFile& file, Limits limits, std::function<void()> stopped)
        : file_(file)
        , limits_(limits)
        , stopped_(std::move(stopped))
        , animation_(
              [this](const char* bytes, int size) { return file_.write(bytes, size) == size; })
        , thread_([this] { Work(); })
    {
    }
    ~Encoder()
    {
        if (thread_.joinable())
            Finish({}, 0);
    }

    // Queues a picture shown from `atMs` on. While the queue is full (pictures that change
    // nearly every pixel, faster than they can be encoded) a picture that `mayReplace` takes
    // the place of the last one waiting, from that one's time on (the run keeps its pace, the
    // animation has fewer frames); any other waits for room.
    void Show(QImage picture, int64_t atMs, int64_t longestMs, bool mayReplace = false)
    {
        std::unique_lock lock(mutex_);
        if (mayReplace && queue_.size() >= QueueLimit && !queue_.back().finish) {
            queue_.back().picture = std::move(picture);
            queue_.back().longestMs = longestMs;
            return;
        }
        taken_.wait(lock, [this] { return queue_.size() < QueueLimit; });
        Item item;
        item.picture = std::move(picture);
        item.atMs = atMs;
        item.longestMs = longestMs;
        queue_.push_back(std::move(item));
        queued_.notify_one();
    }
    // Writes what is queued, the comment and the file's end, and ends the thread. True when
    // the file holds the frames written.
    bool Finish(QByteArray comment, int64_t lastMs)
    {
        {
            std::lock_guard lock(mutex_);
            Item end;
            end.finish = true;
            end.comment = std::move(comment);
            end.atMs = lastMs;
            queue_.push_back(std::move(end));
            queued_.notify_one();
        }
        thread_.join();
        return finished_;
    }
    State Now() const
    {
        std::lock_guard lock(mutex_);
        return state_;
    }

private:
    // Pictures waiting: each is a few megabytes.
    static constexpr size_t QueueLimit = 4;
    struct Item {
        QImage picture;
        int64_t atMs = 0;
        int64_t longestMs = 0;
        bool finish = false;
        QByteArray comment;
    };

    void Work()
    {
        for (;;) {
            Item item;
            State state;
            {
                std::unique_lock lock(mutex_);
                queued_.wait(lock, [this] { return !queue_.empty(); });
                item = std::move(queue_.front());
                queue_.pop_front();
                taken_.notify_one();
                state = state_;
            }
            if (item.finish) {
                finished_ = state != State::Failed && animation_.Finish(item.comment, item.atMs)
                    && file_.flush();
                return;
            }
            if (state != State::Going)
                continue;
            // Flushed frame by frame, so a full disk is noticed at the frame that did not fit.
            if (!animation_.Show(item.picture, item.atMs, item.longestMs) || !file_.flush())
                state = State::Failed;
            else if (animation_.Frames() >= limits_.frames || animation_.Bytes() >= limits_.bytes)
                state = State::AtBound;
            if (state == State::Going)
                continue;
            {
                std::lock_guard lock(mutex_);
                state_ = state;
            }
            stopped_();
        }
    }

    QSaveFile& file_; // written by the thread only, until it has ended
    const Limits limits_;
    const std::function<void()> stopped_;
    GifAnimation animation_; // the thread's
    bool finished_ = false; // read after the thread has ended
    mutable std::mutex mutex_;
    std::condition_variable queued_, taken_;
    std::deque<Item> queue_;
    State state_ = State::Going;
    std::thread thread_; // last: started when everything it uses is ready
};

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
    const int recording = ++recordings_;
    recordingLimits_ = limits_;
    encoder_ = std::make_unique<Encoder>(*file_, limits_, [this, recording] {
        // From the encoder's thread: handled on the window's, once the handler then running
        // has come to an event point.
        QMetaObject::invokeMethod(
            &window_,
            [this, recording] {
                if (recording == recordings_ && Recording())
                    EncoderStopped();
            },
            Qt::QueuedConnection);
    });
    ShowState();
    Capture(runs_.Running() ? GifAnimation::NoLimit : IdleHoldMs);
    return {};
}

RunRecorder::Outcome RunRecorder::Stop()
{
    // A recording that ended by itself meanwhile, its news not yet taken, tells it here.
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

void RunRecorder::Discard()
{
    if (!Recording())
        return;
    encoder_->Finish(QByteArray(), IdleHoldMs);
    encoder_.reset();
    file_->cancelWriting();
    file_.reset();
    ShowState();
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
    if (encoder_->Now() != Encoder::State::Going) {
        EncoderStopped();
        return;
    }
    // At a slower pace every step is a frame; at full speed a live-view picture may give way
    // to the next when the encoder is behind.
    encoder_->Show(pictures_.Picture(), pace_.Now(), longestMs, runs_.Running() && pace_.Free());
}

void RunRecorder::EncoderStopped()
{
    EndBySelf(Finish(false));
}

RunRecorder::Outcome RunRecorder::Finish(bool lastPicture)
{
    if (lastPicture && encoder_->Now() == Encoder::State::Going)
        encoder_->Show(pictures_.Picture(), pace_.Now(), IdleHoldMs);
    const bool encoded
        = encoder_->Finish(comment_ ? comment_().toUtf8() : QByteArray(), IdleHoldMs);
    const bool atBound = encoder_->Now() == Encoder::State::AtBound;
    encoder_.reset();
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
    if (outcome.written && atBound)
        outcome.message = tr("A futás rögzítése elérte a felső határát (%1 képkocka vagy %2 MB), "
                             "ezért leállt. Az addig rögzített futás ebben a fájlban van:\n%3")
                              .arg(recordingLimits_.frames)
                              .arg(recordingLimits_.bytes >> 20)
                              .arg(QDir::toNativeSeparators(path_));
    else if (!outcome.written)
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
        // A run started meanwhile: its end tells.
        if (!toTell_ || runs_.Running())
            return;
        toTell_ = false;
        const Outcome outcome = std::exchange(endedBySelf_, {});
        if (!outcome.message.isEmpty())
            platform::ShowMessage(outcome.message);
    });
}
