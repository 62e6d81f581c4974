// SPDX-License-Identifier: GPL-3.0-or-later
// The course chart in the six windows that have one: the same seed and clicks with the chart
// shown and hidden give the same picture outside the chart and leave the random stream in the
// same place; the chart stands in the plot area and shows the course once something is drawn;
// F3 and the picture's menu switch it in every window at once, and the three windows whose
// picture is the course have neither; at a paced step the chart is painted with the step just
// drawn.
#include "common/random.h"
#include "laws/buffon_window.h"
#include "laws/frequency_window.h"
#include "laws/galton_window.h"
#include "laws/moivre_laplace_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace {
constexpr uint32_t Seed = 1618;
using Law = LawChoice;

LawWindow* WindowOf(Law law)
{
    return TestProgram()->WindowOf(law);
}

// The chart's course: the steps of its points, and the step now.
int64_t CourseSteps(Law law)
{
    switch (law) {
    case Law::Frequency:
        return Windows.Frequency->State().CourseChart().Steps();
    case Law::Galton:
        return Windows.Galton->State().CourseChart().Steps();
    case Law::MoivreLaplace:
        return Windows.MoivreLaplace->State().CourseChart().Steps();
    case Law::MonteCarlo:
        return Windows.MonteCarlo->State().CourseChart().Steps();
    case Law::Buffon:
        return Windows.Buffon->State().CourseChart().Steps();
    default:
        break;
    }
    return Windows.Statistics->State().CourseChart().Steps();
}

// Every pixel of `a` and `b` outside `panel` alike; the first difference otherwise.
QString DifferenceOutside(const QImage& a, const QImage& b, const QRect& panel)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!panel.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y);
    return {};
}

// Pixels of colour `rgb` within `box` of `image`.
int Count(const QImage& image, const QRect& box, QRgb rgb)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
}

// Counts the paints of a widget and notes a number at each.
struct PaintWatch : QObject {
    std::function<int64_t()> note;
    std::vector<int64_t> notes;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            notes.push_back(note());
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

Q_DECLARE_METATYPE(Law)

class TestCourseWindow : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;

    // The setup with the dialog's defaults and a run of some hundreds of steps.
    void Drive(Law law)
    {
        LawWindow* w = WindowOf(law);
        const auto setup = [&](QPushButton* button) {
            script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
            QVERIFY(Click(button));
            QCOMPARE(script->PendingActions(), 0);
        };
        const auto run = [](QLineEdit* k, const char* steps, QPushButton* button) {
            TypeInto(k, QString::fromLatin1(steps));
            QVERIFY(Click(button));
        };
        switch (law) {
        case Law::Frequency:
        case Law::Galton:
        case Law::MoivreLaplace: {
            auto* s = static_cast<SeriesWindow*>(w);
            setup(s->SetupButton);
            run(s->KField, "40", s->RepeatButton);
            break;
        }
        case Law::MonteCarlo:
            setup(Windows.MonteCarlo->SetupButton);
            run(Windows.MonteCarlo->KField, "3000", Windows.MonteCarlo->RepeatButton);
            break;
        case Law::Buffon:
            run(Windows.Buffon->KField, "1500", Windows.Buffon->DropButton);
            break;
        default:
            setup(Windows.Statistics->SetupButton);
            run(Windows.Statistics->KField, "3000", Windows.Statistics->RepeatButton);
            break;
        }
        QCoreApplication::processEvents();
    }

