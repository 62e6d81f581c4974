// SPDX-License-Identifier: GPL-3.0-or-later
// The readout panel (every law window) and the course chart (the six windows that have one):
// the same seed and clicks with a panel shown and hidden give the same picture outside the
// panel and leave the random stream in the same place; the readout shows the core's text,
// dashes before anything is drawn; the chart stands in the plot area and shows the course once
// something is drawn; F2 and F3 and the picture's right-click menu switch them for every window
// at once; the three windows whose picture is the course have no chart; at a paced step the
// chart is painted with the step just drawn.
#include "common/random.h"
#include "laws/bernoulli_window.h"
#include "laws/buffon_window.h"
#include "laws/decay_window.h"
#include "laws/frequency_window.h"
#include "laws/galton_window.h"
#include "laws/moivre_laplace_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "laws/weak_law_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>

namespace {
constexpr uint32_t Seed = 2718;

// The nine laws in the menu's order, as the program names them.
using Law = LawChoice;

enum class Panel { Readout, Course };

LawWindow* WindowOf(Law law)
{
    return TestProgram()->WindowOf(law);
}

// The program's one choice for every window.
QAction& ChoiceOf(Panel panel)
{
    return panel == Panel::Readout ? Context().readoutChoice : Context().courseChoice;
}

QWidget* PanelOf(LawWindow* w, Panel panel)
{
    return panel == Panel::Readout ? w->Readouts().Panel() : w->Courses().Panel();
}

// The core's readout, as the panel is to show it.
QString CoreText(Law law)
{
    switch (law) {
    case Law::Bernoulli:
        return ReadoutText(Windows.Bernoulli->State().ReadoutLines(Context().language.Numbers()));
    case Law::WeakLaw:
        return ReadoutText(Windows.WeakLaw->State().ReadoutLines(Context().language.Numbers()));
    case Law::Frequency:
        return ReadoutText(Windows.Frequency->State().ReadoutLines(Context().language.Numbers()));
    case Law::Galton:
        return ReadoutText(Windows.Galton->State().ReadoutLines(Context().language.Numbers()));
    case Law::MoivreLaplace:
        return ReadoutText(
            Windows.MoivreLaplace->State().ReadoutLines(Context().language.Numbers()));
    case Law::Decay:
        return ReadoutText(Windows.Decay->State().ReadoutLines(Context().language.Numbers()));
    case Law::MonteCarlo:
        return ReadoutText(Windows.MonteCarlo->State().ReadoutLines(Context().language.Numbers()));
    case Law::Buffon:
        return ReadoutText(Windows.Buffon->State().ReadoutLines(Context().language.Numbers()));
    case Law::Statistics:
        break;
    }
    return ReadoutText(Windows.Statistics->State().ReadoutLines(Context().language.Numbers()));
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

void SetK(QLineEdit* field, const char* k)
{
    TypeInto(field, QString::fromLatin1(k));
}

// A key as the keyboard sends it: to the widget with the focus.
void Press(QWidget* window, Qt::Key key)
{
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key);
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

// Every value a dash: each line has a ": ", and every ": " is followed by a dash (or "[" and a
// dash, for an interval).
bool Blank(const QString& text)
{
    static const QRegularExpression notADash(QStringLiteral(": (?!\\[?–)"));
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.contains(QStringLiteral(": ")) || line.contains(notADash))
            return false;
    return !text.isEmpty();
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

// The picture's right-click menu, its entry `choose` (none if empty) chosen.
PopupSeen PictureMenu(LawWindow* w, const QString& choose)
{
    return RightClickMenu(w, QPoint(600, 400), choose);
}
} // namespace

Q_DECLARE_METATYPE(Law)
Q_DECLARE_METATYPE(Panel)

class TestReadoutAndCourse : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;

