// SPDX-License-Identifier: GPL-3.0-or-later
// An animated GIF written picture by picture while a run is shown. Each frame holds only the
// rectangle that changed since the frame before (pixels inside it that stayed the same are
// transparent), with a colour table of its own that holds the rectangle's colours exactly; only
// a rectangle of more than 255 colours (anti-aliased text) is quantised, its rarest colours
// taking the nearest of the others. A frame's delay is the time its picture stayed on the screen.
// No window is needed: the pictures come in as images, the bytes go out through a sink.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

struct GifColorType;
struct GifFileType;

class GifAnimation {
public:
    // Where the file's bytes go; false when they could not be written.
    using Sink = std::function<bool(const char* bytes, int size)>;

    // The shortest delay a frame gets: viewers show shorter ones far longer than asked. A
    // picture replaced sooner is left out, its time given to the next.
    static constexpr int64_t MinDelayMs = 20;
    // The longest delay one frame can carry (the file counts hundredths in 16 bits).
    static constexpr int64_t MaxDelayMs = 655350;
    static constexpr int64_t NoLimit = std::numeric_limits<int64_t>::max() / 4;

    explicit GifAnimation(Sink sink);
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // The picture the screen shows from `atMs` on (milliseconds, never going back); the first
    // picture's size is the animation's, later ones are cut or filled with white to it. The
    // time until the next picture counts at most `longestMs` (a pause between runs). The same
    // picture again only moves that limit. False once the file could not be written.
    bool Show(const QImage& picture, int64_t atMs, int64_t longestMs = NoLimit);
    // Writes the comment (UTF-8), the last picture, shown at least `lastMs`, and the file's end.
    // False when the file could not be written (now or before).
    bool Finish(const QByteArray& comment, int64_t lastMs);

    // The frames the file holds when finished now.
    int Frames() const { return written_ + (pending_ ? 1 : 0); }
    // The bytes handed to the sink so far.
    int64_t Bytes() const { return bytes_; }
    bool Failed() const { return failed_; }
    // Whether a frame had more colours than its table holds and was quantised.
    bool Quantised() const { return quantised_; }

private:
    // A picture not yet written: its delay is known when the next one comes.
    struct Pending {
        QImage picture;
        int64_t countedMs = 0; // time already counted (before `from`)
        int64_t from = 0; // start of the time still running
        int64_t limitAt = 0; // that time counts up to here
        int64_t ShownUntil(int64_t at) const { return countedMs + std::min(at, limitAt) - from; }
    };
    // A frame ready to be written: the rectangle that differs from what a viewer shows, its
    // colour table and the rectangle's pixels as indices into it.
    struct Frame {
        QRect rect;
        std::vector<GifColorType> table;
        int transparent = -1;
        std::vector<unsigned char> indices;
        bool exact = true; // false: quantised, some pixels only near their colour
    };
    QImage Normalised(const QImage& picture) const;
    bool Open(QSize size);
    bool Write(const QImage& picture, int64_t shownMs);
    Frame Prepare(const QImage& picture) const;
    bool Emit(Frame& frame, int delayCs);
    // The delay of a frame shown `shownMs`, in hundredths.
    int Delay(int64_t shownMs);
    bool Fail();
    static int WriteBytes(GifFileType* gif, const unsigned char* bytes, int size);

    Sink sink_;
    GifFileType* gif_ = nullptr;
    QSize size_;
    QImage canvas_; // what a viewer shows after the frames written so far
    std::optional<Pending> pending_;
    int written_ = 0;
    int64_t bytes_ = 0;
    int64_t timelineMs_ = 0; // the written frames' time, for delays without rounding drift
    int64_t timelineCs_ = 0;
    bool failed_ = false;
    bool quantised_ = false;
};
