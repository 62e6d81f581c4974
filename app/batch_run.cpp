// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_run.h"

#include "app/command_words.h"
#include "app/program.h"
#include "frame/law_window.h"
#include "frame/platform.h"
#include "sample/sample_window.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>

#include <cstdio>
#include <unistd.h>

BatchRun::BatchRun(Program& program)
    : program_(program)
{
    program_.Context().messageTaker = [this](const QString& text) { refusals_ << text; };
}

BatchRun::~BatchRun()
{
    program_.Context().messageTaker = {};
}

bool BatchRun::DrawLaw(const CommandLine::LawRequest& request, const Observer& observer)
{
    const LawWord& law = *request.law;
    program_.Context().readoutChoice.setChecked(request.readout);
    LawWindow* window = program_.WindowOf(law.law);
    window_ = window;
    // Laid out and drawn at the request's size, never shown on a screen. Nobody watches the
    // runs grow, so they draw without the live view: the readout's panel is then as wide as its
    // texts at the ends of the setup and of the runs, whatever the machine's speed.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->KeepSize(request.size);
    window->SetLiveView(false);
    window->show();
    platform::ProcessPendingEvents();
    if (observer)
        observer(*window);

    for (const CommandLine::LawRequest::Setting& setting : request.settings) {
        if (setting.choice)
            setting.choice->button(program_)->setChecked(true);
        else
            setting.field->edit(program_)->setText(setting.text);
    }
    if (law.setup) {
        window->SetupFromDialog();
        platform::ProcessPendingEvents();
        // A setup that drew nothing (a Monte Carlo interval the function is not defined on)
        // says so after its checks.
        if (!refusals_.isEmpty())
            return false;
        if (observer)
            observer(*window);
    }
    if (request.runs.isEmpty())
        return true;

    // Every k is checked before the first press, so a mistyped one at the end costs no run.
    QLineEdit* k = window->KField();
    for (const QString& text : request.runs) {
        k->setText(text);
        int32_t value = 0;
        window->CheckK(value);
    }
    if (!refusals_.isEmpty())
        return false;
    QPushButton* run = law.runButton(program_);
    for (const QString& text : request.runs) {
        k->setText(text);
        run->click();
        platform::ProcessPendingEvents();
        if (!refusals_.isEmpty())
            return false;
        if (observer)
            observer(*window);
    }
    return true;
}

std::optional<QByteArray> BatchRun::MakeSample(
    const CommandLine::SampleRequest& request, const Progress& progress)
{
    SampleWindow* window = program_.Sample();
    const SampleWord& d = *request.distribution;
    window->SampleSizeField->setText(request.count);
    if (d.values) {
        // One value per line, every line ended, so an empty value stays one.
        QString lines;
        for (const QString& value : request.params)
            lines += value + QLatin1Char('\n');
        window->PossibleValuesMemo->setPlainText(lines);
    } else {
        for (std::size_t i = 0; i < d.params.size(); ++i)
            (window->*d.params[i].second)->setText(request.params[qsizetype(i)]);
    }
    std::optional<QByteArray> report;
    window->SendReportsTo({ [&report](QByteArray made) { report = std::move(made); }, progress });
    (window->*d.button)->click();
    window->SendReportsTo({});
    if (!refusals_.isEmpty())
        return std::nullopt;
    return report;
}

int BatchRun::ReportRefusals() const
{
    for (const QString& refusal : refusals_)
        std::fputs(QStringLiteral("mirtova: %1\n").arg(refusal).toUtf8().constData(), stderr);
    std::fflush(stderr);
    return 2;
}

int BatchRun::RunLaw(const CommandLine::LawRequest& request)
{
    // The animation records the runs as the window's menu would: from the picture before the
    // first run (before the setup where the setup itself runs the law) to the last one, with
    // the live view's frames at full speed.
    QString recordingFault;
    LawWindow* recording = nullptr;
    Observer record;
    if (!request.animation.isEmpty()) {
        const int startAt = request.law->runButton && request.law->setup ? 2 : 1;
        record = [&request, &recording, &recordingFault, startAt, calls = 0](
                     LawWindow& window) mutable {
            if (++calls != startAt)
                return;
            window.SetLiveView(true);
            recordingFault = window.Recorder().Start(request.animation);
            if (recordingFault.isEmpty())
                recording = &window;
        };
    }
    const bool drawn = DrawLaw(request, record);
    if (!drawn || !recordingFault.isEmpty()) {
        if (recording)
            recording->Recorder().Discard();
        if (!drawn)
            return ReportRefusals();
        std::fputs(
            QStringLiteral("mirtova: %1\n").arg(recordingFault).toUtf8().constData(), stderr);
        return 1;
    }
    if (recording) {
        const RunRecorder::Outcome outcome = recording->Recorder().Stop();
        if (!outcome.message.isEmpty())
            std::fputs(
                QStringLiteral("mirtova: %1\n").arg(outcome.message).toUtf8().constData(), stderr);
        if (!outcome.written)
            return 1;
    }
    if (request.picture.isEmpty())
        return 0;
    // The picture as Ctrl+S saves it, with the text that tells where it came from.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    window_->Pictures().WithItsOrigin().save(&buffer, "PNG");
    if (const QString fault = WriteOut(png, request.picture); !fault.isEmpty()) {
        std::fputs(fault.toUtf8().constData(), stderr);
        return 1;
    }
    return 0;
}

int BatchRun::RunSample(const CommandLine::SampleRequest& request)
{
    // A progress line on a terminal, a few times a second, gone when the sample is made.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1000;
    bool shown = false;
    const Progress progress = [&](int64_t done, int64_t size) {
        if (!terminal || clock.elapsed() - shownAt < 200)
            return;
        shownAt = clock.elapsed();
        shown = true;
        const int percent = size > 0 ? int(done * 100 / size) : 100;
        std::fputs(("\r" + tr("Minta készítése… %1%").arg(percent)).toUtf8().constData(), stderr);
        std::fflush(stderr);
    };
    const std::optional<QByteArray> report = MakeSample(request, progress);
    if (shown) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
    if (!report)
        return ReportRefusals();
    if (const QString fault = WriteOut(*report, request.output); !fault.isEmpty()) {
        std::fputs(fault.toUtf8().constData(), stderr);
        return 1;
    }
    return 0;
}

QString BatchRun::WriteOut(const QByteArray& bytes, const QString& path) const
{
    if (path.isEmpty()) {
        QFile out;
        if (out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size()
            && out.flush() && std::fflush(stdout) == 0 && !std::ferror(stdout))
            return {};
        return tr("mirtova: a szabványos kimenetre nem írható ki a minta: %1\n")
            .arg(out.errorString());
    }
    const auto fault = [&path](const QString& why) {
        return tr("mirtova: a fájl nem írható ki: „%1”\n%2\n").arg(path, why);
    };
    // A device or a pipe (/dev/stdout) is written straight; a file through a temporary one
    // renamed at the end, so a failed write leaves no half-written file behind.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return fault(file.errorString());
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fault(file.errorString());
    return {};
}
