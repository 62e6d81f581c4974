// SPDX-License-Identifier: GPL-3.0-or-later
// Recording runs as an animated GIF, read back with giflib's decoder: the last frame is the
// picture Ctrl+S saves, pixel for pixel; at a slower pace there is one frame per step, each as
// long as the pace's period; the recording changes nothing of the run; the menu entry, the save
// dialog and the "REC" mark; a failure to write, the bound and the window's close.
#include "common/random.h"
#include "frame/law_window.h"
#include "frame/run_pace.h"
#include "laws/bernoulli_window.h"
#include "laws/buffon_window.h"
#include "laws/decay_window.h"
#include "laws/galton_window.h"
#include "laws/statistics_window.h"
#include "support/gif_frames.h"
#include "support/gui_test.h"
#include "support/law_runs.h"
#include "support/modal_script.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {
// The texts of the picture's right-click menu, and the entry with `caption` triggered.
QStringList PictureMenu(LawWindow* law, const QString& caption)
{
    return RightClickMenu(law, QPoint(400, 300), caption).entries;
}

const LawRun Cases[] = {
    BernoulliRun("4"),
    GaltonRun("5"),
    DecayRun({ "ProbabilityField=0,3", "NucleusCountField=40" }),
    BuffonRun("6"),
    StatisticsRun({ "ExponentialChoice" }, "5"),
};

