// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a recorded GIF back in tests, with giflib's own decoder: each frame's rectangle,
// delay, transparency and colour table, the picture a viewer shows after each frame, and the
// comment.
#pragma once

#include <gif_lib.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstring>
#include <vector>

struct GifFrame {
    QRect rect;
    int delayCs = 0;
    int transparent = NO_TRANSPARENT_COLOR;
    int disposal = 0;
    int tableSize = 0; // entries in the frame's own colour table (0: none)
    QImage shown; // what a viewer shows after this frame
};

struct DecodedGif {
    bool ok = false;
    QSize screen;
    std::vector<GifFrame> frames;
    QByteArray comment; // every comment block, in order
};

namespace gif_frames_detail {
struct Input {
    QByteArray bytes;
    int at = 0;
};
inline int Read(GifFileType* gif, GifByteType* into, int size)
{
    auto* in = static_cast<Input*>(gif->UserData);
    const int n = std::min(size, int(in->bytes.size()) - in->at);
    std::memcpy(into, in->bytes.constData() + in->at, size_t(n));
    in->at += n;
    return n;
}
// A comment's text: its first block and the blocks that continue it.
inline void Comments(const ExtensionBlock* blocks, int count, QByteArray& into)
{
    bool inComment = false;
    for (int i = 0; i < count; ++i) {
        if (blocks[i].Function != CONTINUE_EXT_FUNC_CODE)
            inComment = blocks[i].Function == COMMENT_EXT_FUNC_CODE;
        if (inComment)
            into.append(reinterpret_cast<const char*>(blocks[i].Bytes), blocks[i].ByteCount);
    }
}
} // namespace gif_frames_detail

inline DecodedGif DecodeGif(const QByteArray& bytes)
{
    using namespace gif_frames_detail;
    DecodedGif result;
    Input input { bytes };
    int error = 0;
    GifFileType* gif = DGifOpen(&input, &Read, &error);
    if (!gif)
        return result;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return result;
    }
    result.screen = QSize(gif->SWidth, gif->SHeight);
    // Pixels no frame has covered show magenta, so a gap in the first frame is seen.
    QImage canvas(result.screen, QImage::Format_RGB32);
    canvas.fill(qRgb(255, 0, 255));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& d = image.ImageDesc;
        GifFrame frame;
        frame.rect = QRect(d.Left, d.Top, d.Width, d.Height);
        GraphicsControlBlock control {};
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
            frame.delayCs = control.DelayTime;
            frame.transparent = control.TransparentColor;
            frame.disposal = control.DisposalMode;
        }
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        frame.tableSize = d.ColorMap ? d.ColorMap->ColorCount : 0;
        const QRect inside = frame.rect & canvas.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            const GifByteType* raster = image.RasterBits + (y - d.Top) * d.Width - d.Left;
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const int index = raster[x];
                if (index == frame.transparent || !map || index >= map->ColorCount)
                    continue;
                const GifColorType c = map->Colors[index];
                row[x] = qRgb(c.Red, c.Green, c.Blue);
            }
        }
        frame.shown = canvas.copy();
        Comments(image.ExtensionBlocks, image.ExtensionBlockCount, result.comment);
        result.frames.push_back(frame);
    }
    // Blocks after the last image.
    Comments(gif->ExtensionBlocks, gif->ExtensionBlockCount, result.comment);
    result.ok = DGifCloseFile(gif, &error) == GIF_OK;
    return result;
}

inline DecodedGif DecodeGifFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeGif(file.readAll());
}
