// One run of the sample report: N standard normal values built and put on the clipboard, as
// the "normális" button does. Prints the seconds, the report's bytes and the peak resident
// memory, for bench_sample.sh to set against NumPy doing the same in the same run.
#include "common/random.h"
#include "frame/platform.h"
#include "sample/report.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int32_t count = argc > 1 ? std::atoi(argv[1]) : 10000000;
    RandomSetSeed(1);
    SampleParams params;
    params.kind = Distribution::Normal;
    const QByteArray head = "Normális eloszlású minta elemszáma = " + QByteArray::number(count)
        + "\nm = 0\nszigma = 1\n \nminta:\n \n";

    const auto t0 = std::chrono::steady_clock::now();
    qsizetype bytes = 0;
    {
        QByteArray report;
        if (BuildReport(report, head, count, params, AvailableMemoryBytes())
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