const LawRun* CaseNamed(const QString& name)
{
    for (const LawRun& c : Cases)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

bool SameImage(const QImage& a, const QImage& b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The delays of a decoded animation, in hundredths.
std::vector<int> Delays(const DecodedGif& gif)
{
    std::vector<int> delays;
    for (const GifFrame& f : gif.frames)
        delays.push_back(f.delayCs);
    return delays;
}
} // namespace

class TestRunRecording : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;
    QTemporaryDir home;
    // Opens and runs the windows; its pace clock moves only with the runs' waits and what a
    // test adds.
    std::unique_ptr<LawRunner> runner;

    RunPace& Pace() { return Context().pace; }

    // Ctrl+S into `path`, read back.
    QImage SaveWithCtrlS(LawWindow* law, const QString& path)
    {
        script->OnModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            TypeAndAccept(dialog, path);
        });
        QTest::keyClick(law, Qt::Key_S, Qt::ControlModifier);
        if (script->PendingActions() != 0)
            return {};
        return QImage(path, "PNG");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        EnsureProgramWindows();
        script = new ModalScript;
        runner = std::make_unique<LawRunner>(*script);
        // The comparisons are between later runs: a window's first opening, and its first run,
        // may differ from later ones by a pixel (not the recording's doing).
        for (const LawRun& c : Cases) {
            runner->Open(c);
            runner->Start(c);
            c.window()->LeaveForMenu();
        }
        runner->InstallClock(Pace());
    }
    void cleanup()
    {
        runner->atWait = {};
        Pace().SetStepsPerSecond(0);
        QVERIFY(script->Unexpected().isEmpty());
        script->ClearMessages();
        for (LawWindow* law : LawWindows()) {
            if (law->Recorder().Recording())
                law->Recorder().Stop();
            law->Recorder().SetLimits({});
            if (law->isVisible())
                law->LeaveForMenu();
        }
    }
    void cleanupTestCase()
    {
        LawRunner::RemoveClock(Pace());
        runner.reset();
        delete script;
    }

    // A run at full speed recorded: the last frame is the PNG that Ctrl+S saves, pixel for
    // pixel, and the file's comment names what the PNG names, with the settings.
    void lastFrameIsTheSavedPicture_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("settings"); // in the comment's settings line (none: no dialog)
        // A run after a setup, a run inside the setup, a window without a dialog and with panels
        // above the picture, and one whose picture has more colours than a table holds.
        const std::pair<const char*, const char*> rows[] = {
            { "Bernoulli", "ProbabilityField=0,1667; EpsilonField=0,01" },
            { "decay", "ProbabilityField=0,3" },
            { "Buffon", "" },
            { "statistics", "ExponentialChoice" },
        };
        for (const auto& [name, settings] : rows)
            QTest::newRow(name) << name << settings;
    }
    void lastFrameIsTheSavedPicture()
    {
        QFETCH(QString, which);
        QFETCH(QString, settings);
        const LawRun& c = *CaseNamed(which);
        LawWindow* law = c.window();
        Random().SetSeed(4242);
        runner->Open(c);
        QTemporaryDir dir;
        const QString gifPath = dir.filePath(QStringLiteral("futás.gif"));
        QCOMPARE(law->Recorder().Start(gifPath), QString());
        QVERIFY(law->Recorder().Recording());
        runner->now += 500; // the picture the recording starts with stands a while
        runner->Start(c);
        runner->now += 500;
        const QImage saved = SaveWithCtrlS(law, dir.filePath(QStringLiteral("kép.png")));
        QVERIFY(!saved.isNull());
        const RunRecorder::Outcome outcome = law->Recorder().Stop();
        QVERIFY(outcome.written);
        QCOMPARE(outcome.message, QString());
        QVERIFY(!law->Recorder().Recording());

        const DecodedGif gif = DecodeGifFile(gifPath);
        QVERIFY(gif.ok);
        QVERIFY(gif.frames.size() >= 2);
        if (!SameImage(gif.frames.back().shown, saved)) {
            gif.frames.back().shown.save(QStringLiteral("/tmp/recording-last-frame.png"));
            saved.save(QStringLiteral("/tmp/recording-saved.png"));
            QFAIL("the last frame is not the saved picture");
        }
        // No frame stands apart from what the window showed: every one is as large as the
        // picture, the bottom row (and the mark in it) left out.
        QCOMPARE(gif.screen, saved.size());
        const QString comment = QString::fromUtf8(gif.comment);
        for (const char* key : { "Software", "Title", "Seed", "RandomWordsDrawn" })
            QVERIFY2(comment.contains(QStringLiteral("%1: %2\n").arg(key, saved.text(key))),
                qPrintable(comment));
        QCOMPARE(comment.contains(QStringLiteral("\nSettings: ") + settings), !settings.isEmpty());
        if (law->KField())
            QVERIFY2(comment.endsWith(QStringLiteral("k: ") + law->KField()->text()),
                qPrintable(comment));
        // Only the two files: no temporary file left beside them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "futás.gif", "kép.png" }));
    }

    // At a slower pace every step is a frame shown for the pace's period; before them the
    // picture the run started from, for the time it stood there; at the end the last step.
    // The recorded run draws what the same run draws unrecorded.
    void framesFollowTheStepsAtASlowPace_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("k");
        QTest::addColumn<int>("stepsPerSecond");
        QTest::newRow("Bernoulli, 3 trajectories") << "Bernoulli"
                                                   << "3" << 5;
        QTest::newRow("Bernoulli, 7 trajectories") << "Bernoulli"
                                                   << "7" << 5;
        QTest::newRow("Galton, 4 series at 10 a second") << "Galton"
                                                         << "4" << 10;
        QTest::newRow("Buffon, 5 needles") << "Buffon"
                                           << "5" << 2;
        QTest::newRow("statistics, 4 elements") << "statistics"
                                                << "4" << 25;
    }
    void framesFollowTheStepsAtASlowPace()
    {
        QFETCH(QString, which);
        QFETCH(QString, k);
        QFETCH(int, stepsPerSecond);
        const LawRun& c = *CaseNamed(which);
        LawWindow* law = c.window();
        // The steps the run made; -1 when the recording did not start.
        const auto runOnce = [&](const QString& gifPath) -> int64_t {
            Random().SetSeed(99);
            runner->Open(c);
            TypeInto(law->KField(), k);
            if (!gifPath.isEmpty() && !law->Recorder().Start(gifPath).isEmpty())
                return -1;
            runner->now += 700; // the teacher's pause before the click
            Pace().SetStepsPerSecond(stepsPerSecond);
            const int64_t before = c.steps();
            runner->Start(c);
            Pace().SetStepsPerSecond(0);
            return c.steps() - before;
        };
        const int64_t unrecordedSteps = runOnce({});
        const QImage unrecorded = law->Pictures().Picture();
        const uint32_t unrecordedNext = Random().Word();
        law->LeaveForMenu();

        QTemporaryDir dir;
        const QString gifPath = dir.filePath(QStringLiteral("lassan.gif"));
        const int64_t steps = runOnce(gifPath);
        QVERIFY(steps >= 2);
        QCOMPARE(steps, unrecordedSteps);
        QVERIFY(SameImage(law->Pictures().Picture(), unrecorded));
        QCOMPARE(Random().Word(), unrecordedNext);
        QVERIFY(law->Recorder().Stop().written);

        const DecodedGif gif = DecodeGifFile(gifPath);
        QVERIFY(gif.ok);
        std::vector<int> expected { 70 };
        for (int64_t i = 1; i < steps; ++i)
            expected.push_back(100 / stepsPerSecond);
        expected.push_back(int(RunRecorder::IdleHoldMs / 10));
        QCOMPARE(Delays(gif), expected);
        QVERIFY(SameImage(gif.frames.back().shown, unrecorded));
    }

    // The entry follows the picture's own in the right-click menu; it asks for the file in the
    // save dialog of Ctrl+S, in its folder; while recording the entry stops it and the bottom
    // row shows "REC"; a cancelled dialog records nothing.
    void menuEntryStartsAndStops()
    {
        const LawRun& c = Cases[0];
        LawWindow* law = c.window();
        Random().SetSeed(5);
        runner->Open(c);
        QTemporaryDir dir;
        const QString gifPath = dir.filePath(QStringLiteral("óra.gif"));
        Context().saveFolder = dir.path();
        QLabel* mark = law->Recorder().Mark();
        QVERIFY(mark->isHidden());

        // Cancelled: nothing.
        script->OnModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QStringList entries = PictureMenu(law, QStringLiteral("Futás rögzítése…"));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(entries.mid(0, 5),
            QStringList(
                { "Kép másolása", "Kép mentése…", "Leírás másolása", "Futás rögzítése…", "" }));
        QVERIFY(!law->Recorder().Recording());

        QString title, proposed;
        script->OnModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            proposed = dialog->selectedFiles().value(0);
            TypeAndAccept(dialog, gifPath);
        });
        PictureMenu(law, QStringLiteral("Futás rögzítése…"));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(title, QStringLiteral("Futás rögzítése"));
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        QVERIFY2(QFileInfo(proposed).fileName().startsWith(law->windowTitle() + " 20")
                && proposed.endsWith(QStringLiteral(".gif")),
            qPrintable(proposed));
        QVERIFY(law->Recorder().Recording());
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("REC"));
        QCOMPARE(mark->y(), law->height() - 30);
        QVERIFY(mark->geometry().right() < law->width());

        runner->Start(c);
        entries = PictureMenu(law, QStringLiteral("Rögzítés leállítása"));
        QVERIFY(entries.contains(QStringLiteral("Rögzítés leállítása")));
        QVERIFY(!law->Recorder().Recording());
        QVERIFY(mark->isHidden());
        QCOMPARE(law->Recorder().Action()->text(), QStringLiteral("Futás rögzítése…"));
        QCOMPARE(script->Messages(), QStringList());
        const DecodedGif gif = DecodeGifFile(gifPath);
        QVERIFY(gif.ok);
        QVERIFY(SameImage(gif.frames.back().shown, law->Pictures().Picture()));
        QCOMPARE(Context().saveFolder, QFileInfo(gifPath).absolutePath());
    }

    // A file that cannot be made is refused at once and nothing is recorded; one that cannot be
    // written any more (the disk full) ends the recording, leaves no file, and the run goes on
    // to its end as it would unrecorded.
    void failureToWriteSaysWhy()
    {
        const LawRun& c = Cases[0];
        LawWindow* law = c.window();
        Random().SetSeed(6);
        runner->Open(c);
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("nincs/futás.gif"));
        script->OnModal([&](QWidget* w) { TypeAndAccept(qobject_cast<QFileDialog*>(w), missing); });
        law->Recorder().Action()->trigger();
        QCOMPARE(script->Messages(),
            QStringList(QStringLiteral("A futás rögzítése nem sikerült:\n%1\nA mappa nem létezik.")
                            .arg(QDir::toNativeSeparators(missing))));
        QVERIFY(!law->Recorder().Recording());
        QVERIFY(law->Recorder().Mark()->isHidden());
        script->ClearMessages();

        // Files may grow to a few kilobytes only: the first frame does not fit.
        const QString full = dir.filePath(QStringLiteral("tele.gif"));
        script->OnModal([&](QWidget* w) { TypeAndAccept(qobject_cast<QFileDialog*>(w), full); });
        law->Recorder().Action()->trigger();
        QVERIFY(law->Recorder().Recording());
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 4096;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool messageDuringRun = false;
        runner->atWait
            = [&](int) { messageDuringRun = messageDuringRun || !script->Messages().isEmpty(); };
        TypeInto(law->KField(), QStringLiteral("6"));
        Pace().SetStepsPerSecond(5);
        const int64_t steps = c.steps();
        runner->Start(c);
        QCOMPARE(c.steps() - steps, 5);
        // The frames are written on the recording's own thread: the end comes when it has
        // met the full disk, the message once no run goes on.
        QTRY_VERIFY(!law->Recorder().Recording());
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!messageDuringRun);
        QTRY_COMPARE(script->Messages(),
            QStringList(QStringLiteral("A futás rögzítése nem sikerült:\n%1\nA kép nem írható ki "
                                       "(megtelt a lemez?).")
                            .arg(QDir::toNativeSeparators(full))));
        QVERIFY(law->Recorder().Mark()->isHidden());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QVERIFY(law->isVisible());
    }

    // At its bound a recording ends by itself and keeps what it has; the run goes on to its
    // end. Started from the menu it says so in a message once the run has ended; started
    // without a dialog, Stop() tells it.
    void boundEndsTheRecording_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("from the menu") << true;
        QTest::newRow("by Start and Stop") << false;
    }
    void boundEndsTheRecording()
    {
        QFETCH(bool, fromMenu);
        const LawRun& c = Cases[0];
        LawWindow* law = c.window();
        Random().SetSeed(7);
        runner->Open(c);
        QTemporaryDir dir;
        const QString gifPath = dir.filePath(QStringLiteral("hosszú.gif"));
        law->Recorder().SetLimits({ 3, int64_t(1) << 30 });
        if (fromMenu) {
            script->OnModal(
                [&](QWidget* w) { TypeAndAccept(qobject_cast<QFileDialog*>(w), gifPath); });
            law->Recorder().Action()->trigger();
        } else {
            QCOMPARE(law->Recorder().Start(gifPath), QString());
        }
        QVERIFY(law->Recorder().Recording());
        bool messageDuringRun = false;
        runner->atWait
            = [&](int) { messageDuringRun = messageDuringRun || !script->Messages().isEmpty(); };
        TypeInto(law->KField(), QStringLiteral("8"));
        runner->now += 1000;
        Pace().SetStepsPerSecond(5);
        const int64_t steps = c.steps();
        runner->Start(c);
        QCOMPARE(c.steps() - steps, 7);
        QVERIFY(!messageDuringRun);
        const QString bound
            = QStringLiteral("A futás rögzítése elérte a felső határát (3 képkocka");
        if (fromMenu) {
            QTRY_VERIFY(!law->Recorder().Recording());
            QTRY_COMPARE(script->Messages().size(), 1);
            QVERIFY2(script->Messages()[0].startsWith(bound)
                    && script->Messages()[0].endsWith(QDir::toNativeSeparators(gifPath)),
                qPrintable(script->Messages()[0]));
            // Told once: stopping afterwards has nothing more to tell.
            QCOMPARE(law->Recorder().Stop().message, QString());
        } else {
            const RunRecorder::Outcome outcome = law->Recorder().Stop();
            QVERIFY(outcome.written);
            QVERIFY2(outcome.message.startsWith(bound), qPrintable(outcome.message));
            QTest::qWait(20);
            QCOMPARE(script->Messages(), QStringList());
        }
        const DecodedGif gif = DecodeGifFile(gifPath);
        QVERIFY(gif.ok);
        QCOMPARE(gif.frames.size(), size_t(3));
    }

    // "Másik törvény" ends the recording: the last frame is the picture as it stood before the
    // way back emptied the needle counts above it.
    void closingTheWindowKeepsTheFile()
    {
        const LawRun& c = *CaseNamed(QStringLiteral("Buffon"));
        LawWindow* law = c.window();
        Random().SetSeed(8);
        runner->Open(c);
        QTemporaryDir dir;
        const QString gifPath = dir.filePath(QStringLiteral("vissza.gif"));
        QCOMPARE(law->Recorder().Start(gifPath), QString());
        runner->Start(c);
        const QImage before = law->Pictures().Picture();
        QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Másik törvény"))));
        QVERIFY(WaitHidden(law));
        QVERIFY(!law->Recorder().Recording());
        const RunRecorder::Outcome outcome = law->Recorder().Stop();
        QVERIFY(outcome.written);
        QCOMPARE(outcome.message, QString());
        const DecodedGif gif = DecodeGifFile(gifPath);
        QVERIFY(gif.ok);
        QVERIFY(SameImage(gif.frames.back().shown, before));
        QVERIFY(!SameImage(law->Pictures().Picture(), before));
    }
};

QTEST_MAIN(TestRunRecording)
#include "tst_run_recording.moc"
