// SPDX-License-Identifier: GPL-3.0-or-later
// The random source: the exact reference stream, seeding, and what each draw makes of a word.
#include "common/random.h"
#include "support/test_state.h"

#include <QTest>
#include <cmath>
#include <ctime>
#include <deque>
#include <random>

namespace {
// Feeds chosen words through the seam and counts how many were taken.
struct Words {
    explicit Words(std::initializer_list<uint32_t> words)
        : queue(words)
    {
        Random().SetWordSource([this] {
            ++taken;
            if (queue.empty())
                return 0x12345678u; // the test then fails on `taken`
            const uint32_t w = queue.front();
            queue.pop_front();
            return w;
        });
    }
    ~Words() { Random().SetWordSource({}); }
    std::deque<uint32_t> queue;
    int taken = 0;
};
} // namespace

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void referenceStreamForSeed5489()
    {
        Random().SetSeed(5489);
        const uint32_t first[] = { 3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u,
            4161255391u, 3922919429u, 949333985u, 2715962298u, 1323567403u };
        for (uint32_t expected : first)
            QCOMPARE(Random().Word(), expected);
        for (int i = 11; i < 10000; ++i)
            Random().Word();
        QCOMPARE(Random().Word(), 4123659995u);
    }

    void agreesWithStandardGeneratorAcrossSeeds_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::newRow("0") << 0u;
        QTest::newRow("1") << 1u;
        QTest::newRow("clock-like") << 1797292800u;
        QTest::newRow("all ones") << 0xFFFFFFFFu;
    }
    void agreesWithStandardGeneratorAcrossSeeds()
    {
        QFETCH(uint, seed);
        Random().SetSeed(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i) // crosses several regenerations of the 624 words
            QCOMPARE(Random().Word(), static_cast<uint32_t>(reference()));
    }

    void reseedingRestartsAtNextDraw()
    {
        Random().SetSeed(42);
        const uint32_t a = Random().Word();
        const uint32_t b = Random().Word();
        Random().SetSeed(42);
        QCOMPARE(Random().Word(), a);
        QCOMPARE(Random().Word(), b);
        Random().RandomizeFromClock(); // draws nothing itself
        Random().SetSeed(7);
        QCOMPARE(Random().Word(), static_cast<uint32_t>(std::mt19937(7)()));
    }

    // The count of words drawn names a place in the stream: a fresh stream from the same seed,
    // with that many words skipped, goes on with the same word. The rows straddle the
    // regenerations of the 624 words.
    void wordsDrawnIsThePlaceInTheStream_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("draws");
        QTest::newRow("nothing drawn") << 5489u << 0;
        QTest::newRow("one") << 5489u << 1;
        QTest::newRow("last of the first block") << 5489u << 623;
        QTest::newRow("whole first block") << 5489u << 624;
        QTest::newRow("first of the second block") << 5489u << 625;
        QTest::newRow("two blocks and one") << 7u << 1249;
        QTest::newRow("5000") << 0xFFFFFFFFu << 5000;
    }
    void wordsDrawnIsThePlaceInTheStream()
    {
        QFETCH(uint, seed);
        QFETCH(int, draws);
        Random().SetSeed(12345);
        Random().Word(); // a stream already under way before the seeding
        Random().SetSeed(seed);
        QCOMPARE(Random().WordsDrawn(), uint64_t(0));
        for (int i = 0; i < draws; ++i)
            Random().Word();
        QCOMPARE(Random().WordsDrawn(), uint64_t(draws));
        QCOMPARE(Random().Seed(), seed);
        std::mt19937 reference(Random().Seed());
        reference.discard(Random().WordsDrawn());
        QCOMPARE(Random().Word(), static_cast<uint32_t>(reference()));
        QCOMPARE(Random().WordsDrawn(), uint64_t(draws + 1));
    }

    // Every way of drawing counts its words; seeding (from the clock too) starts again at 0.
    void wordsDrawnAcrossOperationsAndReseeds()
    {
        Random().SetSeed(3);
        Random().Uniform();
        Random().Below(5);
        Random().Gauss(0.0L, 1.0L); // two words per attempt
        const uint64_t afterGauss = Random().WordsDrawn();
        QVERIFY(afterGauss >= 4 && afterGauss % 2 == 0);
        for (int i = 0; i < 1000; ++i)
            Random().Word();
        QCOMPARE(Random().WordsDrawn(), afterGauss + 1000);

        Random().SetSeed(3); // the same seed again is a restart too
        QCOMPARE(Random().WordsDrawn(), uint64_t(0));
        Random().Word();
        QCOMPARE(Random().WordsDrawn(), uint64_t(1));

        const auto before = static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr)));
        Random().RandomizeFromClock();
        const auto after = static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr)));
        QVERIFY(Random().Seed() == before || Random().Seed() == after);
        QCOMPARE(Random().WordsDrawn(), uint64_t(0));
    }

    // Words fed through the test seam count as drawn; setting or leaving the seam restarts.
    void wordsDrawnThroughTheSeam()
    {
        Random().SetSeed(11);
        for (int i = 0; i < 700; ++i)
            Random().Word();
        {
            Words w { 0u, 0u, 0u, 0x80000000u, 0xC0000000u, 0x80000000u };
            QCOMPARE(Random().WordsDrawn(), uint64_t(0));
            Random().Gauss(0.0L, 1.0L);
            QCOMPARE(w.taken, 6);
            QCOMPARE(Random().WordsDrawn(), uint64_t(6));
        }
        QCOMPARE(Random().WordsDrawn(), uint64_t(0));
        QCOMPARE(Random().Seed(), 11u);
        QCOMPARE(Random().Word(), static_cast<uint32_t>(std::mt19937(11)()));
        QCOMPARE(Random().WordsDrawn(), uint64_t(1));
    }

    void uniformIsWordTimesTwoToMinus32_data()
    {
        QTest::addColumn<uint>("word");
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << 0u << 0.0;
        QTest::newRow("half") << 0x80000000u << 0.5;
        QTest::newRow("largest") << 0xFFFFFFFFu << 1.0 - std::ldexp(1.0, -32);
        QTest::newRow("smallest step") << 1u << std::ldexp(1.0, -32);
    }
    void uniformIsWordTimesTwoToMinus32()
    {
        QFETCH(uint, word);
        QFETCH(double, value);
        Words w { word };
        const double u = Random().Uniform();
        QCOMPARE(u, value);
        QVERIFY(u < 1.0);
        QCOMPARE(w.taken, 1);
    }

    void belowFiveMapsSlicesInOrder_data()
    {
        QTest::addColumn<uint>("word");
        QTest::addColumn<int>("result");
        QTest::newRow("lowest") << 0u << 0;
        QTest::newRow("end of first fifth") << 858993459u << 0;
        QTest::newRow("start of second fifth") << 858993460u << 1;
        QTest::newRow("middle") << 0x80000000u << 2;
        QTest::newRow("end of fourth fifth") << 3435973836u << 3;
        QTest::newRow("start of top fifth") << 3435973837u << 4;
        QTest::newRow("highest") << 0xFFFFFFFFu << 4;
    }
    void belowFiveMapsSlicesInOrder()
    {
        QFETCH(uint, word);
        QFETCH(int, result);
        Words w { word };
        QCOMPARE(Random().Below(5), result);
        QCOMPARE(w.taken, 1);
    }

    void gaussDiscardsPairsOutsideOrAtCentre()
    {
        // (-1,-1): s = 2; (-1, 0): s = 1 exactly; (0, 0): s = 0 -- all three pairs are drawn
        // afresh. (0,5; 0) is the first pair kept: s = 0,25.
        Words w { 0u, 0u, 0u, 0x80000000u, 0x80000000u, 0x80000000u, 0xC0000000u, 0x80000000u };
        const long double mean = 3.0L, sd = 2.0L;
        const long double s = 0.25L;
        const long double expected = mean + sd * (0.5L * std::sqrt(-2.0L * std::log(s) / s));
        QCOMPARE(Random().Gauss(mean, sd), expected);
        QCOMPARE(w.taken, 8);
        QVERIFY(w.queue.empty());
    }

    void gaussTakesTwoFreshWordsPerCall()
    {
        // The companion value of a pair is not kept: the second call draws a new pair.
        Words w { 0xC0000000u, 0x80000000u, 0x40000000u, 0x80000000u };
        const long double first = Random().Gauss(0, 1);
        const long double second = Random().Gauss(0, 1);
        QCOMPARE(w.taken, 4);
        QCOMPARE(second, -first); // u1 = -0,5 with the same s
    }

    void gaussWithZeroSdIsMeanExactly()
    {
        Random().SetSeed(99);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(Random().Gauss(0.1667L, 0.0L), 0.1667L);
    }

    void gaussMomentsWithFixedSeed()
    {
        Random().SetSeed(2024);
        const int n = 200000;
        long double sum = 0, sumSq = 0;
        for (int i = 0; i < n; ++i) {
            const long double g = Random().Gauss(10.0L, -2.0L); // a negative sd behaves as |sd|
            sum += g;
            sumSq += g * g;
        }
        const double mean = static_cast<double>(sum / n);
        const double var = static_cast<double>(sumSq / n) - mean * mean;
        QVERIFY2(std::abs(mean - 10.0) < 0.02, qPrintable(QString::number(mean)));
        QVERIFY2(std::abs(var - 4.0) < 0.05, qPrintable(QString::number(var)));
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
