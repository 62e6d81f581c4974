// SPDX-License-Identifier: GPL-3.0-or-later
// The three series windows as a lecturer uses them: the shared dialog's refusals and texts, the
// button states, the series label and the k field, the run's picture against the random source,
// Escape during a long run, and "Eloszlás", "Beállítás" or "Másik törvény" pressed between two
// series of a run.
#include "app/main_menu.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/frequency_window.h"
#include "laws/galton_window.h"
#include "laws/moivre_laplace_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <map>
#include <memory>

namespace {
using namespace picture;
constexpr uint32_t Seed = 777;
const QString P = QStringLiteral("A valószínűség 1-nél kisebb pozitív szám!");
const QString N = QStringLiteral("A kísérletek száma 5 és 1000 közötti egész!");

SeriesWindow* Window(const QString& name)
{
    if (name == "GaltonWindow")
        return Windows.Galton;
    if (name == "MoivreLaplaceWindow")
        return Windows.MoivreLaplace;
    return Windows.Frequency;
}

SeriesDemo& State(const QString& name)
{
    if (name == "GaltonWindow")
        return Windows.Galton->State();
    if (name == "MoivreLaplaceWindow")
        return Windows.MoivreLaplace->State();
    return Windows.Frequency->State();
}

// The enabled state of "Beállítás", "k darab sorozat", "Eloszlás", "Másik törvény", "Kilépés".
QString Buttons(SeriesWindow* w)
{
    QString s;
    for (QPushButton* b :
        { w->SetupButton, w->RepeatButton, w->DistributionButton, w->BackButton, w->ExitButton })
        s += b->isEnabled() ? '1' : '0';
    return s;
}

QImage Picture(SeriesWindow* w)
{
    return Of(w->Surface()).copy();
}

int RedRun(const QImage& image, int x, int y)
{
    int length = 0;
    while (x + length < image.width() && At(image, x + length, y) == Red)
        ++length;
    return length;
}

void AddWindows()
{
    QTest::addColumn<QString>("window");
    for (const char* name : { "FrequencyWindow", "GaltonWindow", "MoivreLaplaceWindow" })
        QTest::newRow(name) << QString::fromLatin1(name);
}
} // namespace

