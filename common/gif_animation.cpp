// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr int TableSize = 256; // colours a GIF frame's table holds

// The colours of a rectangle, how often each occurs and the table index each gets: open
// addressing over the RGB value (a key always has its alpha set, so 0 marks a free slot).
class ColourCount {
public:
    struct Slot {
        uint32_t key = 0;
        uint32_t count = 0;
        int index = 0;
    };

    ColourCount() { slots_.resize(1024); }

    Slot& Add(uint32_t rgb)
    {
        Slot& slot = Find(rgb);
        if (slot.key == 0) {
            slot.key = rgb;
            if (++size_ * 2 > slots_.size()) {
                Grow();
                return Find(rgb);
            }
        }
        return slot;
    }
    Slot& Find(uint32_t rgb)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = (rgb * 2654435761u) & mask;
        while (slots_[i].key != 0 && slots_[i].key != rgb)
            i = (i + 1) & mask;
        return slots_[i];
    }
    size_t Size() const { return size_; }
    std::vector<Slot*> Used()
    {
        std::vector<Slot*> used;
        used.reserve(size_);
        for (Slot& s : slots_)
            if (s.key != 0)
                used.push_back(&s);
        return used;
    }

private:
    void Grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.key != 0)
                Find(s.key) = s;
    }
    std::vector<Slot> slots_;
    size_t size_ = 0;
};

inline uint32_t Key(uint32_t pixel)
{
    return pixel | 0xff000000u;
}

