// SPDX-License-Identifier: GPL-3.0-or-later
// The readout panel in every law window: the same seed and clicks with the panel shown and
// hidden give the same picture outside the panel and leave the random stream in the same place;
// the panel shows the core's text, dashes before anything is drawn, and is switched by F2 and by
// the picture's right-click menu for every window at once.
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
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

namespace {
constexpr uint32_t Seed = 2718;

// The nine laws in the menu's order, as the program names them.
using Law = LawChoice;

LawWindow* WindowOf(Law law)
{
    return TestProgram()->WindowOf(law);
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

void SetK(QLineEdit* field, const char* k)
{
    TypeInto(field, QString::fromLatin1(k));
}

// F2 as the keyboard sends it: to the widget with the focus.
void PressF2(QWidget* window)
{
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F2);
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
} // namespace

Q_DECLARE_METATYPE(Law)

class TestReadoutWindow : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;

    // The clicks of one lecture: the setup with the dialog's defaults and a few runs.
    void Drive(Law law)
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
            SetK(l->KField, "6");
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
            SetK(s->KField, "25");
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
            SetK(Windows.MonteCarlo->KField, "400");
            QVERIFY(Click(Windows.MonteCarlo->RepeatButton));
            break;
        case Law::Buffon:
            SetK(Windows.Buffon->KField, "300");
            QVERIFY(Click(Windows.Buffon->DropButton));
            break;
        case Law::Statistics:
            setup(Windows.Statistics->SetupButton);
            SetK(Windows.Statistics->KField, "150");
            QVERIFY(Click(Windows.Statistics->RepeatButton));
            break;
        }
        // The refresh queued by drawing outside a run comes with the next pass of the event loop.
        QCoreApplication::processEvents();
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
    }
    void cleanupTestCase() { delete script; }

    void panelChangesNothingElse_data()
    {
        QTest::addColumn<Law>("law");
        QTest::newRow("Bernoulli") << Law::Bernoulli;
        QTest::newRow("weak law") << Law::WeakLaw;
        QTest::newRow("frequency") << Law::Frequency;
        QTest::newRow("Galton") << Law::Galton;
        QTest::newRow("Moivre–Laplace") << Law::MoivreLaplace;
        QTest::newRow("decay") << Law::Decay;
        QTest::newRow("Monte Carlo") << Law::MonteCarlo;
        QTest::newRow("Buffon") << Law::Buffon;
        QTest::newRow("statistics") << Law::Statistics;
    }
    void panelChangesNothingElse()
    {
        QFETCH(Law, law);
        LawWindow* w = WindowOf(law);
        QImage pictures[2];
        uint32_t next[2] = {};
        QRect panel;
        // A first, unmeasured pass: the surface keeps its drawing state (the pen's cap, ...)
        // from one opening to the next, which shows in a few pixels of the axes, so both
        // compared passes follow the same clicks.
        for (const int pass : { 0, 1, 2 }) {
            const bool shown = pass == 2;
            Context().readoutChoice.setChecked(shown);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(w->Readouts().Panel()->isVisible(), shown);
            if (shown)
                QVERIFY2(Blank(w->Readouts().Panel()->text()),
                    qPrintable(w->Readouts().Panel()->text()));
            Random().SetSeed(Seed);
            Drive(law);
            if (QTest::currentTestFailed())
                return;
            pictures[shown] = w->Pictures().Picture();
            next[shown] = Random().Word();
            QCOMPARE(w->Readouts().Panel()->isVisible(), shown);
            if (shown) {
                panel = w->Readouts().Panel()->geometry();
                // The core's lines, with values now that the picture is drawn.
                QCOMPARE(w->Readouts().Panel()->text(), CoreText(law));
                QVERIFY(!Blank(w->Readouts().Panel()->text()));
                // In the top-right corner, inside the window, clear of the title's text.
                QCOMPARE(panel.right(), w->width() - 9);
                QVERIFY(panel.top() >= 0 && panel.bottom() < w->height() - 30);
            }
            Close(w);
        }
        QCOMPARE(next[1], next[0]);
        const QString difference = DifferenceOutside(pictures[0], pictures[1], panel);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The panel itself is part of the picture.
        QVERIFY(!DifferenceOutside(pictures[0], pictures[1], QRect()).isEmpty());
    }

    // F2 and the menu's checkable action switch the panel in every window at once, and the
    // choice outlives the window's closing.
    void switchedByKeyAndMenu()
    {
        LawWindow* w = Windows.Statistics;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(!Context().readoutChoice.isChecked());
        QVERIFY(!w->Readouts().Panel()->isVisible());
        PressF2(w);
        QVERIFY(Context().readoutChoice.isChecked());
        QVERIFY(w->Readouts().Panel()->isVisible());
        QVERIFY(w->Readouts().Action()->isChecked());
        QVERIFY(Windows.Bernoulli->Readouts().Action()->isChecked());

        // The right-click menu: the picture commands, a separator, then the checked action,
        // which switches the panel off, and the course chart's.
        QStringList seen;
        bool checked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* readout = nullptr;
            for (QAction* a : menu->actions()) {
                seen << (a->isSeparator() ? QStringLiteral("|") : a->text());
                if (a->text() == QStringLiteral("Mérőszámok"))
                    readout = a;
            }
            QVERIFY(readout);
            checked = readout->isChecked();
            readout->trigger();
            menu->close();
        });
        poll.start(10);
        const QPoint onPicture(400, 300);
        QContextMenuEvent click(QContextMenuEvent::Mouse, onPicture, w->mapToGlobal(onPicture));
        QApplication::sendEvent(w, &click);
        poll.stop();
        QCOMPARE(seen,
            QStringList({ "Kép másolása", "Kép mentése…", "Leírás másolása", "Futás rögzítése…",
                "|", "Sebesség", "Szünet", "Egy lépés", "|", "Mérőszámok", "Menet" }));
        QVERIFY(checked);
        QVERIFY(!Context().readoutChoice.isChecked());
        QVERIFY(!w->Readouts().Panel()->isVisible());

        // On again with F2 (the popup has taken the activation), then another window opens with
        // its panel shown.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        PressF2(w);
        Close(w);
        QVERIFY(Context().readoutChoice.isChecked());
        Windows.Decay->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.Decay));
        QVERIFY(Windows.Decay->Readouts().Panel()->isVisible());
        QVERIFY(Blank(Windows.Decay->Readouts().Panel()->text()));
        Close(Windows.Decay);
    }
};

QTEST_MAIN(TestReadoutWindow)
#include "tst_readout_window.moc"
