// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility events a screen reader gets from a law window, caught from Qt as they are
// sent, on a pace clock of the test's own: a run's start, pause, step, resumption, stop and end
// each said once by the announcement object; during a run every object tells at most once a
// second, yet tells along the way; no event without a change; the final counters, lines and
// picture told as the run's handler returns; a pace key outside a run one event, from the one
// window shown.
//
// Qt sends accessibility events only while an accessibility bus is there, so this test runs on
// a private X server with one (tests/e2e/a11y_session.sh), not offscreen.
#include "frame/law_window.h"
#include "frame/run_pace.h"
#include "support/gui_test.h"
#include "support/law_runs.h"
#include "support/modal_script.h"
#include "support/test_windows.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <map>

namespace {
// One event a screen reader would speak: a name, description, value or text that changed, or a
// notification shown.
struct Heard {
    QPointer<QObject> object;
    QString name; // the object's name, for the messages
    QAccessible::Event type;
    QString text; // what the object says after the event
    int64_t at; // on the pace's clock
    bool inRun; // told while the run went on (not by its end)
};

// Catches Qt's accessibility events. QAccessible takes a plain function, so the one listening
// now is found through a pointer of its own.
class Ear {
public:
    explicit Ear(QWidget* within)
        : within_(within)
    {
        Current() = this;
    }
    ~Ear() { Current() = nullptr; }
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    static void Hear(QAccessibleEvent* event)
    {
        if (Current())
            Current()->Record(event);
    }

    std::vector<Heard> heard;

    // What the announcement object said, in order.
    QStringList News() const
    {
        QStringList news;
        for (const Heard& h : heard)
            if (h.type == QAccessible::ObjectShow)
                news << h.text;
        return news;
    }
    // Events but the news: what the window's objects told.
    int Told(const QString& name) const
    {
        int n = 0;
        for (const Heard& h : heard)
            n += h.name == name && h.type != QAccessible::ObjectShow;
        return n;
    }

private:
    static Ear*& Current()
    {
        static Ear* ear = nullptr;
        return ear;
    }

    void Record(QAccessibleEvent* event)
    {
        QObject* object = event->object();
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!object || !iface)
            return;
        QAccessible::Text what = QAccessible::Name;
        switch (event->type()) {
        case QAccessible::NameChanged:
        case QAccessible::Alert:
            break;
        case QAccessible::DescriptionChanged:
            what = QAccessible::Description;
            break;
        case QAccessible::ValueChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
            what = QAccessible::Value;
            break;
        case QAccessible::ObjectShow:
            // Shown, only a notification is spoken.
            if (iface->role() != QAccessible::Notification)
                return;
            break;
        default:
            return;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        if (within_ && (!widget || (widget != within_ && !within_->isAncestorOf(widget))))
            return;
        auto* law = qobject_cast<LawWindow*>(widget ? widget->window() : nullptr);
        heard.push_back({ object, object->objectName(), event->type(), iface->text(what),
            Context().pace.Now(), law && law->Announcements().Running() });
    }

    QWidget* within_; // events of this window only; null: of every window
};

// A long run and its pace (at 25 steps a second a hundred steps take four seconds of the test's
// clock), and the objects whose text changes during the run (the statistics window draws its
// curve, and so changes its readout and picture, only at the batch's end).
struct Case {
    LawRun run;
    int stepsPerSecond;
    QStringList alongTheWay;
};

const Case Cases[] = {
    { GaltonRun("100"), 25, { "CountPanel", "ReadoutPanel", "PictureDescription" } },
    { BernoulliRun("80"), 25, { "CountPanel", "ReadoutPanel", "PictureDescription" } },
    { DecayRun({ "ProbabilityField=0,1", "NucleusCountField=60" }), 10,
        { "ReadoutPanel", "PictureDescription" } },
    { MonteCarloRun({ "SinChoice", "LowerEndField=0", "UpperEndField=3" }, "100"), 25,
        { "PointCountLabel", "EstimateLabel", "ReadoutPanel", "PictureDescription" } },
    { BuffonRun("100"), 25,
        { "DropCountPanel", "RatioPanel", "ReadoutPanel", "PictureDescription" } },
    { StatisticsRun({ "ExponentialChoice" }, "100"), 25, { "SampleSizePanel" } },
};

const QString Started = QStringLiteral("A futás elindult.");
const QString Ended = QStringLiteral("A futás véget ért.");
} // namespace

