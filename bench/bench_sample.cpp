// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the sample report, built and put on the clipboard as the window does. Prints the
// seconds, the report's bytes and the peak resident memory, for bench_sample.sh to set against
// NumPy, and against the report built on one thread, in the same run.
// Usage: bench_sample [count] [normal|chi5|gamma3] [threads, 0 for every core]
#include "bench_util.h"
#include "common/random.h"
#include "frame/platform.h"
#include "sample/report.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int32_t count = argc > 1 ? std::atoi(argv[1]) : 10000000;
    const char* kind = argc > 2 ? argv[2] : "normal";
    ReportThreads threads;
    threads.count = argc > 3 ? std::atoi(argv[3]) : 0;
    Random().SetSeed(1);
    SampleParams params;
    params.random = &Random();
    QByteArray head;
    if (std::strcmp(kind, "chi5") == 0) {
        params.kind = Distribution::ChiSquare;
        params.n = 5;
        head = "Khi-négyzet eloszlású minta elemszáma = " + QByteArray::number(count) + "\nn = 5\n";
    } else if (std::strcmp(kind, "gamma3") == 0) {
        params.kind = Distribution::Gamma;
        params.n = 3;
        head = "Gamma eloszlású minta elemszáma = " + QByteArray::number(count)
            + "\nlambda = 1\nn = 3\n";
    } else {
        params.kind = Distribution::Normal;
        head = "Normális eloszlású minta elemszáma = " + QByteArray::number(count)
            + "\nm = 0\nszigma = 1\n";
    }
    head += " \nminta:\n \n";

    const auto t0 = std::chrono::steady_clock::now();
    qsizetype bytes = 0;
    {
        QByteArray report;
        if (BuildReport(report, head, count, params, AvailableMemoryBytes(), {}, threads)
            != ReportStatus::Done) {
            std::fprintf(stderr, "report refused\n");
            return 1;
        }
        bytes = report.size();
        platform::SetClipboardUtf8(report);
    }
    const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
    // The clipboard must hold all of it.
    if (QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")).size()
        != bytes)
        return 1;
    rusage use {};
    getrusage(RUSAGE_SELF, &use);
    std::printf("seconds %.3f bytes %lld maxrss_kib %ld\n", dt.count(),
        static_cast<long long>(bytes), use.ru_maxrss);
    return 0;
}
