// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded animation read back with giflib's decoder: every frame rebuilds its picture
// exactly from the changed rectangle alone, the delays follow the time each picture was shown,
// the colour tables hold the colours exactly up to what a table can hold, the comment is in the
// file, and a sink that refuses the bytes is told.
#include "common/gif_animation.h"
#include "support/gif_frames.h"

#include <QTest>
#include <vector>

namespace {
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

QImage Blank(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

// A picture with `count` different greys and blues, colour i on `1 + i % 7` pixels, so the
// first colours are the rarest; the rest of the picture white.
QImage Colours(int count, int width = 64, int height = 48)
{
    QImage image = Blank(width, height);
    int at = 0;
    for (int i = 0; i < count - 1; ++i)
        for (int n = 0; n < 1 + i % 7; ++n, ++at)
            image.setPixel(at % width, at / width, qRgb(i % 256, (i / 256) * 40, 100));
    return image;
}

struct Recorded {
    QByteArray bytes;
    DecodedGif gif;
    bool quantised = false;
};

// Shows the pictures at the given times and finishes, the last one staying `lastMs`.
Recorded Record(const std::vector<std::pair<QImage, int64_t>>& shows, int64_t lastMs = 1000,
    const QByteArray& comment = "x")
{
    Recorded r;
    GifAnimation animation([&](const char* bytes, int size) {
        r.bytes.append(bytes, size);
        return true;
    });
    for (const auto& [picture, at] : shows)
        if (!animation.Show(picture, at))
            qWarning("Show failed");
    if (!animation.Finish(comment, lastMs))
        qWarning("Finish failed");
    r.quantised = animation.Quantised();
    r.gif = DecodeGif(r.bytes);
    return r;
}

// One show of the delay table: a new picture (or the one before again) from `at` on, the time
// until the next counting at most `longest`.
struct Show {
    int64_t at;
    bool same = false;
    int64_t longest = GifAnimation::NoLimit;
};
} // namespace
Q_DECLARE_METATYPE(Show)

class TestGifAnimation : public QObject {
    Q_OBJECT
private slots:
    // Dots, a line, a change undone: each frame holds only the rectangle that changed, pixels in
    // it that stayed are transparent, and the pictures a viewer shows are the ones given.
    void framesRebuildThePictures()
    {
        std::vector<QImage> pictures { Blank() };
        QImage next = Blank();
        next.setPixel(10, 5, Red);
        pictures.push_back(next);
        for (int x = 20; x < 40; ++x)
            next.setPixel(x, 30, Blue);
        next.setPixel(63, 47, Red); // the far corner
        pictures.push_back(next);
        next.setPixel(10, 5, White); // undone: white again
        pictures.push_back(next);

        std::vector<std::pair<QImage, int64_t>> shows;
        for (size_t i = 0; i < pictures.size(); ++i)
            shows.push_back({ pictures[i], int64_t(i) * 100 });
        const Recorded r = Record(shows);
        QVERIFY(r.gif.ok);
        QCOMPARE(r.gif.screen, QSize(64, 48));
        QCOMPARE(r.gif.frames.size(), pictures.size());
        for (size_t i = 0; i < pictures.size(); ++i) {
            QCOMPARE(r.gif.frames[i].shown, pictures[i]);
            QCOMPARE(r.gif.frames[i].disposal, DISPOSE_DO_NOT);
        }
        const std::vector<QRect> rects { QRect(0, 0, 64, 48), QRect(10, 5, 1, 1),
            QRect(QPoint(20, 30), QPoint(63, 47)), QRect(10, 5, 1, 1) };
        for (size_t i = 0; i < rects.size(); ++i)
            QCOMPARE(r.gif.frames[i].rect, rects[i]);
        QCOMPARE(r.gif.frames[0].transparent, NO_TRANSPARENT_COLOR);
        QVERIFY(r.gif.frames[2].transparent != NO_TRANSPARENT_COLOR);
        // Two colours and white: a table of four, not of 256.
        QCOMPARE(r.gif.frames[2].tableSize, 4);
    }