class TestSeriesWindows : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;

    // "Beállítás" with the given fields.
    void SetUp(SeriesWindow* w, const QString& p = "0,5", const QString& n = "200")
    {
        script->OnModal([p, n](QWidget* d) {
            FillAndPress(d, { { "ProbabilityField", p }, { "TrialCountField", n } });
        });
        QVERIFY(Click(w->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
    }
    void Run(SeriesWindow* w, int k)
    {
        TypeInto(w->KField, QString::number(k));
        QVERIFY(Click(w->RepeatButton));
    }
    // The same, with `between` run in the first event pass of the run.
    void RunWith(SeriesWindow* w, int k, std::function<void()> between)
    {
        TypeInto(w->KField, QString::number(k));
        QTimer::singleShot(0, w, std::move(between));
        QVERIFY(Click(w->RepeatButton));
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows(Seed);
        script = new ModalScript;
        FillAndPress(
            Windows.SeriesDialog, { { "ProbabilityField", "0,5" }, { "TrialCountField", "200" } });
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        QCOMPARE(script->PendingActions(), 0);
        script->ClearMessages();
        for (SeriesWindow* w : std::initializer_list<SeriesWindow*> {
                 Windows.Frequency, Windows.Galton, Windows.MoivreLaplace })
            if (w->isVisible()) {
                QVERIFY(!w->Running());
                w->BackButton->click();
                QVERIFY(!w->isVisible());
            }
    }
    void cleanupTestCase() { delete script; }

    // Both checks on every press, the probability message first; a refused dialog stays open.
    void dialogChecks_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("defaults") << "0,5"
                                  << "200" << QStringList {};
        QTest::newRow("n 5") << "0,5"
                             << "5" << QStringList {};
        QTest::newRow("n 1000") << "0,5"
                                << "1000" << QStringList {};
        QTest::newRow("n 4") << "0,5"
                             << "4" << QStringList { N };
        QTest::newRow("n 1001") << "0,5"
                                << "1001" << QStringList { N };
        QTest::newRow("n 10,5") << "0,5"
                                << "10,5" << QStringList { N };
        QTest::newRow("p 0") << "0"
                             << "200" << QStringList { P };
        QTest::newRow("p 1") << "1"
                             << "200" << QStringList { P };
        QTest::newRow("p with a point") << "0.5"
                                        << "200" << QStringList { P };
        QTest::newRow("p not a number") << "abc"
                                        << "200" << QStringList { P };
        QTest::newRow("both wrong") << "1"
                                    << "4" << QStringList { P, N };
    }
    void dialogChecks()
    {
        QFETCH(QString, p);
        QFETCH(QString, n);
        QFETCH(QStringList, messages);
        Windows.Frequency->show();
        bool stayedOpen = false;
        QString keptP, keptN;
        script->OnModal([&](QWidget* d) {
            TypeInto(Windows.SeriesDialog->ProbabilityField, p);
            TypeInto(Windows.SeriesDialog->TrialCountField, n);
            QTimer::singleShot(0, d, [&, d] {
                Windows.SeriesDialog->PlotButton->click();
                stayedOpen = d->isVisible();
                keptP = Windows.SeriesDialog->ProbabilityField->text();
                keptN = Windows.SeriesDialog->TrialCountField->text();
            });
        });
        if (!messages.isEmpty())
            script->OnModal([](QWidget* d) {
                FillAndPress(d, { { "ProbabilityField", "0,25" }, { "TrialCountField", "20" } });
            });
        QVERIFY(Click(Windows.Frequency->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(script->Messages(), messages);
        QCOMPARE(stayedOpen, !messages.isEmpty());
        QCOMPARE(keptP, p); // nothing is corrected
        QCOMPARE(keptN, n);
        const SeriesSettings& s = Windows.SeriesDialog->Accepted();
        QCOMPARE(s.n, messages.isEmpty() ? n.toInt() : 20);
        QCOMPARE(Windows.Frequency->State().Trials(), s.n);
        QCOMPARE(World().YSpan, double(s.n));
    }

    // The dialog keeps its texts between openings and between the three windows.
    void dialogTextsShared()
    {
        Windows.Frequency->show();
        SetUp(Windows.Frequency, "0,3", "50");
        Windows.Frequency->BackButton->click();
        Windows.Galton->show();
        QString seenP, seenN;
        script->OnModal([&](QWidget* d) {
            seenP = Windows.SeriesDialog->ProbabilityField->text();
            seenN = Windows.SeriesDialog->TrialCountField->text();
            FillAndPress(d, {});
        });
        QVERIFY(Click(Windows.Galton->SetupButton));
        QCOMPARE(seenP, QStringLiteral("0,3"));
        QCOMPARE(seenN, QStringLiteral("50"));
        QCOMPARE(Windows.Galton->State().SuccessProbability, 0.3);
        QCOMPARE(World().YSpan, 100.0); // −50 … 50
        FillAndPress(
            Windows.SeriesDialog, { { "ProbabilityField", "0,5" }, { "TrialCountField", "200" } });
    }

    // The button table from the menu to the distribution view, the k field and the label.
    void buttonStatesAndLabels_data() { AddWindows(); }
    void buttonStatesAndLabels()
    {
        QFETCH(QString, window);
        SeriesWindow* w = Window(window);
        const char* radio = window == "FrequencyWindow" ? "FrequencyChoice"
            : window == "GaltonWindow"                  ? "GaltonChoice"
                                                        : "MoivreLaplaceChoice";
        Windows.Menu->show();
        Child<QRadioButton>(Windows.Menu, radio)->setChecked(true);
        const bool ran = WithModal(
            w, [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
            [&] {
                // A failed check returns early: the window still goes back to the menu.
                const std::unique_ptr<void, std::function<void(void*)>> back(w, [w](void*) {
                    if (w->isVisible())
                        w->BackButton->click();
                });
                QCOMPARE(Buttons(w), QStringLiteral("10011"));
                QCOMPARE(w->CountPanel->text(), QString());
                TypeInto(w->KField, "7");
                SetUp(w);
                QCOMPARE(Buttons(w), QStringLiteral("11011"));
                QCOMPARE(w->KField->text(), QStringLiteral("1"));
                QCOMPARE(w->KLabel->text(), QStringLiteral("k ="));
                Run(w, 12);
                QCOMPARE(Buttons(w), QStringLiteral("11111"));
                QCOMPARE(w->CountPanel->text(), QStringLiteral("Kísérletsorozatok száma: 12"));
                QCOMPARE(State(window).SeriesCount, 12);
                Run(w, 1);
                QCOMPARE(w->CountPanel->text(), QStringLiteral("Kísérletsorozatok száma: 13"));
                QVERIFY(Click(w->DistributionButton));
                QCOMPARE(Buttons(w), QStringLiteral("10011"));
                QCOMPARE(w->KLabel->text(), QString());
                QVERIFY(!w->KField->isVisible());
                QCOMPARE(w->CountPanel->text(), QString());
                // A new setup shows the k field again and needs a series before "Eloszlás".
                SetUp(w);
                QVERIFY(w->KField->isVisible());
                QCOMPARE(Buttons(w), QStringLiteral("11011"));
                QCOMPARE(State(window).SeriesCount, 0);
            });
        QVERIFY(ran);
        QVERIFY(!w->isVisible());
        Windows.Menu->hide();
    }

    // For a fixed seed every tally bar and every dot of the last series stand where the
    // random source puts them: the final values and the last path recomputed from the seed.
    void runPictureFollowsTheSource_data() { AddWindows(); }
    void runPictureFollowsTheSource()
    {
        QFETCH(QString, window);
        SeriesWindow* w = Window(window);
        w->show();
        SetUp(w, "0,4", "150");
        Random().SetSeed(Seed);
        Run(w, 9);
        const QImage image = Picture(w);

        Random().SetSeed(Seed);
        const bool walk = window == "GaltonWindow", standardised = window == "MoivreLaplaceWindow";
        const double p = 0.4;
        const int n = 150;
        auto rowOf = [&](int v, int m) {
            return w->Plot().PixelY(standardised ? (v - m * p) / std::sqrt(m * ((1 - p) * p)) : v);
        };
        std::map<int, int> tally;
        std::vector<int> path;
        for (int s = 0; s < 9; ++s) {
            int v = 0;
            path.clear();
            for (int j = 1; j <= n; ++j) {
                const bool up = Random().Uniform() < p;
                v += walk ? (up ? 1 : -1) : up;
                path.push_back(v);
            }
            ++tally[v];
        }
        const int axisRow = w->Plot().PixelY(0);
        for (const auto& [v, t] : tally) {
            QCOMPARE(State(window).Tally(v), t);
            const int row = rowOf(v, n);
            if (window != "FrequencyWindow" && row >= axisRow - 6 && row <= axisRow + 25)
                continue; // under the x tick at n, redrawn during the run
            QCOMPARE(RedRun(image, w->Plot().PixelX(n) + 2, row), t + 2);
        }
        for (int j = 1; j < n; ++j) {
            const int x = w->Plot().PixelX(j), y = rowOf(path[j - 1], j);
            QVERIFY2(
                At(image, x, y - 1) == Red || At(image, x, y) == Red || At(image, x, y + 1) == Red,
                qPrintable(QStringLiteral("trial %1").arg(j)));
        }
    }

    // Escape during a run too long to wait for: the run ends after the series in progress;
    // tallies, label and buttons agree.
    void escapeStopsALongRun_data() { AddWindows(); }
    void escapeStopsALongRun()
    {
        QFETCH(QString, window);
        SeriesWindow* w = Window(window);
        w->show();
        SetUp(w, "0,5", "1000");
        TypeInto(w->KField, "2000000000");
        QTimer::singleShot(200, [w] {
            QVERIFY(w->Running());
            QTest::keyClick(w->RepeatButton, Qt::Key_Escape);
        });
        QVERIFY(Click(w->RepeatButton));
        QVERIFY(!w->Running());
        SeriesDemo& s = State(window);
        QVERIFY(s.SeriesCount >= 1 && s.SeriesCount < 1000000);
        QCOMPARE(w->CountPanel->text(),
            QStringLiteral("Kísérletsorozatok száma: %1").arg(s.SeriesCount));
        int sum = 0;
        for (int v = s.MinCount; v <= s.MaxCount; ++v)
            sum += s.Tally(v);
        QCOMPARE(sum, s.SeriesCount);
        QCOMPARE(Buttons(w), QStringLiteral("11111"));
        QVERIFY(w->isVisible());
        const int before = s.SeriesCount;
        Run(w, 2);
        QCOMPARE(s.SeriesCount, before + 2);
    }

    // "Eloszlás" pressed between two series of a run stops the run there: its picture is left as
    // it drew it, and the rest of the window is as after that button alone.
    void distributionBetweenSeriesStopsTheRun_data() { AddWindows(); }
    void distributionBetweenSeriesStopsTheRun()
    {
        QFETCH(QString, window);
        SeriesWindow* w = Window(window);
        SeriesDemo& s = State(window);
        w->show();
        SetUp(w);
        Run(w, 2); // "Eloszlás" is enabled from the second run on
        QImage nested;
        int seriesAtPress = -1;
        RunWith(w, 50, [&] {
            seriesAtPress = s.SeriesCount;
            QVERIFY(Click(w->DistributionButton));
            nested = Picture(w);
        });
        QCOMPARE(seriesAtPress, 3); // the first event pass, after one series
        QCOMPARE(s.SeriesCount, 3);
        QCOMPARE(Picture(w), nested);
        QCOMPARE(w->CountPanel->text(), QString());
        QCOMPARE(Buttons(w), QStringLiteral("10011"));
        QVERIFY(!w->KField->isVisible());
    }

    // "Beállítás" pressed between two series of a run: the run goes on with its remaining series
    // under the new p and n, counting them from 1 in the series label, and its end enables
    // "Eloszlás". So also when Escape stops it later (a lecturer changing the settings in the
    // middle of a run of two million series).
    void setupBetweenSeriesLetsTheRunGoOn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("escape");
        for (const char* name : { "FrequencyWindow", "GaltonWindow", "MoivreLaplaceWindow" }) {
            QTest::addRow("%s to its end", name) << QString::fromLatin1(name) << false;
            QTest::addRow("%s then Escape", name) << QString::fromLatin1(name) << true;
        }
    }
    void setupBetweenSeriesLetsTheRunGoOn()
    {
        QFETCH(QString, window);
        QFETCH(bool, escape);
        SeriesWindow* w = Window(window);
        SeriesDemo& s = State(window);
        w->show();
        SetUp(w);
        Run(w, 2);
        QTimer escapeLater;
        escapeLater.setInterval(5);
        connect(&escapeLater, &QTimer::timeout, w, [&] {
            if (s.Trials() == 100 && s.SeriesCount >= 3) {
                escapeLater.stop();
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        if (escape)
            escapeLater.start();
        QString labelAfterSetup;
        RunWith(w, escape ? 2000000000 : 50, [&] {
            script->OnModal([](QWidget* d) {
                FillAndPress(d, { { "ProbabilityField", "0,3" }, { "TrialCountField", "100" } });
            });
            QVERIFY(Click(w->SetupButton));
            labelAfterSetup = w->CountPanel->text();
        });
        QVERIFY(!w->Running());
        QCOMPARE(labelAfterSetup, QString());
        QCOMPARE(s.Trials(), 100);
        QCOMPARE(s.SuccessProbability, 0.3);
        if (escape)
            QVERIFY(s.SeriesCount >= 3 && s.SeriesCount < 1000000);
        else
            QCOMPARE(s.SeriesCount, 49); // the first series ran before the setup
        int sum = 0;
        for (int v = s.MinCount; v <= s.MaxCount; ++v)
            sum += s.Tally(v);
        QCOMPARE(sum, s.SeriesCount);
        QCOMPARE(w->CountPanel->text(),
            QStringLiteral("Kísérletsorozatok száma: %1").arg(s.SeriesCount));
        QCOMPARE(Buttons(w), QStringLiteral("11111"));
        QCOMPARE(w->KField->text(), QStringLiteral("1"));
        QVERIFY(w->KField->isVisible());
        FillAndPress(
            Windows.SeriesDialog, { { "ProbabilityField", "0,5" }, { "TrialCountField", "200" } });
    }

    // "Beállítás" in the event pass after a run's last series: the run's end leaves "Eloszlás"
    // disabled, since no series belongs to the new settings.
    void setupAfterTheLastSeries_data() { AddWindows(); }
    void setupAfterTheLastSeries()
    {
        QFETCH(QString, window);
        SeriesWindow* w = Window(window);
        w->show();
        SetUp(w);
        RunWith(w, 1, [&] {
            script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
            QVERIFY(Click(w->SetupButton));
        });
        QCOMPARE(State(window).SeriesCount, 0);
        QCOMPARE(Buttons(w), QStringLiteral("11011"));
        QCOMPARE(w->CountPanel->text(), QString());
    }

    // "Másik törvény" during a run: the series label is emptied and the k field restored at
    // once, the remaining series leave them so, and the window closes when the run has ended.
    void backDuringARunWaitsForItsEnd_data() { AddWindows(); }
    void backDuringARunWaitsForItsEnd()
    {
        QFETCH(QString, window);
        SeriesWindow* w = Window(window);
        w->show();
        SetUp(w);
        Run(w, 2);
        bool visibleAfterPress = false;
        QString labelAfterPress, kAfterPress;
        QStringList labelsLater; // at the event points of the remaining series
        bool pressed = false;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, w, [&] {
            if (pressed && w->Running())
                labelsLater << w->CountPanel->text();
        });
        probe.start();
        RunWith(w, 4, [&] {
            TypeInto(w->KField, "7");
            QVERIFY(Click(w->BackButton));
            pressed = true;
            visibleAfterPress = w->isVisible();
            labelAfterPress = w->CountPanel->text();
            kAfterPress = w->KField->text();
        });
        probe.stop();
        QVERIFY(visibleAfterPress);
        QCOMPARE(labelAfterPress, QString());
        QCOMPARE(kAfterPress, QStringLiteral("1"));
        QVERIFY(!labelsLater.isEmpty());
        QCOMPARE(labelsLater, QStringList(labelsLater.size(), QString()));
        QCOMPARE(State(window).SeriesCount, 6);
        QVERIFY(!w->isVisible());
        QVERIFY(w->KField->isVisibleTo(w));
        QCOMPARE(w->CountPanel->text(), QString());
        QCOMPARE(w->KField->text(), QStringLiteral("1"));
    }

    // A screen reader finds the picture as "Ábra", described in words that follow the runs.
    void pictureIsDescribed()
    {
        GaltonWindow* w = Windows.Galton;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto described = [w]() -> QString {
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
            for (int i = 0; window && i < window->childCount(); ++i) {
                QAccessibleInterface* child = window->child(i);
                if (child && child->text(QAccessible::Name) == QStringLiteral("Ábra"))
                    return child->text(QAccessible::Description);
            }
            return QStringLiteral("(no picture object)");
        };
        SetUp(w, "0,5", "13");
        QCOMPARE(described(), QStringLiteral("Bolyongás, p = 0,5, n = 13: még nincs bolyongás."));
        Run(w, 24);
        QVERIFY2(
            described().contains(QStringLiteral("eddig 24 bolyongás")), qPrintable(described()));
        QCOMPARE(described(), w->State().Description(HungarianNumbers));
        Run(w, 1);
        QVERIFY2(
            described().contains(QStringLiteral("eddig 25 bolyongás")), qPrintable(described()));
    }
};

QTEST_MAIN(TestSeriesWindows)
#include "tst_series_windows.moc"