    // The clicks of one lecture: the setup with the dialog's defaults and a run of k steps (in
    // the large-numbers windows a few runs and intervals besides).
    void Drive(Law law, const char* k)
    {
        LawWindow* w = WindowOf(law);
        const auto setup = [&](QPushButton* button) {
            script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
            QVERIFY(Click(button));
            QCOMPARE(script->PendingActions(), 0);
        };
        switch (law) {
        case Law::Bernoulli:
        case Law::WeakLaw: {
            auto* l = static_cast<LargeNumbersWindow*>(w);
            setup(l->SetupButton);
            SetK(l->KField, k);
            QVERIFY(Click(l->RepeatButton));
            if (law == Law::Bernoulli)
                QVERIFY(Click(l->ZoomButton));
            QVERIFY(Click(l->NextIntervalButton));
            SetK(l->KField, "3");
            QVERIFY(Click(l->RepeatButton));
            // Drawing outside a run: the panel follows once the handler has returned.
            QVERIFY(Click(l->NextIntervalButton));
            break;
        }
        case Law::Frequency:
        case Law::Galton:
        case Law::MoivreLaplace: {
            auto* s = static_cast<SeriesWindow*>(w);
            setup(s->SetupButton);
            SetK(s->KField, k);
            QVERIFY(Click(s->RepeatButton));
            if (law == Law::MoivreLaplace)
                QVERIFY(Click(s->DistributionButton));
            break;
        }
        case Law::Decay:
            setup(Windows.Decay->SetupButton);
            break;
        case Law::MonteCarlo:
            setup(Windows.MonteCarlo->SetupButton);
            SetK(Windows.MonteCarlo->KField, k);
            QVERIFY(Click(Windows.MonteCarlo->RepeatButton));
            break;
        case Law::Buffon:
            SetK(Windows.Buffon->KField, k);
            QVERIFY(Click(Windows.Buffon->DropButton));
            break;
        case Law::Statistics:
            setup(Windows.Statistics->SetupButton);
            SetK(Windows.Statistics->KField, k);
            QVERIFY(Click(Windows.Statistics->RepeatButton));
            break;
        }
        // The refresh queued by drawing outside a run comes with the next pass of the event loop.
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

private slots:
    void initTestCase()
    {
        EnsureProgramWindows(Seed);
        script = new ModalScript;
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        Context().readoutChoice.setChecked(false);
        Context().courseChoice.setChecked(false);
        for (LawWindow* w : LawWindows())
            if (w->isVisible())
                Close(w);
    }
    void cleanupTestCase() { delete script; }

    void panelChangesNothingElse_data()
    {
        QTest::addColumn<Panel>("panel");
        QTest::addColumn<Law>("law");
        QTest::addColumn<QString>("k");
        const std::tuple<const char*, Law, const char*> readouts[] = {
            { "Bernoulli", Law::Bernoulli, "6" },
            { "weak law", Law::WeakLaw, "6" },
            { "frequency", Law::Frequency, "25" },
            { "Galton", Law::Galton, "25" },
            { "Moivre–Laplace", Law::MoivreLaplace, "25" },
            { "decay", Law::Decay, "" },
            { "Monte Carlo", Law::MonteCarlo, "400" },
            { "Buffon", Law::Buffon, "300" },
            { "statistics", Law::Statistics, "150" },
        };
        for (const auto& [name, law, k] : readouts)
            QTest::addRow("readout, %s", name) << Panel::Readout << law << QString::fromLatin1(k);
        // Runs of some hundreds of steps, for a course to show.
        const std::tuple<const char*, Law, const char*> courses[] = {
            { "frequency", Law::Frequency, "40" },
            { "Galton", Law::Galton, "40" },
            { "Moivre–Laplace", Law::MoivreLaplace, "40" },
            { "Monte Carlo", Law::MonteCarlo, "3000" },
            { "Buffon", Law::Buffon, "1500" },
            { "statistics", Law::Statistics, "3000" },
        };
        for (const auto& [name, law, k] : courses)
            QTest::addRow("course, %s", name) << Panel::Course << law << QString::fromLatin1(k);
    }
    void panelChangesNothingElse()
    {
        QFETCH(Panel, panel);
        QFETCH(Law, law);
        QFETCH(QString, k);
        LawWindow* w = WindowOf(law);
        QImage pictures[2];
        uint32_t next[2] = {};
        QRect place;
        // A first, unmeasured pass: the surface keeps its drawing state (the pen's cap, ...)
        // from one opening to the next, which shows in a few pixels of the axes, so both
        // compared passes follow the same clicks.
        for (const int pass : { 0, 1, 2 }) {
            const bool shown = pass == 2;
            ChoiceOf(panel).setChecked(shown);
            Open(w);
            QWidget* shownPanel = PanelOf(w, panel);
            QCOMPARE(shownPanel->isVisible(), shown);
            if (shown && panel == Panel::Readout) {
                QVERIFY2(Blank(w->Readouts().Panel()->text()),
                    qPrintable(w->Readouts().Panel()->text()));
            } else if (shown) {
                // Before the first step: the frame and the limit, no course.
                const QImage empty = shownPanel->grab().toImage();
                QCOMPARE(Count(empty, empty.rect(), qRgb(255, 0, 0)), 0);
            }
            Random().SetSeed(Seed);
            Drive(law, k.toLatin1().constData());
            if (QTest::currentTestFailed())
                return;
            if (panel == Panel::Course)
                QVERIFY(CourseSteps(law) > 0);
            pictures[shown] = w->Pictures().Picture();
            next[shown] = Random().Word();
            QCOMPARE(shownPanel->isVisible(), shown);
            if (shown && panel == Panel::Readout) {
                place = shownPanel->geometry();
                // The core's lines, with values now that the picture is drawn.
                QCOMPARE(w->Readouts().Panel()->text(), CoreText(law));
                QVERIFY(!Blank(w->Readouts().Panel()->text()));
                // In the top-right corner, inside the window, clear of the title's text.
                QCOMPARE(place.right(), w->width() - 9);
                QVERIFY(place.top() >= 0 && place.bottom() < w->height() - 30);
            } else if (shown) {
                place = shownPanel->geometry();
                // In the plot area: below the title, above the bottom row, about a fifth of
                // the window wide.
                QVERIFY(place.top() > w->TitlePanel()->geometry().bottom());
                QVERIFY(place.bottom() < w->height() - 55);
                QVERIFY(place.left() >= 8 && place.right() < w->width() - 45);
                QCOMPARE(place.width(), w->width() / 5);
                // The course is drawn: red inside the chart, in the copied picture.
                QVERIFY(Count(pictures[1], place, qRgb(255, 0, 0)) > 20);
            }
            Close(w);
        }
        QCOMPARE(next[1], next[0]);
        const QString difference = DifferenceOutside(pictures[0], pictures[1], place);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The panel itself is part of the picture.
        QVERIFY(!DifferenceOutside(pictures[0], pictures[1], QRect()).isEmpty());
    }

    // The key and the menu's checkable entry switch the panel in every window at once, and the
    // choice outlives the window's closing.
    void switchedByKeyAndMenu_data()
    {
        QTest::addColumn<Panel>("panel");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Law>("other"); // a window opened afterwards with the panel shown
        QTest::newRow("readout") << Panel::Readout << int(Qt::Key_F2) << "Mérőszámok" << Law::Decay;
        QTest::newRow("course") << Panel::Course << int(Qt::Key_F3) << "Menet" << Law::Buffon;
    }
    void switchedByKeyAndMenu()
    {
        QFETCH(Panel, panel);
        QFETCH(int, key);
        QFETCH(QString, entry);
        QFETCH(Law, other);
        LawWindow* w = Windows.Statistics;
        Open(w);
        QVERIFY(!ChoiceOf(panel).isChecked());
        QVERIFY(!PanelOf(w, panel)->isVisible());
        Press(w, Qt::Key(key));
        QVERIFY(ChoiceOf(panel).isChecked());
        QVERIFY(PanelOf(w, panel)->isVisible());
        const auto action = [panel](LawWindow* law) {
            return panel == Panel::Readout ? law->Readouts().Action() : law->Courses().Action();
        };
        QVERIFY(action(w)->isChecked());
        QVERIFY(action(WindowOf(other))->isChecked());

        // The right-click menu: the picture commands, a separator, the pace's entries, a
        // separator, then the readout's and the course chart's checkable entries; the checked
        // one switches the panel off.
        const PopupSeen seen = PictureMenu(w, entry);
        QCOMPARE(seen.entries,
            QStringList({ "Kép másolása", "Kép mentése…", "Leírás másolása", "Futás rögzítése…", "",
                "Sebesség", "Szünet", "Egy lépés", "", "Mérőszámok", "Menet" }));
        QVERIFY(seen.chosenWasChecked);
        QVERIFY(!ChoiceOf(panel).isChecked());
        QVERIFY(!PanelOf(w, panel)->isVisible());

        // On again with the key (the popup has taken the activation), then another window
        // opens with its panel shown.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        Press(w, Qt::Key(key));
        Close(w);
        QVERIFY(ChoiceOf(panel).isChecked());
        LawWindow* then = WindowOf(other);
        Open(then);
        QVERIFY(PanelOf(then, panel)->isVisible());
        if (panel == Panel::Readout)
            QVERIFY(Blank(then->Readouts().Panel()->text()));
        Close(then);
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
        Press(w, Qt::Key_F3);
        QVERIFY(!Context().courseChoice.isChecked());
        QVERIFY(!PictureMenu(w, {}).entries.contains(QStringLiteral("Menet")));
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

QTEST_MAIN(TestReadoutAndCourse)
#include "tst_readout_and_course.moc"