    void delaysFollowTheTime_data()
    {
        QTest::addColumn<std::vector<Show>>("shows");
        QTest::addColumn<std::vector<int>>("delays"); // hundredths, the last one 1 s
        const int64_t idle = 2000;
        const struct {
            const char* name;
            std::vector<Show> shows;
            std::vector<int> delays;
        } rows[] = {
            { "the live view's pace", { { 0 }, { 40 }, { 80 } }, { 4, 4, 100 } },
            // Rounded on the running total: 33 ms steps do not drift from the real time.
            { "no drift", { { 0 }, { 33 }, { 66 }, { 100 } }, { 3, 4, 3, 100 } },
            // Shown for 10 ms only: left out, its time given to the picture after it.
            { "too brief to be seen", { { 0 }, { 10 }, { 100 } }, { 10, 100 } },
            { "the same picture again", { { 0 }, { 300, true }, { 500 } }, { 50, 100 } },
            { "a pause between runs", { { 0, false, idle }, { 60000 } }, { 200, 100 } },
            // The pause counts up to the limit, then the run's own time fully.
            { "a run after the pause", { { 0, false, idle }, { 9000, true }, { 9250 } },
                { 225, 100 } },
            { "longer than a frame holds", { { 0 }, { 1000000 } }, { 65535, 100 } },
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.shows << row.delays;
    }

    void delaysFollowTheTime()
    {
        QFETCH(std::vector<Show>, shows);
        QFETCH(std::vector<int>, delays);
        QByteArray bytes;
        GifAnimation animation([&](const char* b, int size) {
            bytes.append(b, size);
            return true;
        });
        QImage picture = Blank();
        int changes = 0;
        for (const Show& s : shows) {
            if (!s.same)
                picture.setPixel(changes++, 0, Red);
            QVERIFY(animation.Show(picture, s.at, s.longest));
        }
        QCOMPARE(animation.Frames(), int(delays.size()));
        QVERIFY(animation.Finish("x", 1000));
        const DecodedGif gif = DecodeGif(bytes);
        QVERIFY(gif.ok);
        std::vector<int> seen;
        for (const GifFrame& f : gif.frames)
            seen.push_back(f.delayCs);
        QCOMPARE(seen, delays);
        QCOMPARE(gif.frames.back().shown, picture);
    }

    // A table holds 256 colours, one of them the transparent one where a frame keeps pixels of
    // the frame before. Up to that every colour is exact; beyond it the most frequent colours
    // stay exact and each of the rarest takes the nearest of them for that frame, and the next
    // frames mend it: the last frame is the last picture exactly.
    void paletteHoldsColoursExactly_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("onAPicture"); // a second frame over a picture: transparency
        QTest::addColumn<bool>("quantised");
        QTest::newRow("two") << 2 << false << false;
        QTest::newRow("256 in the first frame") << 256 << false << false;
        QTest::newRow("257 in the first frame") << 257 << false << true;
        QTest::newRow("255 changed over a picture") << 255 << true << false;
        QTest::newRow("256 changed over a picture") << 256 << true << true;
        // More rare colours than the next frame can mend: short frames at the end do.
        QTest::newRow("600") << 600 << false << true;
    }