    void Open(LawWindow* w)
    {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void Close(LawWindow* w)
    {
        w->LeaveForMenu();
        QVERIFY(!w->isVisible());
    }

    // The picture's right-click menu: its entries, and the last one triggered.
    QStringList MenuEntries(LawWindow* w, bool triggerLast)
    {
        QStringList seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                seen << (a->isSeparator() ? QStringLiteral("|") : a->text());
            if (triggerLast)
                menu->actions().constLast()->trigger();
            menu->close();
        });
        poll.start(10);
        const QPoint onPicture(600, 400);
        QContextMenuEvent click(QContextMenuEvent::Mouse, onPicture, w->mapToGlobal(onPicture));
        QApplication::sendEvent(w, &click);
        return seen;
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows(Seed);
        script = new ModalScript;
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        Context().courseChoice.setChecked(false);
        for (LawWindow* w : LawWindows())
            if (w->isVisible())
                Close(w);
    }
    void cleanupTestCase() { delete script; }

    void chartChangesNothingElse_data()
    {
        QTest::addColumn<Law>("law");
        QTest::newRow("frequency") << Law::Frequency;
        QTest::newRow("Galton") << Law::Galton;
        QTest::newRow("Moivre–Laplace") << Law::MoivreLaplace;
        QTest::newRow("Monte Carlo") << Law::MonteCarlo;
        QTest::newRow("Buffon") << Law::Buffon;
        QTest::newRow("statistics") << Law::Statistics;
    }
    void chartChangesNothingElse()
    {
        QFETCH(Law, law);
        LawWindow* w = WindowOf(law);
        QImage pictures[2];
        uint32_t next[2] = {};
        QRect panel;
        // A first, unmeasured pass: the surface keeps its drawing state from one opening to the
        // next, which shows in a few pixels of the axes, so both compared passes follow the
        // same clicks.
        for (const int pass : { 0, 1, 2 }) {
            const bool shown = pass == 2;
            Context().courseChoice.setChecked(shown);
            Open(w);
            QCOMPARE(w->Courses().Panel()->isVisible(), shown);
            Random().SetSeed(Seed);
            if (shown) {
                // Before the first step: the frame and the limit, no course.
                const QImage empty = w->Courses().Panel()->grab().toImage();
                QCOMPARE(Count(empty, empty.rect(), qRgb(255, 0, 0)), 0);
            }
            Drive(law);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(CourseSteps(law) > 0);
            pictures[shown] = w->Pictures().Picture();
            next[shown] = Random().Word();
            QCOMPARE(w->Courses().Panel()->isVisible(), shown);
            if (shown) {
                panel = w->Courses().Panel()->geometry();
                // In the plot area: below the title, above the bottom row, about a fifth of
                // the window wide.
                QVERIFY(panel.top() > w->TitlePanel()->geometry().bottom());
                QVERIFY(panel.bottom() < w->height() - 55);
                QVERIFY(panel.left() >= 8 && panel.right() < w->width() - 45);
                QCOMPARE(panel.width(), w->width() / 5);
                // The course is drawn: red inside the chart, in the copied picture.
                QVERIFY(Count(pictures[1], panel, qRgb(255, 0, 0)) > 20);
            }
            Close(w);
        }
        QCOMPARE(next[1], next[0]);
        const QString difference = DifferenceOutside(pictures[0], pictures[1], panel);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(!DifferenceOutside(pictures[0], pictures[1], QRect()).isEmpty());
    }

    // F3 and the menu's checkable entry switch the chart in every window that has one, and the
    // choice outlives the window's closing.
    void switchedByKeyAndMenu()
    {
        LawWindow* w = Windows.Statistics;
        Open(w);
        QVERIFY(!w->Courses().Panel()->isVisible());
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F3);
        QVERIFY(Context().courseChoice.isChecked());
        QVERIFY(w->Courses().Panel()->isVisible());

        const QStringList seen = MenuEntries(w, true);
        QCOMPARE(seen,
            QStringList({ "Kép másolása", "Kép mentése…", "Leírás másolása", "Futás rögzítése…",
                "|", "Sebesség", "Szünet", "Egy lépés", "|", "Mérőszámok", "Menet" }));
        QVERIFY(!Context().courseChoice.isChecked());
        QVERIFY(!w->Courses().Panel()->isVisible());

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F3);
        Close(w);
        Open(Windows.Buffon);
        QVERIFY(Windows.Buffon->Courses().Panel()->isVisible());
    }

    // The Bernoulli, weak-law and decay windows draw the course as their picture: no chart,
    // no entry, and F3 there changes nothing.
    void noChartWhereThePictureIsTheCourse_data()
    {
        QTest::addColumn<Law>("law");
        QTest::newRow("Bernoulli") << Law::Bernoulli;
        QTest::newRow("weak law") << Law::WeakLaw;
        QTest::newRow("decay") << Law::Decay;
    }
    void noChartWhereThePictureIsTheCourse()
    {
        QFETCH(Law, law);
        LawWindow* w = WindowOf(law);
        Open(w);
        QVERIFY(!w->Courses().Enabled());
        QCOMPARE(w->Courses().Panel(), nullptr);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F3);
        QVERIFY(!Context().courseChoice.isChecked());
        QVERIFY(!MenuEntries(w, false).contains(QStringLiteral("Menet")));
    }

    // At a paced step the run shows the step just drawn: the chart is painted then, with the
    // course up to that step.
    void paintedAtEveryPacedStep()
    {
        LawWindow* w = Windows.MonteCarlo;
        RunPace& pace = Context().pace;
        int64_t now = 0;
        std::vector<int64_t> stepsAtWaits, paintsAtWaits;
        PaintWatch watch;
        watch.note = [] { return CourseSteps(Law::MonteCarlo); };
        pace.SetClock([&] { return now; });
        pace.SetWait([&](int64_t ms) {
            now += ms;
            stepsAtWaits.push_back(Windows.MonteCarlo->State().PointCount);
            paintsAtWaits.push_back(int64_t(watch.notes.size()));
        });
        Context().courseChoice.setChecked(true);
        Open(w);
        script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
        QVERIFY(Click(Windows.MonteCarlo->SetupButton));
        w->Courses().Panel()->installEventFilter(&watch);
        pace.SetStepsPerSecond(5);
        TypeInto(Windows.MonteCarlo->KField, QStringLiteral("6"));
        QVERIFY(Click(Windows.MonteCarlo->RepeatButton));
        pace.SetStepsPerSecond(0);
        pace.SetClock({});
        pace.SetWait({});
        w->Courses().Panel()->removeEventFilter(&watch);
        // A wait before each step after the first; at each, the chart was just painted with
        // the steps done.
        QCOMPARE(stepsAtWaits, std::vector<int64_t>({ 1, 2, 3, 4, 5 }));
        for (size_t i = 0; i < paintsAtWaits.size(); ++i) {
            QVERIFY(paintsAtWaits[i] > (i == 0 ? 0 : paintsAtWaits[i - 1]));
            QCOMPARE(watch.notes[size_t(paintsAtWaits[i] - 1)], stepsAtWaits[i]);
        }
    }
};

QTEST_MAIN(TestCourseWindow)
#include "tst_course_window.moc"
