#include "report.h"

#include "common/numtext.h"
#include "sample/variates.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <unistd.h>

namespace {
std::function<int64_t()> g_memoryProbe;
std::function<void(std::string_view)> g_allocationProbe;

// Where the work of several threads asks for memory: the test seam may fail it here.
void AboutToAllocate(std::string_view step)
{
    if (g_allocationProbe)
        g_allocationProbe(step);
}
using Poll = std::function<bool()>;
// Words drawn per chunk of a report built on several threads: a chunk's words and text stay
// in a core's cache, and one takes about a millisecond of a worker's time.
constexpr int64_t kChunkWords = 16384;

constexpr uint64_t kPow10[] = { 1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
    10000000ull, 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
    10000000000000ull, 100000000000000ull, 1000000000000000ull };

constexpr uint64_t kPow5[] = { 1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull,
    390625ull, 1953125ull, 9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull,
    30517578125ull, 152587890625ull, 762939453125ull, 3814697265625ull, 19073486328125ull,
    95367431640625ull };

// round(m * 10^k / 2^shift), ties to even, exactly, for 0 <= k <= 20 and a result below
// 10^16. m * 5^k stays below 2^111, so unsigned 128-bit arithmetic has room to spare.
bool ScaledDigits(uint64_t m, int shift, int k, uint64_t& digits)
{
    const unsigned __int128 v = static_cast<unsigned __int128>(m) * kPow5[k];
    const int sh = shift - k;
    if (sh <= 0) {
        if (-sh >= 16)
            return false;
        digits = static_cast<uint64_t>(v << -sh);
        return true;
    }
    if (sh >= 127)
        return false;
    unsigned __int128 q = v >> sh;
    const unsigned __int128 rest = v - (q << sh);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (sh - 1);
    if (rest > half || (rest == half && (q & 1)))
        ++q;
    digits = static_cast<uint64_t>(q);
    return true;
}

// |x| = m * 2^(exp2 - 64) with m holding all of x's significant bits.
void Decompose(long double x, uint64_t& m, int& exp2)
{
#if defined(__x86_64__) || defined(__i386__)
    static_assert(sizeof(long double) >= 10);
    // The x87 extended format stores its 64-bit significand with an explicit leading bit.
    uint64_t mantissa;
    uint16_t signExp;
    std::memcpy(&mantissa, &x, 8);
    std::memcpy(&signExp, reinterpret_cast<const char*>(&x) + 8, 2);
    m = mantissa;
    exp2 = (signExp & 0x7FFF) - 16383 + 1;
#else
    const long double fraction = std::frexp(x, &exp2);
    m = static_cast<uint64_t>(std::ldexp(fraction, 64));
#endif
}

// Digits and decimal exponent of |x| rounded to 15 significant digits; false outside the
// magnitudes the positional layout uses (those go the slow way). x is finite and not 0.
bool FifteenDigits(long double x, uint64_t& digits, int& e)
{
    uint64_t m = 0;
    int exp2 = 0;
    Decompose(x, m, exp2);
    if (exp2 < -20 || exp2 > 50 || !(m >> 63))
        return false;
    const int shift = 64 - exp2; // x = m / 2^shift
    // 2^(exp2-1) <= x, so this floor(log10) estimate is the exponent or one below it.
    e = ((exp2 - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 14 - e;
        if (k < 0 || k > 20 || !ScaledDigits(m, shift, k, digits))
            return false;
        if (digits < kPow10[15])
            break;
        if (digits == kPow10[15] && attempt == 1)
            break;
        ++e;
    }
    if (digits >= kPow10[15]) { // rounded up to the next power of ten
        digits /= 10;
        ++e;
    }
    return e >= -5 && e <= 14;
}

constexpr char kPairs[]
    = "00010203040506070809101112131415161718192021222324252627282930313233343536"
      "37383940414243444546474849505152535455565758596061626364656667686970717273"
      "74757677787980818283848586878889909192939495969798990";

// Eight decimal digits of v (< 10^8), with leading zeros.
void EightDigits(uint32_t v, char* out)
{
    for (int i = 6; i >= 0; i -= 2) {
        std::memcpy(out + i, kPairs + 2 * (v % 100), 2);
        v /= 100;
    }
}

char* WriteInt(char* out, int32_t value)
{
    return std::to_chars(out, out + 12, value).ptr;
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
template <typename Writer>
ReportStatus Fill(QByteArray& report, const QByteArray& head, int32_t size, std::size_t lineBytes,
    int64_t stride, int64_t availableBytes, const ReportProgress& progress, Writer write)
{
    if (!Prepare(report, head, size, lineBytes, availableBytes))
        return ReportStatus::TooLarge;
    char* out = report.data() + head.size();
    int64_t done = 0;
    // A generator whose single element can run long asks this from inside it; a writer that
    // was stopped returns nullptr.
    const Poll keepGoing = [&] { return !progress || progress(done); };
    while (done < size) {
        const int64_t end = std::min<int64_t>(size, done + stride);
        for (; done < end; ++done) {
            out = write(out, keepGoing);
            if (!out)
                return Cancel(report);
            *out++ = '\n';
        }
        if (progress && !progress(done))
            return Cancel(report);
    }
    return Finish(report, out);
}

// A generator split for several threads, with the loops over elements inside, so the hot
// paths make no call per element through std::function.
struct Split {
    int64_t words = 0; // per element
    // Draws `count` elements' words, one element after the other (the calling thread only).
    std::function<void(uint32_t* words, int64_t count)> draw;
    // Writes the lines of `count` elements from their words (any thread); stops early when
    // `stop` is set.
    std::function<char*(
        const uint32_t* words, int64_t count, char* out, const std::atomic<bool>& stop)>
        write;
};

// A split from one element's draw and the real value its words give.
template <typename DrawOne, typename Value>
Split MakeSplit(int64_t words, DrawOne drawOne, Value value)
{
    Split split;
    split.words = words;
    split.draw = [words, drawOne](uint32_t* w, int64_t count) {
        for (int64_t i = 0; i < count; ++i, w += words)
            drawOne(w);
    };
    split.write = [words, value](
                      const uint32_t* w, int64_t count, char* o, const std::atomic<bool>& stop) {
        for (int64_t i = 0; i < count && !stop.load(std::memory_order_relaxed); ++i, w += words) {
            o += FastRealToChars(static_cast<long double>(value(w)), o);
            *o++ = '\n';
        }
        return o;
    };
    return split;
}

// One chunk of a report built on several threads: the words the calling thread drew for
// `count` elements, and the text a worker writes from them.
class Chunk : public QRunnable {
public:
    Chunk() { setAutoDelete(false); }
    // Throws std::bad_alloc when the buffers cannot be had.
    void Allocate(const Split& split, int64_t perChunk, std::size_t lineBytes)
    {
        split_ = &split;
        AboutToAllocate("chunk");
        words_.resize(static_cast<std::size_t>(perChunk * split.words));
        text_.resize(static_cast<std::size_t>(perChunk) * lineBytes);
    }
    uint32_t* Words(int64_t element) { return words_.data() + element * split_->words; }
    // Hands the chunk out; the caller keeps it until Collect. When the pool cannot take it
    // (no memory for its queue or a new thread), Collect writes it on the calling thread.
    void Start(QThreadPool& pool, int64_t count, const std::atomic<bool>& stop)
    {
        count_ = count;
        stop_ = &stop;
        pending_ = true;
        try {
            AboutToAllocate("hand-out");
            pool.start(this);
            handedOut_ = true;
        } catch (const std::bad_alloc&) {
            handedOut_ = false;
        }
    }
    bool Pending() const { return pending_; }
    // Waits for the text (writing it here if no worker has begun it) and appends it at `out`.
    char* Collect(QThreadPool& pool, char* out)
    {
        if (!handedOut_ || pool.tryTake(this))
            run();
        written_.acquire();
        std::memcpy(out, text_.data(), bytes_);
        pending_ = false;
        return out + bytes_;
    }
    void run() override
    {
        char* const end = split_->write(words_.data(), count_, text_.data(), *stop_);
        bytes_ = static_cast<std::size_t>(end - text_.data());
        written_.release();
    }

private:
    std::vector<uint32_t> words_;
    std::vector<char> text_;
    const Split* split_ = nullptr;
    const std::atomic<bool>* stop_ = nullptr;
    int64_t count_ = 0;
    std::size_t bytes_ = 0;
    bool pending_ = false;
    bool handedOut_ = false;
    QSemaphore written_;
};

// The report on several threads. The calling thread draws every word in stream order, a chunk
// of elements at a time, and hands each chunk to a worker that writes its text into the
// chunk's own buffer; the calling thread copies the texts into the report in chunk order
// (writing a chunk itself when it needs one that no worker has begun). Progress is asked at
// the same element counts as on one thread, and only from the calling thread.
ReportStatus FillParallel(QByteArray& report, const QByteArray& head, int32_t size,
    std::size_t lineBytes, int64_t stride, int64_t availableBytes, const ReportProgress& progress,
    const Split& split, int threads, int64_t chunkWords)
{
    if (!Prepare(report, head, size, lineBytes, availableBytes))
        return ReportStatus::TooLarge;
    const int64_t perChunk
        = std::clamp<int64_t>(chunkWords / split.words, 1, std::max<int32_t>(size, 1));
    const int64_t chunks = (size + perChunk - 1) / perChunk;
    // Several chunks per worker let the drawing run ahead, so a worker or the drawing thread
    // that the system holds back for a while does not stop the others.
    const int ringSize = static_cast<int>(std::min<int64_t>(4 * threads, chunks));
    // Everything the workers need is had before the first draw, so a lack of memory refuses
    // the report with the stream untouched. The pool goes before the ring: its end waits for
    // the workers still writing into the chunks.
    std::unique_ptr<Chunk[]> ring;
    std::unique_ptr<QThreadPool> owner;
    try {
        AboutToAllocate("ring");
        ring = std::make_unique<Chunk[]>(static_cast<std::size_t>(ringSize));
        for (int i = 0; i < ringSize; ++i)
            ring[i].Allocate(split, perChunk, lineBytes);
        AboutToAllocate("pool");
        owner = std::make_unique<QThreadPool>();
    } catch (const std::bad_alloc&) {
        report = QByteArray();
        return ReportStatus::TooLarge;
    }
    QThreadPool& pool = *owner;
    pool.setMaxThreadCount(threads);
    std::atomic<bool> stop { false };
    char* out = report.data() + head.size();
    int64_t done = 0;
    int64_t look = std::min<int64_t>(size, stride); // the next count progress is told
    int64_t next = 0; // chunks handed out so far
    while (done < size) {
        Chunk& c = ring[static_cast<std::size_t>(next % ringSize)];
        if (c.Pending()) // the oldest chunk still out: its text comes next
            out = c.Collect(pool, out);
        const int64_t count = std::min<int64_t>(perChunk, size - done);
        for (int64_t i = 0; i < count;) {
            const int64_t part = std::min(count - i, look - done);
            split.draw(c.Words(i), part);
            i += part;
            done += part;
            if (done == look) {
                if (progress && !progress(done)) {
                    stop.store(true, std::memory_order_relaxed);
                    pool.waitForDone();
                    return Cancel(report);
                }
                look = std::min<int64_t>(size, look + stride);
            }
        }
        c.Start(pool, count, stop);
        ++next;
    }
    for (int64_t k = std::max<int64_t>(0, next - ringSize); k < next; ++k)
        if (Chunk& c = ring[static_cast<std::size_t>(k % ringSize)]; c.Pending())
            out = c.Collect(pool, out);
    return Finish(report, out);
}

// The split of the generators that gain from it: their arithmetic (logarithms, roots, the
// text of a real) outweighs their draws. The others make all their work in the draws' own
// decisions and stay on one thread. Empty when the distribution has none, or when one element
// would need more words than a chunk should hold.
Split SplitOf(const SampleParams& s)
{
    constexpr int64_t kMaxWords = int64_t(1) << 18;
    const int32_t n = s.n, m = s.m;
    int64_t words = 0;
    switch (s.kind) {
    case Distribution::Uniform:
        words = 1;
        break;
    case Distribution::Normal:
        words = 2;
        break;
    case Distribution::Gamma:
        words = n;
        break;
    case Distribution::ChiSquare:
        words = 2 * int64_t(n);
        break;
    case Distribution::Student:
        words = 2 * int64_t(n) + 2;
        break;
    case Distribution::Fisher:
        words = 2 * (int64_t(n) + m);
        break;
    default:
        return {};
    }
    if (words > kMaxWords)
        return {};
    switch (s.kind) {
    case Distribution::Uniform:
        return MakeSplit(words, split::DrawUniform,
            [a = s.a, b = s.b](const uint32_t* w) { return split::UniformFromWords(w, a, b); });
    case Distribution::Normal:
        return MakeSplit(
            words, split::DrawNormal, [mean = s.mean, sigma = s.sigma](const uint32_t* w) {
                return split::NormalFromWords(w, mean, sigma);
            });
    case Distribution::Gamma:
        return MakeSplit(
            words, [n](uint32_t* w) { split::DrawGamma(n, w); },
            [n, lambda = s.lambda](
                const uint32_t* w) { return split::GammaFromWords(w, n, lambda); });
    case Distribution::ChiSquare:
        return MakeSplit(
            words, [n](uint32_t* w) { split::DrawChiSquare(n, w); },
            [n](const uint32_t* w) { return split::ChiSquareFromWords(w, n); });
    case Distribution::Student:
        return MakeSplit(
            words, [n](uint32_t* w) { split::DrawStudent(n, w); },
            [n](const uint32_t* w) { return split::StudentFromWords(w, n); });
    default:
        return MakeSplit(
            words, [n, m](uint32_t* w) { split::DrawFisher(n, m, w); },
            [n, m](const uint32_t* w) { return split::FisherFromWords(w, n, m); });
    }
}

int DecimalDigits(int64_t v)
{
    int d = 1;
    while (v >= 10) {
        v /= 10;
        ++d;
    }
    return d;
}
} // namespace

std::size_t FastRealToChars(long double value, char* buf)
{
    uint64_t digits = 0;
    int e = 0;
    if (!std::isfinite(value) || value == 0 || !FifteenDigits(std::fabs(value), digits, e))
        return RealToChars(value, buf);
    char text[16]; // 15 digits in two groups of eight, the first with one leading zero
    EightDigits(static_cast<uint32_t>(digits / 100000000), text);
    EightDigits(static_cast<uint32_t>(digits % 100000000), text + 8);
    const char* const first = text + 1;
    int count = 15;
    while (first[count - 1] == '0')
        --count;
    char* out = buf;
    if (value < 0)
        *out++ = '-';
    if (e < 0) {
        *out++ = '0';
        *out++ = ',';
        for (int i = -1; i > e; --i)
            *out++ = '0';
        std::memcpy(out, first, static_cast<std::size_t>(count));
        out += count;
    } else {
        const int intDigits = e + 1;
        for (int i = 0; i < intDigits; ++i)
            *out++ = i < count ? first[i] : '0';
        if (count > intDigits) {
            *out++ = ',';
            std::memcpy(out, first + intDigits, static_cast<std::size_t>(count - intDigits));
            out += count - intDigits;
        }
    }
    return static_cast<std::size_t>(out - buf);
}

std::size_t MaxLineBytes(const SampleParams& params)
{
    // A 32-bit integer takes at most 11 characters; a real at most 23 ("-0,0000" and 15
    // digits, or an extended-range exponent); one more for the LF.
    switch (params.kind) {
    case Distribution::Binomial:
        return static_cast<std::size_t>(DecimalDigits(params.n)) + 1;
    case Distribution::Hypergeometric:
        return static_cast<std::size_t>(DecimalDigits(std::min(params.n, params.M))) + 1;
    case Distribution::DiscreteUniform: {
        qsizetype longest = 0;
        for (const QByteArray& v : params.values)
            longest = std::max(longest, v.size());
        return static_cast<std::size_t>(longest) + 1;
    }
    case Distribution::Poisson:
    case Distribution::Geometric:
        return 12;
    default:
        return 24;
    }
}

int64_t ProgressStride(const SampleParams& params)
{
    // Work of one element in uniform draws (a normal draw costs about three).
    double cost = 1;
    switch (params.kind) {
    case Distribution::Binomial:
    case Distribution::Hypergeometric:
    case Distribution::Gamma:
        cost = params.n;
        break;
    case Distribution::Poisson:
        cost = PoissonMultiplies(params.lambda) ? params.lambda + 1 : 3;
        break;
    case Distribution::Geometric:
        cost = 1 / params.p;
        break;
    case Distribution::Normal:
        cost = 3;
        break;
    case Distribution::ChiSquare:
        cost = 3.0 * params.n;
        break;
    case Distribution::Student:
        cost = 3.0 * (params.n + 1.0);
        break;
    case Distribution::Fisher:
        cost = 3.0 * (static_cast<double>(params.n) + params.m);
        break;
    default:
        break;
    }
    return std::max<int64_t>(1, static_cast<int64_t>(8192 / cost));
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
    const std::size_t line = MaxLineBytes(params);
    const int64_t stride = ProgressStride(params);
    const int workers = threads.count > 0 ? threads.count : QThread::idealThreadCount();
    if (workers > 1 && size > 0) {
        const Split split = SplitOf(params);
        if (split.words > 0)
            return FillParallel(report, head, size, line, stride, availableBytes, progress, split,
                workers, threads.chunkWords > 0 ? threads.chunkWords : kChunkWords);
    }
    auto fill = [&](auto write) {
        return Fill(report, head, size, line, stride, availableBytes, progress, write);
    };
    const SampleParams& s = params;
    ReportStatus status = ReportStatus::Done;
    switch (params.kind) {
    case Distribution::Binomial:
        status = fill([&](char* o, const Poll&) { return WriteInt(o, BinomialVariate(s.n, s.p)); });
        break;
    case Distribution::Poisson:
        status = fill([&](char* o, const Poll&) { return WriteInt(o, PoissonVariate(s.lambda)); });
        break;
    case Distribution::DiscreteUniform: {
        const int32_t count = static_cast<int32_t>(s.values.size());
        status = fill([&](char* o, const Poll&) {
            const QByteArray& v = s.values[DiscreteUniformIndex(count)];
            std::memcpy(o, v.constData(), static_cast<std::size_t>(v.size()));
            return o + v.size();
        });
        break;
    }
    case Distribution::Hypergeometric:
        status = fill([&](char* o, const Poll&) {
            return WriteInt(o, HypergeometricVariate(s.N, s.M, s.n));
        });
        break;
    case Distribution::Geometric:
        status = fill([&](char* o, const Poll& keepGoing) -> char* {
            const int32_t k = GeometricVariate(s.p, keepGoing);
            return k ? WriteInt(o, k) : nullptr;
        });
        break;
    case Distribution::Uniform:
        status = fill([&](char* o, const Poll&) {
            return o + FastRealToChars(static_cast<long double>(UniformVariate(s.a, s.b)), o);
        });
        break;
    case Distribution::Normal:
        status = fill([&](char* o, const Poll&) {
            return o + FastRealToChars(NormalVariate(s.mean, s.sigma), o);
        });
        break;
    case Distribution::Gamma:
        status = fill([&](char* o, const Poll&) {
            return o + FastRealToChars(static_cast<long double>(GammaVariate(s.n, s.lambda)), o);
        });
        break;
    case Distribution::ChiSquare:
        status = fill([&](char* o, const Poll&) {
            return o + FastRealToChars(static_cast<long double>(ChiSquareVariate(s.n)), o);
        });
        break;
    case Distribution::Student:
        status = fill([&](char* o, const Poll&) {
            return o + FastRealToChars(static_cast<long double>(StudentVariate(s.n)), o);
        });
        break;
    case Distribution::Fisher:
        status = fill([&](char* o, const Poll&) {
            return o + FastRealToChars(static_cast<long double>(FisherVariate(s.n, s.m)), o);
        });
        break;
    }
    return status;
}