int64_t SquaredDistance(uint32_t a, uint32_t b)
{
    const int64_t dr = int64_t(qRed(a)) - qRed(b);
    const int64_t dg = int64_t(qGreen(a)) - qGreen(b);
    const int64_t db = int64_t(qBlue(a)) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// The part of `now` that differs from `before` (same size), as a bounding rectangle.
QRect ChangedRect(const QImage& now, const QImage& before)
{
    const int width = now.width();
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < now.height(); ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(now.constScanLine(y));
        const auto* b = reinterpret_cast<const uint32_t*>(before.constScanLine(y));
        if (std::memcmp(a, b, size_t(width) * 4) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int l = 0;
        while (a[l] == b[l])
            ++l;
        int r = width - 1;
        while (a[r] == b[r])
            --r;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

GifAnimation::GifAnimation(Sink sink)
    : sink_(std::move(sink))
{
}

GifAnimation::~GifAnimation()
{
    if (gif_) {
        // Abandoned unfinished: the memory is freed, nothing more goes to the sink.
        sink_ = {};
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

int GifAnimation::WriteBytes(GifFileType* gif, const unsigned char* bytes, int size)
{
    auto* self = static_cast<GifAnimation*>(gif->UserData);
    if (!self->sink_ || !self->sink_(reinterpret_cast<const char*>(bytes), size))
        return 0;
    self->bytes_ += size;
    return size;
}

bool GifAnimation::Fail()
{
    failed_ = true;
    return false;
}

bool GifAnimation::Open(QSize size)
{
    int error = 0;
    gif_ = EGifOpen(this, &GifAnimation::WriteBytes, &error);
    if (!gif_)
        return false;
    // The delays, transparency and comment are GIF89a's.
    EGifSetGifVersion(gif_, true);
    size_ = size;
    return EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr) != GIF_ERROR;
}

QImage GifAnimation::Normalised(const QImage& picture) const
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (!size_.isValid() || image.size() == size_)
        return image;
    // The window changed its size during the recording: the frames keep the first size.
    QImage fitted(size_, QImage::Format_RGB32);
    fitted.fill(Qt::white);
    const int width = std::min(image.width(), size_.width());
    for (int y = 0; y < std::min(image.height(), size_.height()); ++y)
        std::memcpy(fitted.scanLine(y), image.constScanLine(y), size_t(width) * 4);
    return fitted;
}

bool GifAnimation::Show(const QImage& picture, int64_t atMs, int64_t longestMs)
{
    if (failed_ || picture.isNull())
        return !failed_;
    const QImage image = Normalised(picture);
    if (!gif_ && !Open(image.size()))
        return Fail();
    const int64_t limitAt = atMs + std::min(longestMs, NoLimit);
    if (pending_) {
        Pending& p = *pending_;
        const int64_t shown = p.ShownUntil(atMs);
        if (image == p.picture || shown < MinDelayMs) {
            // Still the same picture, or one the screen showed too briefly to be seen: its time
            // goes on in the picture now shown.
            p.picture = image;
            p.countedMs = shown;
            p.from = atMs;
            p.limitAt = limitAt;
            return true;
        }
        if (!Write(p.picture, shown))
            return false;
    }
    pending_ = Pending { image, 0, atMs, limitAt };
    return true;
}

bool GifAnimation::Finish(const QByteArray& comment, int64_t lastMs)
{
    if (!gif_)
        return !failed_;
    bool ok = !failed_;
    // Before the last picture: readers that give each frame the comments before it show it
    // with the last frame, those that read the whole file find it anyway.
    if (ok && !comment.isEmpty())
        ok = EGifPutComment(gif_, comment.constData()) != GIF_ERROR;
    if (ok && pending_) {
        // The last frame is the picture exactly: where a quantised frame left a pixel off and
        // this one cannot mend it all either, short frames before it mend the rest.
        const QImage picture = pending_->picture;
        const int64_t shownMs = std::max(pending_->countedMs, lastMs);
        Frame frame = Prepare(picture);
        while (ok && !frame.exact) {
            ok = Emit(frame, Delay(MinDelayMs));
            frame = Prepare(picture);
        }
        ok = ok && Emit(frame, Delay(shownMs));
    }
    pending_.reset();
    int error = 0;
    if (EGifCloseFile(gif_, &error) == GIF_ERROR)
        ok = false;
    gif_ = nullptr;
    if (!ok)
        failed_ = true;
    return ok;
}

int GifAnimation::Delay(int64_t shownMs)
{
    // In hundredths, rounded on the running total so they do not drift from the real time.
    timelineMs_ += std::clamp<int64_t>(shownMs, 0, MaxDelayMs);
    const int64_t delayCs
        = std::clamp<int64_t>((timelineMs_ + 5) / 10 - timelineCs_, MinDelayMs / 10, 65535);
    timelineCs_ += delayCs;
    return int(delayCs);
}

bool GifAnimation::Write(const QImage& picture, int64_t shownMs)
{
    Frame frame = Prepare(picture);
    return Emit(frame, Delay(shownMs));
}

GifAnimation::Frame GifAnimation::Prepare(const QImage& picture) const
{
    Frame frame;
    const bool whole = canvas_.isNull();
    frame.rect = whole ? picture.rect() : ChangedRect(picture, canvas_);
    const bool nothingChanged = frame.rect.isEmpty();
    if (nothingChanged)
        frame.rect = QRect(0, 0, 1, 1);
    const QRect& rect = frame.rect;
    // A pixel the viewer shows already stays (transparent); the others need their colour.
    const auto keeps = [&](const uint32_t* now, const uint32_t* before, int x) {
        return nothingChanged || (before && now[x] == before[x]);
    };

    ColourCount colours;
    bool keepsSome = nothingChanged;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* now = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        const auto* before
            = whole ? nullptr : reinterpret_cast<const uint32_t*>(canvas_.constScanLine(y));
        uint32_t last = 0;
        ColourCount::Slot* slot = nullptr;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (keeps(now, before, x)) {
                keepsSome = true;
                continue;
            }
            const uint32_t key = Key(now[x]);
            if (key != last || !slot) {
                slot = &colours.Add(key);
                last = key;
            }
            // Valid until another colour is added: the table grows only then.
            ++slot->count;
        }
    }

    // Too many colours for one table: the most frequent keep theirs exactly, each of the rest
    // takes the nearest of them for now (the next frame mends it).
    const int room = TableSize - (keepsSome ? 1 : 0);
    std::vector<ColourCount::Slot*> used = colours.Used();
    frame.exact = int(used.size()) <= room;
    if (!frame.exact) {
        std::sort(used.begin(), used.end(), [](const auto* a, const auto* b) {
            return a->count != b->count ? a->count > b->count : a->key < b->key;
        });
        for (int i = 0; i < room; ++i)
            used[size_t(i)]->index = i;
        for (size_t i = size_t(room); i < used.size(); ++i) {
            int best = 0;
            int64_t bestDistance = std::numeric_limits<int64_t>::max();
            for (int k = 0; k < room; ++k) {
                const int64_t d = SquaredDistance(used[i]->key, used[size_t(k)]->key);
                if (d < bestDistance)
                    bestDistance = d, best = k;
            }
            used[i]->index = best;
        }
        used.resize(size_t(room));
    } else {
        for (size_t i = 0; i < used.size(); ++i)
            used[i]->index = int(i);
    }
    for (const ColourCount::Slot* s : used)
        frame.table.push_back(
            { GifByteType(qRed(s->key)), GifByteType(qGreen(s->key)), GifByteType(qBlue(s->key)) });
    frame.transparent = keepsSome ? int(frame.table.size()) : NO_TRANSPARENT_COLOR;
    if (keepsSome)
        frame.table.push_back({ 255, 255, 255 });
    int tableSize = 2;
    while (tableSize < int(frame.table.size()))
        tableSize *= 2;
    frame.table.resize(size_t(tableSize), GifColorType { 0, 0, 0 });

    frame.indices.resize(size_t(rect.width()) * size_t(rect.height()));
    GifPixelType* out = frame.indices.data();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* now = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        const auto* before
            = whole ? nullptr : reinterpret_cast<const uint32_t*>(canvas_.constScanLine(y));
        uint32_t last = 0;
        int lastIndex = 0;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            int index = frame.transparent;
            if (!keeps(now, before, x)) {
                const uint32_t key = Key(now[x]);
                if (key != last) {
                    last = key;
                    lastIndex = colours.Find(key).index;
                }
                index = lastIndex;
            }
            *out++ = GifPixelType(index);
        }
    }
    return frame;
}

bool GifAnimation::Emit(Frame& frame, int delayCs)
{
    const QRect& rect = frame.rect;
    GraphicsControlBlock control {};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCs;
    control.TransparentColor = frame.transparent;
    GifByteType extension[4];
    const size_t extensionSize = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(extensionSize), extension) == GIF_ERROR)
        return Fail();
    ColorMapObject* map = GifMakeMapObject(int(frame.table.size()), frame.table.data());
    if (!map)
        return Fail();
    const int put
        = EGifPutImageDesc(gif_, rect.left(), rect.top(), rect.width(), rect.height(), false, map);
    GifFreeMapObject(map);
    if (put == GIF_ERROR)
        return Fail();
    for (int y = 0; y < rect.height(); ++y)
        if (EGifPutLine(gif_, frame.indices.data() + ptrdiff_t(y) * rect.width(), rect.width())
            == GIF_ERROR)
            return Fail();

    // What a viewer shows now: the frame's colours over what was there.
    if (canvas_.isNull())
        canvas_ = QImage(size_, QImage::Format_RGB32); // the first frame covers it whole
    const GifPixelType* in = frame.indices.data();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(canvas_.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x, ++in)
            if (*in != frame.transparent) {
                const GifColorType c = frame.table[*in];
                row[x] = qRgb(c.Red, c.Green, c.Blue);
            }
    }
    if (!frame.exact)
        quantised_ = true;
    ++written_;
    return true;
}