class TestAnnouncements : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;
    std::unique_ptr<LawRunner> runner;

    RunPace& Pace() { return Context().pace; }

    // Opens the window with its settings made and its k typed; the readout on.
    void Open(const LawRun& run)
    {
        Context().readoutChoice.setChecked(true);
        runner->Open(run);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        // The bridge to the accessibility bus comes up a moment after the start.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(&Ear::Hear);
        script = new ModalScript;
        runner = std::make_unique<LawRunner>(*script);
        runner->InstallClock(Pace());
    }
    void cleanup()
    {
        runner->atWait = {};
        Pace().SetPaused(false);
        Pace().SetStepsPerSecond(0);
        Context().readoutChoice.setChecked(false);
        QVERIFY(script->Unexpected().isEmpty());
        QCOMPARE(script->Messages(), QStringList());
        for (LawWindow* law : LawWindows())
            if (law->isVisible())
                law->LeaveForMenu();
    }
    void cleanupTestCase()
    {
        QAccessible::installUpdateHandler(nullptr);
        LawRunner::RemoveClock(Pace());
        runner.reset();
        delete script;
    }

    // Each of a run's moments is said once, in order; the pause, the step and the resumption
    // each wait for their second, the stop and the end do not.
    void runNewsSaidOnce_data()
    {
        QTest::addColumn<int>("stepsPerSecond");
        QTest::addColumn<QStringList>("keys"); // at 300, 1500, 2600 and 3700 ms, "" for none
        QTest::addColumn<QStringList>("news");
        QTest::newRow("to its end at full speed")
            << 0 << QStringList() << QStringList { Started, Ended };
        QTest::newRow("paused, one step, resumed, stopped")
            << 10 << QStringList { "F5", "F6", "F5", "Escape" }
            << QStringList { Started, "A futás szünetel.", "A futás egy lépést tesz.",
                   "A futás folytatódik.", "A futás leállt." };
        QTest::newRow("one step from going on, resumed, to its end")
            << 10 << QStringList { "", "F6", "F5", "" }
            << QStringList { Started, "A futás egy lépést tesz.", "A futás folytatódik.", Ended };
    }
    void runNewsSaidOnce()
    {
        QFETCH(int, stepsPerSecond);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, news);
        const LawRun& galton = Cases[0].run;
        {
            // Opening the window says nothing, old news or empty.
            Ear opening(nullptr);
            Open(galton);
            QCOMPARE(opening.News(), QStringList());
        }
        LawWindow* law = galton.window();
        Pace().SetStepsPerSecond(stepsPerSecond);
        const int64_t start = runner->now;
        const int64_t keyTimes[] = { 300, 1500, 2600, 3700 };
        int next = 0;
        runner->atWait = [&](int) {
            if (next < keys.size() && runner->now - start >= keyTimes[next]) {
                const QString key = keys[next++];
                if (key == "Escape")
                    QTest::keyClick(law, Qt::Key_Escape);
                else if (!key.isEmpty())
                    LawRunner::Key(law, key == "F5" ? Qt::Key_F5 : Qt::Key_F6);
            }
        };
        Ear ear(law);
        runner->Start(galton);
        QCOMPARE(ear.News(), news);
        // One name for each piece of news, and nothing else from the announcement object.
        QCOMPARE(ear.Told(QStringLiteral("RunAnnouncement")), news.size());
        QCOMPARE(law->Announcement()->accessibleName(), news.last());
    }

    // A long run tells its counters, readout lines and picture along the way, each at most once
    // a second, each time with something new; when its handler returns, all is told.
    void tellsAtMostOnceASecond_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(Cases)); ++i)
            QTest::newRow(Cases[i].run.name) << i;
    }
    void tellsAtMostOnceASecond()
    {
        QFETCH(int, which);
        const Case& c = Cases[which];
        Open(c.run);
        LawWindow* law = c.run.window();
        Pace().SetStepsPerSecond(c.stepsPerSecond);
        const int64_t start = runner->now;
        Ear ear(law);
        runner->Start(c.run);
        QVERIFY2(runner->now - start >= 2500, "the run was too short to tell along the way");

        // The final state, told before the handler returned.
        for (QLabel* label : law->findChildren<QLabel*>()) {
            // The recording's mark is named for what it means, not for its "REC".
            if (label == law->TitlePanel() || label == law->Readouts().Panel()
                || label == law->Recorder().Mark())
                continue;
            const QString text = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
            QVERIFY2(label->accessibleName() == text,
                qPrintable(label->objectName() + ": " + label->accessibleName()));
        }
        QCOMPARE(law->Readouts().Panel()->accessibleDescription(), law->Readouts().Panel()->text());
        QCOMPARE(law->Description().Object()->accessibleDescription(), law->Description().Text());
        QCOMPARE(ear.News(), (QStringList { Started, Ended }));

        std::map<std::pair<QString, int>, const Heard*> last;
        std::map<QString, int> inRun;
        for (const Heard& h : ear.heard) {
            const auto key = std::make_pair(h.name, int(h.type));
            const auto before = last.find(key);
            if (before != last.end() && h.type != QAccessible::ObjectShow) {
                // No event without a change.
                QVERIFY2(h.text != before->second->text, qPrintable(h.name + ": " + h.text));
                // During the run, a second between two tellings of one object.
                if (h.inRun)
                    QVERIFY2(h.at - before->second->at >= 1000,
                        qPrintable(QStringLiteral("%1 told at %2 and %3 ms")
                                       .arg(h.name)
                                       .arg(before->second->at - start)
                                       .arg(h.at - start)));
            }
            last[key] = &h;
            inRun[h.name] += h.inRun && h.type != QAccessible::ObjectShow;
        }
        // Along the way, not only at the end.
        for (const QString& name : c.alongTheWay)
            QVERIFY2(inRun[name] >= 2, qPrintable(name + ": " + QString::number(inRun[name])));
    }

    // Outside a run a pace key changes the pace panel of the window shown: one event, and none
    // from the windows not shown.
    void paceKeyOneEvent()
    {
        const LawRun& galton = Cases[0].run;
        Open(galton);
        LawWindow* law = galton.window();
        // The key, and the panel's name after it (a blank while it is empty); whether it changed.
        const std::tuple<Qt::Key, QString, bool> presses[] = {
            { Qt::Key_F7, QStringLiteral("Sebesség: 500 lépés/s (F5: szünet)"), true },
            { Qt::Key_F5, QStringLiteral("Szünet (F5: folytatás, F6: egy lépés)"), true },
            { Qt::Key_F6, QStringLiteral("Szünet (F5: folytatás, F6: egy lépés)"), false },
            { Qt::Key_F5, QStringLiteral("Sebesség: 500 lépés/s (F5: szünet)"), true },
            { Qt::Key_F8, QStringLiteral(" "), true },
        };
        for (const auto& [key, panel, changed] : presses) {
            Ear ear(nullptr);
            LawRunner::Key(law, key);
            QCoreApplication::processEvents();
            QStringList heard;
            for (const Heard& h : ear.heard)
                heard << h.name + "=" + h.text;
            QCOMPARE(heard, changed ? QStringList { "PacePanel=" + panel } : QStringList());
            QCOMPARE(law->Paces().Panel()->accessibleName(), panel);
        }
    }
};

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
