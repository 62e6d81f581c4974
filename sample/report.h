// SPDX-License-Identifier: GPL-3.0-or-later
// The sample report: the lines above the sample, then one element per line, built in one
// UTF-8 buffer that goes to the clipboard as it is.
#pragma once

#include "common/numtext.h"

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

class RandomStream;

enum class Distribution {
    Binomial,
    Poisson,
    DiscreteUniform,
    Hypergeometric,
    Geometric,
    Uniform,
    Normal,
    Gamma,
    ChiSquare,
    Student,
    Fisher,
};

// One distribution with its converted parameters; only the ones it uses are read.
struct SampleParams {
    Distribution kind = Distribution::Binomial;
    int32_t n = 1, m = 1, N = 2, M = 1;
    double p = 0.5, lambda = 1, a = 0, b = 1, mean = 0, sigma = 1;
    QList<QByteArray> values; // the discrete uniform's possible values, as typed
    RandomStream* random = nullptr; // where the elements are drawn from
    NumberFormat numbers; // how reals are written
};

enum class ReportStatus { Done, Cancelled, TooLarge };

// Called now and then while the sample is made, with the number of elements done so far;
// returning false stops the work.
using ReportProgress = std::function<bool(int64_t done)>;

// How a report is spread over threads. The bytes are the same whatever is chosen: one thread
// draws the whole stream in order, the others only compute and write what it drew.
struct ReportThreads {
    int count = 0; // 0: as many as the machine has cores; 1: everything on the calling thread
    int64_t chunkWords = 0; // words drawn per chunk handed to a worker; 0: the default
};

// Writes `head` and then `size` elements of `params`, each line ended by LF, into `report`.
// Refuses (TooLarge, drawing nothing) a report whose size could exceed half of
// `availableBytes`, or whose memory (the report's, and on several threads the chunks' and the
// workers' queue) cannot be had after all; workers the system does not start leave their share
// to the calling thread. On any status but Done, `report` is left empty. `progress` is called on
// the calling thread only; every worker has stopped before this returns.
ReportStatus BuildReport(QByteArray& report, const QByteArray& head, int32_t size,
    const SampleParams& params, int64_t availableBytes, const ReportProgress& progress = {},
    const ReportThreads& threads = {});

// The most bytes one element's line (with its LF) can take.
std::size_t MaxLineBytes(const SampleParams& params);
// Elements between two progress calls: about a few thousand draws' worth of work.
int64_t ProgressStride(const SampleParams& params);

// Memory the system can give without swapping (MemAvailable); a test can replace the probe.
int64_t AvailableMemoryBytes();
void SetAvailableMemoryProbe(std::function<int64_t()> probe);
// Test seam: while set, called where a report on several threads asks for memory, with the
// step ("ring", "chunk", "pool" for the workers' queue and list, "thread" before each worker is
// started, or "hand-out" for queueing a chunk); throwing std::bad_alloc from it stands for the
// memory running out there, std::system_error at "thread" for the system refusing a thread.
void SetAllocationProbe(std::function<void(std::string_view step)> probe);

// Writes a real exactly as RealToChars does, without going through printf for the common
// magnitudes; returns the length written into buf (RealTextMax bytes).
std::size_t FastRealToChars(long double value, char* buf, NumberFormat numbers);
