// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "common/numtext.h"
#include "sample/variates.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {
std::function<int64_t()> g_memoryProbe;
std::function<void(std::string_view)> g_allocationProbe;

// Where the work of several threads asks for memory: the test seam may fail it here.
void AboutToAllocate(std::string_view step)
{
    if (g_allocationProbe)
        g_allocationProbe(step);
}
// Words drawn per chunk of a report built on several threads: a chunk's words and text stay
// in a core's cache, and one takes about a millisecond of a worker's time.
constexpr int64_t kChunkWords = 16384;
// Elements of more words stay on the one-thread path: a chunk should hold a few of them.
constexpr int64_t kMaxSplitWords = int64_t(1) << 18;

constexpr uint64_t kPowersOfTen[] = { 1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
    10000000ull, 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
    10000000000000ull, 100000000000000ull, 1000000000000000ull };

constexpr uint64_t kPowersOfFive[] = { 1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull,
    78125ull, 390625ull, 1953125ull, 9765625ull, 48828125ull, 244140625ull, 1220703125ull,
    6103515625ull, 30517578125ull, 152587890625ull, 762939453125ull, 3814697265625ull,
    19073486328125ull, 95367431640625ull };

// round(m * 10^k / 2^shift), ties to even, exactly, for 0 <= k <= 20 and a result below
// 10^16. m * 5^k stays below 2^111, so unsigned 128-bit arithmetic has room to spare.
bool ScaledDigits(uint64_t m, int shift, int k, uint64_t& digits)
{
    const unsigned __int128 v = static_cast<unsigned __int128>(m) * kPowersOfFive[k];
    const int rightShift = shift - k;
    if (rightShift <= 0) {
        if (-rightShift >= 16)
            return false;
        digits = static_cast<uint64_t>(v << -rightShift);
        return true;
    }
    if (rightShift >= 127)
        return false;
    unsigned __int128 q = v >> rightShift;
    const unsigned __int128 rest = v - (q << rightShift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (rightShift - 1);
    if (rest > half || (rest == half && (q & 1)))
        ++q;
    digits = static_cast<uint64_t>(q);
    return true;
}

// |x| = m * 2^(binaryExponent - 64) with m holding all of x's significant bits.
void Decompose(long double x, uint64_t& m, int& binaryExponent)
{
#if defined(__x86_64__) || defined(__i386__)
    static_assert(sizeof(long double) >= 10);
    // The x87 extended format stores its 64-bit significand with an explicit leading bit.
    uint64_t mantissa;
    uint16_t signExp;
    std::memcpy(&mantissa, &x, 8);
    std::memcpy(&signExp, reinterpret_cast<const char*>(&x) + 8, 2);
    m = mantissa;
    binaryExponent = (signExp & 0x7FFF) - 16383 + 1;
#else
    const long double fraction = std::frexp(x, &binaryExponent);
    m = static_cast<uint64_t>(std::ldexp(fraction, 64));
#endif
}

// Digits and decimal exponent of |x| rounded to 15 significant digits; false outside the
// magnitudes the positional layout uses (those go the slow way). x is finite and not 0.
bool FifteenDigits(long double x, uint64_t& digits, int& exponent)
{
    uint64_t m = 0;
    int binaryExponent = 0;
    Decompose(x, m, binaryExponent);
    if (binaryExponent < -20 || binaryExponent > 50 || !(m >> 63))
        return false;
    const int shift = 64 - binaryExponent; // x = m / 2^shift
    // 2^(binaryExponent-1) <= x, so this floor(log10) estimate is the exponent or one below it.
    exponent = ((binaryExponent - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 14 - exponent;
        if (k < 0 || k > 20 || !ScaledDigits(m, shift, k, digits))
            return false;
        if (digits < kPowersOfTen[15])
            break;
        if (digits == kPowersOfTen[15] && attempt == 1)
            break;
        ++exponent;
    }
    if (digits >= kPowersOfTen[15]) { // rounded up to the next power of ten
        digits /= 10;
        ++exponent;
    }
    return exponent >= -5 && exponent <= 14;
}

constexpr char kDigitPairs[]
    = "00010203040506070809101112131415161718192021222324252627282930313233343536"
      "37383940414243444546474849505152535455565758596061626364656667686970717273"
      "74757677787980818283848586878889909192939495969798990";

// Eight decimal digits of v (< 10^8), with leading zeros.
void EightDigits(uint32_t v, char* out)
{
    for (int i = 6; i >= 0; i -= 2) {
        std::memcpy(out + i, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
}

int DecimalDigits(int64_t v)
{
    int digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

// How a value becomes the text of its line.
struct IntegerText {
    static constexpr std::size_t kLongest = 11; // a sign and ten digits
    static char* Write(char* out, const SampleParams&, int32_t value)
    {
        return std::to_chars(out, out + kLongest, value).ptr;
    }
};
struct RealText {
    static constexpr std::size_t kLongest
        = 23; // "-0,0000" (or "-0.0000") and 15 digits, or an exponent
    static char* Write(char* out, const SampleParams& params, long double value)
    {
        return out + FastRealToChars(value, out, params.numbers);
    }
};
// The possible value at the drawn index, as typed.
struct ListedText {
    static char* Write(char* out, const SampleParams& params, int32_t index)
    {
        const QByteArray& value = params.values[index];
        std::memcpy(out, value.constData(), static_cast<std::size_t>(value.size()));
        return out + value.size();
    }
};

using Poll = std::function<bool()>;

// Writes the lines of the elements from `done` up to `end`, each drawn by the sequential
// generator, counting them in `done`; nullptr when `keepGoing` stopped an element.
using WriteDrawn = char* (*)(const SampleParams& params, char* out, int64_t& done, int64_t end,
    const Poll& keepGoing);

// The sequential generator `Generate`, its values written as `Text`, with the loop over the
// elements inside, so the hot path makes no call per element through a pointer. A generator
// whose single element can run long takes `keepGoing` and gives no value when it was stopped.
template <typename Text, auto Generate>
constexpr WriteDrawn Sequential = [](const SampleParams& params, char* out, int64_t& done,
                                      int64_t end, const Poll& keepGoing) -> char* {
    for (; done < end; ++done) {
        if constexpr (std::is_invocable_v<decltype(Generate), const SampleParams&, const Poll&>) {
            const auto value = Generate(params, keepGoing);
            if (!value)
                return nullptr;
            out = Text::Write(out, params, *value);
        } else {
            out = Text::Write(out, params, Generate(params));
        }
        *out++ = '\n';
    }
    return out;
};

// A generator in a drawing part and a value part, for a report on several threads: the
// calling thread draws every element's words in stream order, any thread makes the values
// from them (see split:: in variates.h). The values are reals.
struct SplitParts {
    // Words one element is made of; none when the distribution is not split.
    int64_t (*words)(const SampleParams& params) = nullptr;
    // Draws `count` elements' words, one element after the other (the calling thread only).
    void (*draw)(const SampleParams& params, uint32_t* words, int64_t count) = nullptr;
    // Writes the lines of `count` elements from their words (any thread); stops early when
    // `stop` is set.
    char* (*write)(const SampleParams& params, const uint32_t* words, int64_t count, char* out,
        const std::atomic<bool>& stop)
        = nullptr;
};

template <auto Words, auto DrawOne, auto ValueOf>
constexpr SplitParts Split {
    .words = Words,
    .draw =
        [](const SampleParams& params, uint32_t* words, int64_t count) {
            const int64_t step = Words(params);
            for (int64_t i = 0; i < count; ++i, words += step)
                DrawOne(params, words);
        },
    .write =
        [](const SampleParams& params, const uint32_t* words, int64_t count, char* out,
            const std::atomic<bool>& stop) {
            const int64_t step = Words(params);
            for (int64_t i = 0; i < count && !stop.load(std::memory_order_relaxed);
                 ++i, words += step) {
                out = RealText::Write(out, params, ValueOf(params, words));
                *out++ = '\n';
            }
            return out;
        },
};

// What the report needs of one distribution.
struct DistributionRow {
    Distribution kind;
    // The most characters one value's text can take.
    std::size_t (*longestText)(const SampleParams& params);
    // The work of one element in uniform draws (a normal draw costs about three), which sets
    // how often progress is told.
    double (*cost)(const SampleParams& params);
    // The sequential generator, with the way its values are written.
    WriteDrawn sequential;
    // For a distribution whose arithmetic (logarithms, roots, the text of a real) outweighs
    // its draws: its drawing and value parts. The others make all their work in the draws' own
    // decisions and stay on one thread.
    SplitParts split {};
};

constexpr std::size_t IntegerLength(const SampleParams&)
{
    return IntegerText::kLongest;
}
constexpr std::size_t RealLength(const SampleParams&)
{
    return RealText::kLongest;
}

// The eleven distributions, in the order of Distribution.
constexpr DistributionRow kDistributions[] = {
    {
        .kind = Distribution::Binomial,
        .longestText
        = [](const SampleParams& params) -> std::size_t { return DecimalDigits(params.n); },
        .cost = [](const SampleParams& params) { return static_cast<double>(params.n); },
        .sequential = Sequential<IntegerText,
            [](const SampleParams& params) {
                return BinomialVariate(*params.random, params.n, params.p);
            }>,
    },
    {
        .kind = Distribution::Poisson,
        .longestText = IntegerLength,
        .cost =
            [](const SampleParams& params) {
                return PoissonMultiplies(params.lambda) ? params.lambda + 1 : 3;
            },
        .sequential = Sequential<IntegerText,
            [](const SampleParams& params) {
                return PoissonVariate(*params.random, params.lambda);
            }>,
    },
    {
        .kind = Distribution::DiscreteUniform,
        .longestText = [](const SampleParams& params) -> std::size_t {
            qsizetype longest = 0;
            for (const QByteArray& value : params.values)
                longest = std::max(longest, value.size());
            return static_cast<std::size_t>(longest);
        },
        .cost = [](const SampleParams&) { return 1.0; },
        .sequential = Sequential<ListedText,
            [](const SampleParams& params) {
                return DiscreteUniformIndex(
                    *params.random, static_cast<int32_t>(params.values.size()));
            }>,
    },
    {
        .kind = Distribution::Hypergeometric,
        .longestText = [](const SampleParams& params) -> std::size_t {
            return DecimalDigits(std::min(params.n, params.M));
        },
        .cost = [](const SampleParams& params) { return static_cast<double>(params.n); },
        .sequential = Sequential<IntegerText,
            [](const SampleParams& params) {
                return HypergeometricVariate(*params.random, params.N, params.M, params.n);
            }>,
    },
    {
        .kind = Distribution::Geometric,
        .longestText = IntegerLength,
        .cost = [](const SampleParams& params) { return 1 / params.p; },
        .sequential = Sequential<IntegerText,
            [](const SampleParams& params, const Poll& keepGoing) -> std::optional<int32_t> {
                const int32_t trials = GeometricVariate(*params.random, params.p, keepGoing);
                if (trials == 0) // stopped
                    return std::nullopt;
                return trials;
            }>,
    },
    {
        .kind = Distribution::Uniform,
        .longestText = RealLength,
        .cost = [](const SampleParams&) { return 1.0; },
        .sequential = Sequential<RealText,
            [](const SampleParams& params) {
                return UniformVariate(*params.random, params.a, params.b);
            }>,
        .split = Split<[](const SampleParams&) -> int64_t { return 1; },
            [](const SampleParams& params, uint32_t* words) {
                split::DrawUniform(*params.random, words);
            },
            [](const SampleParams& params, const uint32_t* words) {
                return split::UniformFromWords(words, params.a, params.b);
            }>,
    },
    {
        .kind = Distribution::Normal,
        .longestText = RealLength,
        .cost = [](const SampleParams&) { return 3.0; },
        .sequential = Sequential<RealText,
            [](const SampleParams& params) {
                return NormalVariate(*params.random, params.mean, params.sigma);
            }>,
        .split = Split<[](const SampleParams&) -> int64_t { return 2; },
            [](const SampleParams& params, uint32_t* words) {
                split::DrawNormal(*params.random, words);
            },
            [](const SampleParams& params, const uint32_t* words) {
                return split::NormalFromWords(words, params.mean, params.sigma);
            }>,
    },
    {
        .kind = Distribution::Gamma,
        .longestText = RealLength,
        .cost = [](const SampleParams& params) { return static_cast<double>(params.n); },
        .sequential = Sequential<RealText,
            [](const SampleParams& params) {
                return GammaVariate(*params.random, params.n, params.lambda);
            }>,
        .split = Split<[](const SampleParams& params) -> int64_t { return params.n; },
            [](const SampleParams& params, uint32_t* words) {
                split::DrawGamma(*params.random, params.n, words);
            },
            [](const SampleParams& params, const uint32_t* words) {
                return split::GammaFromWords(words, params.n, params.lambda);
            }>,
    },
    {
        .kind = Distribution::ChiSquare,
        .longestText = RealLength,
        .cost = [](const SampleParams& params) { return 3.0 * params.n; },
        .sequential = Sequential<RealText,
            [](const SampleParams& params) { return ChiSquareVariate(*params.random, params.n); }>,
        .split = Split<[](const SampleParams& params) { return 2 * int64_t(params.n); },
            [](const SampleParams& params, uint32_t* words) {
                split::DrawChiSquare(*params.random, params.n, words);
            },
            [](const SampleParams& params, const uint32_t* words) {
                return split::ChiSquareFromWords(words, params.n);
            }>,
    },
    {
        .kind = Distribution::Student,
        .longestText = RealLength,
        .cost = [](const SampleParams& params) { return 3.0 * (params.n + 1.0); },
        .sequential = Sequential<RealText,
            [](const SampleParams& params) { return StudentVariate(*params.random, params.n); }>,
        .split = Split<[](const SampleParams& params) { return 2 * int64_t(params.n) + 2; },
            [](const SampleParams& params, uint32_t* words) {
                split::DrawStudent(*params.random, params.n, words);
            },
            [](const SampleParams& params, const uint32_t* words) {
                return split::StudentFromWords(words, params.n);
            }>,
    },
    {
        .kind = Distribution::Fisher,
        .longestText = RealLength,
        .cost =
            [](const SampleParams& params) {
                return 3.0 * (static_cast<double>(params.n) + params.m);
            },
        .sequential = Sequential<RealText,
            [](const SampleParams& params) {
                return FisherVariate(*params.random, params.n, params.m);
            }>,
        .split
        = Split<[](const SampleParams& params) { return 2 * (int64_t(params.n) + params.m); },
            [](const SampleParams& params, uint32_t* words) {
                split::DrawFisher(*params.random, params.n, params.m, words);
            },
            [](const SampleParams& params, const uint32_t* words) {
                return split::FisherFromWords(words, params.n, params.m);
            }>,
    },
};

constexpr bool InOrderOfDistribution()
{
    for (std::size_t i = 0; i < std::size(kDistributions); ++i)
        if (kDistributions[i].kind != static_cast<Distribution>(i))
            return false;
    return std::size(kDistributions) == static_cast<std::size_t>(Distribution::Fisher) + 1;
}
static_assert(InOrderOfDistribution(), "one row for each distribution, in their order");

const DistributionRow& RowOf(Distribution kind)
{
    return kDistributions[static_cast<std::size_t>(kind)];
}

// Sizes the report for the worst case and puts the head in. Refuses (false, report empty) what
// could take more than half of `availableBytes` or cannot be had.
bool Prepare(QByteArray& report, const QByteArray& head, int32_t size, std::size_t lineBytes,
    int64_t availableBytes)
{
    const int64_t bound
        = head.size() + static_cast<int64_t>(size) * static_cast<int64_t>(lineBytes);
    // Half of what is free: the program that pastes the report needs room for it too.
    report = QByteArray();
    if (bound > availableBytes / 2)
        return false;
    try {
        // Untouched capacity stays virtual, so only the bytes written take memory.
        report.resize(static_cast<qsizetype>(bound));
    } catch (const std::bad_alloc&) {
        report = QByteArray();
        return false;
    }
    // No huge-page advice: where memory is fragmented, the kernel compacts it for each huge
    // page inside the fault, which cost several tenths of a second on a 10^7-value report.
    std::memcpy(report.data(), head.constData(), static_cast<std::size_t>(head.size()));
    return true;
}

ReportStatus Finish(QByteArray& report, const char* end)
{
    report.resize(static_cast<qsizetype>(end - report.constData())); // shrinking keeps the buffer
    return ReportStatus::Done;
}

ReportStatus Cancel(QByteArray& report)
{
    report = QByteArray();
    return ReportStatus::Cancelled;
}

// The whole report on the calling thread, one element after the other.
ReportStatus FillOnOneThread(QByteArray& report, const QByteArray& head, int32_t size,
    std::size_t lineBytes, int64_t stride, int64_t availableBytes, const ReportProgress& progress,
    const DistributionRow& row, const SampleParams& params)
{
    if (!Prepare(report, head, size, lineBytes, availableBytes))
        return ReportStatus::TooLarge;
    char* out = report.data() + head.size();
    int64_t done = 0;
    // A generator whose single element can run long asks this from inside it.
    const Poll keepGoing = [&] { return !progress || progress(done); };
    while (done < size) {
        out = row.sequential(params, out, done, std::min<int64_t>(size, done + stride), keepGoing);
        if (!out)
            return Cancel(report);
        if (progress && !progress(done))
            return Cancel(report);
    }
    return Finish(report, out);
}

// One chunk of a report built on several threads: the words the calling thread drew for
// `count_` elements, and the text written from them by a worker or by the calling thread.
class Chunk {
public:
    // Throws std::bad_alloc when the buffers cannot be had.
    void Allocate(const SplitParts& split, const SampleParams& params, int64_t perChunk,
        std::size_t lineBytes)
    {
        split_ = &split;
        params_ = &params;
        wordsPerElement_ = split.words(params);
        AboutToAllocate("chunk");
        words_.resize(static_cast<std::size_t>(perChunk * wordsPerElement_));
        text_.resize(static_cast<std::size_t>(perChunk) * lineBytes);
    }
    uint32_t* Words(int64_t element) { return words_.data() + element * wordsPerElement_; }
    // Handed out and not collected yet.
    bool Pending() const { return pending_; }

private:
    friend class Workers;
    void Write(const std::atomic<bool>& stop)
    {
        char* const end = split_->write(*params_, words_.data(), count_, text_.data(), stop);
        bytes_ = static_cast<std::size_t>(end - text_.data());
    }

    std::vector<uint32_t> words_;
    std::vector<char> text_;
    const SplitParts* split_ = nullptr;
    const SampleParams* params_ = nullptr;
    int64_t wordsPerElement_ = 0;
    int64_t count_ = 0;
    std::size_t bytes_ = 0;
    bool pending_ = false;
    bool handedOut_ = false; // in the queue or taken from it by a worker
    bool written_ = false; // guarded by the workers' mutex
};

// The threads that write the chunks' texts and the queue that hands the chunks to them, in the
// order they were drawn. Only standard threads, a mutex and condition variables carry the
// chunks from thread to thread, so every hand-over is one the thread sanitizer sees. Its end
// stops the workers and waits for them, on every way out of the builder, so it goes before the
// chunks they write into.
class Workers {
public:
    // Throws std::bad_alloc when the queue or the list of threads cannot be had.
    explicit Workers(int count) { threads_.reserve(static_cast<std::size_t>(count)); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers()
    {
        stop_.store(true, std::memory_order_relaxed);
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        work_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    // Starts up to `count` threads. Once the system refuses one (no memory or no threads
    // left), it goes on with those it has, none at all being fine: the calling thread writes
    // every chunk no worker takes.
    void Start(int count)
    {
        for (int i = 0; i < count; ++i) {
            try {
                AboutToAllocate("thread");
                threads_.emplace_back([this] { Run(); });
            } catch (const std::system_error&) {
                return;
            } catch (const std::bad_alloc&) {
                return;
            }
        }
    }

    // Queues the drawn chunk of `count` elements; the caller keeps it until Collect. When the
    // queue cannot grow, Collect writes it on the calling thread.
    void HandOut(Chunk& chunk, int64_t count)
    {
        chunk.count_ = count;
        chunk.pending_ = true;
        chunk.handedOut_ = false;
        try {
            AboutToAllocate("hand-out");
            std::lock_guard lock(mutex_);
            queue_.push_back(&chunk);
            chunk.written_ = false;
            chunk.handedOut_ = true;
        } catch (const std::bad_alloc&) {
            return;
        }
        work_.notify_one();
    }

    // Waits for the chunk's text (writing it here if no worker has begun it) and appends it at
    // `out`.
    char* Collect(Chunk& chunk, char* out)
    {
        bool here = !chunk.handedOut_;
        if (!here) {
            std::unique_lock lock(mutex_);
            if (const auto at = std::find(queue_.begin(), queue_.end(), &chunk);
                at != queue_.end()) {
                queue_.erase(at);
                here = true;
            } else {
                written_.wait(lock, [&] { return chunk.written_; });
            }
        }
        if (here)
            chunk.Write(stop_);
        chunk.pending_ = false;
        std::memcpy(out, chunk.text_.data(), chunk.bytes_);
        return out + chunk.bytes_;
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [&] { return closing_ || !queue_.empty(); });
            if (closing_)
                return;
            Chunk& chunk = *queue_.front();
            queue_.pop_front();
            lock.unlock();
            chunk.Write(stop_);
            lock.lock();
            chunk.written_ = true;
            written_.notify_one(); // only the calling thread waits for texts
        }
    }

    std::mutex mutex_;
    std::condition_variable work_; // a chunk queued, or closing
    std::condition_variable written_; // a worker finished a chunk
    std::deque<Chunk*> queue_; // chunks handed out that no thread has begun, oldest first
    bool closing_ = false;
    std::atomic<bool> stop_ { false };
    std::vector<std::thread> threads_;
};

// The report on several threads. The calling thread draws every word in stream order, a chunk
// of elements at a time, and hands each chunk to a worker that writes its text into the
// chunk's own buffer; the calling thread copies the texts into the report in chunk order
// (writing a chunk itself when it needs one that no worker has begun). Progress is asked at
// the same element counts as on one thread, and only from the calling thread.
ReportStatus FillParallel(QByteArray& report, const QByteArray& head, int32_t size,
    std::size_t lineBytes, int64_t stride, int64_t availableBytes, const ReportProgress& progress,
    const SplitParts& split, const SampleParams& params, int threads, int64_t chunkWords)
{
    if (!Prepare(report, head, size, lineBytes, availableBytes))
        return ReportStatus::TooLarge;
    const int64_t perChunk
        = std::clamp<int64_t>(chunkWords / split.words(params), 1, std::max<int32_t>(size, 1));
    const int64_t chunks = (size + perChunk - 1) / perChunk;
    // Several chunks per worker let the drawing run ahead, so a worker or the drawing thread
    // that the system holds back for a while does not stop the others.
    const int ringSize = static_cast<int>(std::min<int64_t>(4 * threads, chunks));
    // Everything the workers need is had before the first draw, so a lack of memory refuses
    // the report with the stream untouched. The workers are declared after the ring: they end
    // first, and their end waits for any of them still writing into a chunk.
    std::unique_ptr<Chunk[]> ring;
    std::optional<Workers> workers;
    try {
        AboutToAllocate("ring");
        ring = std::make_unique<Chunk[]>(static_cast<std::size_t>(ringSize));
        for (int i = 0; i < ringSize; ++i)
            ring[i].Allocate(split, params, perChunk, lineBytes);
        AboutToAllocate("pool");
        workers.emplace(threads);
    } catch (const std::bad_alloc&) {
        report = QByteArray();
        return ReportStatus::TooLarge;
    }
    workers->Start(threads);
    char* out = report.data() + head.size();
    int64_t done = 0;
    int64_t look = std::min<int64_t>(size, stride); // the next count progress is told
    int64_t next = 0; // chunks handed out so far
    while (done < size) {
        Chunk& chunk = ring[static_cast<std::size_t>(next % ringSize)];
        if (chunk.Pending()) // the oldest chunk still out: its text comes next
            out = workers->Collect(chunk, out);
        const int64_t count = std::min<int64_t>(perChunk, size - done);
        for (int64_t i = 0; i < count;) {
            const int64_t part = std::min(count - i, look - done);
            split.draw(params, chunk.Words(i), part);
            i += part;
            done += part;
            if (done == look) {
                if (progress && !progress(done))
                    return Cancel(report); // the workers' end stops them and waits for them
                look = std::min<int64_t>(size, look + stride);
            }
        }
        workers->HandOut(chunk, count);
        ++next;
    }
    for (int64_t k = std::max<int64_t>(0, next - ringSize); k < next; ++k)
        if (Chunk& chunk = ring[static_cast<std::size_t>(k % ringSize)]; chunk.Pending())
            out = workers->Collect(chunk, out);
    return Finish(report, out);
}

} // namespace

std::size_t FastRealToChars(long double value, char* buf, NumberFormat numbers)
{
    uint64_t digits = 0;
    int exponent = 0;
    if (!std::isfinite(value) || value == 0 || !FifteenDigits(std::fabs(value), digits, exponent))
        return RealToChars(value, buf, numbers);
    char text[16]; // 15 digits in two groups of eight, the first with one leading zero
    EightDigits(static_cast<uint32_t>(digits / 100000000), text);
    EightDigits(static_cast<uint32_t>(digits % 100000000), text + 8);
    const char* const first = text + 1;
    int count = 15;
    while (first[count - 1] == '0')
        --count;
    const char decimal = numbers.decimal;
    char* out = buf;
    if (value < 0)
        *out++ = '-';
    if (exponent < 0) {
        *out++ = '0';
        *out++ = decimal;
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        std::memcpy(out, first, static_cast<std::size_t>(count));
        out += count;
    } else {
        const int intDigits = exponent + 1;
        for (int i = 0; i < intDigits; ++i)
            *out++ = i < count ? first[i] : '0';
        if (count > intDigits) {
            *out++ = decimal;
            std::memcpy(out, first + intDigits, static_cast<std::size_t>(count - intDigits));
            out += count - intDigits;
        }
    }
    return static_cast<std::size_t>(out - buf);
}

std::size_t MaxLineBytes(const SampleParams& params)
{
    return RowOf(params.kind).longestText(params) + 1; // and the LF
}

int64_t ProgressStride(const SampleParams& params)
{
    return std::max<int64_t>(1, static_cast<int64_t>(8192 / RowOf(params.kind).cost(params)));
}

int64_t AvailableMemoryBytes()
{
    if (g_memoryProbe)
        return g_memoryProbe();
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[128];
        long long kib = -1;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "MemAvailable: %lld kB", &kib) == 1)
                break;
        std::fclose(f);
        if (kib >= 0)
            return kib * 1024;
    }
    // No MemAvailable line (old kernels): free pages are a lower estimate.
    return static_cast<int64_t>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

void SetAvailableMemoryProbe(std::function<int64_t()> probe)
{
    g_memoryProbe = std::move(probe);
}

void SetAllocationProbe(std::function<void(std::string_view step)> probe)
{
    g_allocationProbe = std::move(probe);
}

ReportStatus BuildReport(QByteArray& report, const QByteArray& head, int32_t size,
    const SampleParams& params, int64_t availableBytes, const ReportProgress& progress,
    const ReportThreads& threads)
{
    const DistributionRow& row = RowOf(params.kind);
    const std::size_t line = MaxLineBytes(params);
    const int64_t stride = ProgressStride(params);
    const int workers = threads.count > 0 ? threads.count : QThread::idealThreadCount();
    if (workers > 1 && size > 0 && row.split.words && row.split.words(params) <= kMaxSplitWords)
        return FillParallel(report, head, size, line, stride, availableBytes, progress, row.split,
            params, workers, threads.chunkWords > 0 ? threads.chunkWords : kChunkWords);
    return FillOnOneThread(report, head, size, line, stride, availableBytes, progress, row, params);
}