    void paletteHoldsColoursExactly()
    {
        QFETCH(int, colours);
        QFETCH(bool, onAPicture);
        QFETCH(bool, quantised);
        // Over a picture its white pixels stay (transparent) and a corner turns white, so
        // white is one of the changed colours there too, and not a rare one.
        const QImage picture = Colours(colours);
        QImage before = Blank();
        for (int x = 56; x < 64; ++x)
            before.setPixel(x, 47, qRgb(1, 2, 3));
        QImage after = picture;
        after.setPixel(40, 40, Red);
        std::vector<std::pair<QImage, int64_t>> shows;
        if (onAPicture)
            shows.push_back({ before, 0 });
        shows.push_back({ picture, 100 });
        shows.push_back({ after, 200 });
        const Recorded r = Record(shows);
        QVERIFY(r.gif.ok);
        QCOMPARE(r.quantised, quantised);
        for (const GifFrame& f : r.gif.frames)
            QVERIFY(f.tableSize <= 256);
        QCOMPARE(r.gif.frames.back().shown, after);
        const QImage shown = r.gif.frames[onAPicture ? 1 : 0].shown;
        if (!quantised) {
            QCOMPARE(r.gif.frames.size(), shows.size());
            QCOMPARE(shown, picture);
            return;
        }
        // The most frequent colours (six and seven pixels each, and white) stay exact; a rare
        // colour becomes one of the kept ones, the nearest: here the same blue with a red off
        // by a little.
        int exact = 0, near = 0, far = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb want = picture.pixel(x, y), got = shown.pixel(x, y);
                if (want == got)
                    ++exact;
                else if (qAbs(qRed(want) - qRed(got)) <= 8 && qGreen(want) == qGreen(got)
                    && qBlue(want) == qBlue(got))
                    ++near;
                else
                    ++far;
            }
        QCOMPARE(far, 0);
        QVERIFY(near > 0);
        QVERIFY2(exact > 64 * 48 / 2, qPrintable(QString::number(exact)));
        // Mending frames at the end are short; the last one holds the picture's time.
        const bool mendedAtTheEnd = r.gif.frames.size() > shows.size();
        QCOMPARE(mendedAtTheEnd, colours == 600);
        for (size_t i = shows.size() - 1; i + 1 < r.gif.frames.size(); ++i)
            QCOMPARE(r.gif.frames[i].delayCs, 2);
        QCOMPARE(r.gif.frames.back().delayCs, 100);
    }

    // The comment, longer than one block and in UTF-8, comes back whole.
    void commentIsInTheFile()
    {
        const QByteArray comment = QStringLiteral("Title: Bernoulli-féle nagy számok törvénye\n"
                                                  "Seed: 4242\nSettings: %1")
                                       .arg(QString(300, QLatin1Char('x')))
                                       .toUtf8();
        const Recorded r = Record({ { Blank(), 0 } }, 1000, comment);
        QVERIFY(r.gif.ok);
        QCOMPARE(r.gif.comment, comment);
        QCOMPARE(r.gif.frames.size(), size_t(1));
    }

    // A picture of another size than the first (the window was resized) is cut, or filled with
    // white, to the animation's size.
    void otherSizesAreFitted()
    {
        QImage small = Blank(30, 20);
        small.fill(Red);
        QImage large = Blank(100, 60);
        large.fill(Blue);
        const Recorded r = Record({ { Blank(), 0 }, { small, 100 }, { large, 200 } });
        QVERIFY(r.gif.ok);
        QCOMPARE(r.gif.screen, QSize(64, 48));
        QImage expected = Blank();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                expected.setPixel(x, y, Red);
        QCOMPARE(r.gif.frames[1].shown, expected);
        expected.fill(Blue);
        QCOMPARE(r.gif.frames[2].shown, expected);
    }

    // The sink refuses the bytes (a full disk): the animation says so and stays failed.
    void refusedBytesAreTold_data()
    {
        QTest::addColumn<int>("accepted"); // bytes the sink takes before refusing
        QTest::newRow("at once") << 0;
        QTest::newRow("during a frame") << 200;
    }

    void refusedBytesAreTold()
    {
        QFETCH(int, accepted);
        int taken = 0;
        GifAnimation animation([&](const char*, int size) {
            if (taken + size > accepted)
                return false;
            taken += size;
            return true;
        });
        bool ok = true;
        for (int i = 0; i < 5 && ok; ++i)
            ok = animation.Show(Colours(40 + i * 40), i * 100);
        ok = ok && animation.Finish("x", 100);
        QVERIFY(!ok);
        QVERIFY(animation.Failed());
        QVERIFY(!animation.Show(Blank(), 10000));
        QVERIFY(taken <= accepted);
    }
};

QTEST_MAIN(TestGifAnimation)
#include "tst_gif_animation.moc"
