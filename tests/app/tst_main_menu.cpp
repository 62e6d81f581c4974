// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu as a person meets it: the start-up state, the dispatch of "Demonstrálás",
// the sample window, the seed of the random stream, and the end of the program.
#include "app/main_menu.h"
#include "app/seed_dialog.h"
#include "common/random.h"
#include "frame/platform.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <ctime>
#include <random>

namespace {
// The next word of a stream seeded with `seed` after `drawn` words.
uint32_t WordOf(uint32_t seed, uint64_t drawn)
{
    // The tests compare the program's stream with this one, so they hold only if RandomStream
    // yields the std::mt19937 sequence. discard(drawn) skips `drawn` outputs, so the call returns
    // the next one: WordOf(777, 700) is the 701st word of seed 777, the word a stream gives after
    // 700 draws.
    std::mt19937 reference(seed);
    reference.discard(drawn);
    return static_cast<uint32_t>(reference());
}
} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    // Every slot reaches the program's windows through Windows, so they must exist before the
    // first test runs.
    void initTestCase() { EnsureProgramWindows(); }

    void layoutAndStartState()
    {
        QCOMPARE(Windows.Menu->windowTitle(), QStringLiteral("Mirtova"));
        // The size and the three button rectangles are fixed pixel values, so any layout change
        // has to update them here.
        QCOMPARE(Windows.Menu->size(), QSize(385, 334));
        QVERIFY(Windows.Menu->BernoulliChoice->isChecked());
        QCOMPARE(Windows.Menu->DecayChoice->text(),
            QStringLiteral("Atommagok bomlásának exponenciális törvénye"));
        QCOMPARE(Windows.Menu->DemonstrateButton->geometry(), QRect(16, 296, 115, 25));
        QCOMPARE(Windows.Menu->SampleButton->geometry(), QRect(136, 296, 115, 25));
        QCOMPARE(Windows.Menu->DescriptionButton->geometry(), QRect(256, 296, 115, 25));
        QCOMPARE(Windows.Menu->palette().color(QPalette::Window), QColor(232, 232, 231));
        QVERIFY(!Windows.Menu->windowIcon().isNull());
        // Every caption is shown whole, at its design place.
        for (auto* r : Windows.Menu->findChildren<QRadioButton*>()) {
            QCOMPARE(r->x(), 16);
            QVERIFY2(r->width() >= r->sizeHint().width(), qPrintable(r->text()));
        }
        // Exactly one radio button is checked at any time.
        Windows.Menu->BuffonChoice->setChecked(true);
        int checked = 0;
        for (auto* r : Windows.Menu->findChildren<QRadioButton*>())
            checked += r->isChecked();
        QCOMPARE(checked, 1);
        // Restores the start-up choice, because later slots and data rows assume Bernoulli is the
        // checked law.
        Windows.Menu->BernoulliChoice->setChecked(true);
    }

    void centredOnScreen()
    {
        Windows.Menu->show();
        // frameGeometry includes the window decoration, so the whole frame is what gets centred.
        // The one-pixel tolerance covers integer halving: a frame 385 wide has its centre at 192.
        platform::CentreOnScreen(Windows.Menu, nullptr);
        const QRect screen = Windows.Menu->screen()->geometry();
        const QRect frame = Windows.Menu->frameGeometry();
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    }

    void demonstrateOpensCheckedLaw_data()
    {
        // Each row pairs a radio button's objectName with the objectName of the top-level window
        // that "Demonstrálás" should open for it.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("window");
        QTest::newRow("Bernoulli") << "BernoulliChoice"
                                   << "BernoulliWindow";
        QTest::newRow("weak law") << "WeakLawChoice"
                                  << "WeakLawWindow";
        QTest::newRow("frequency") << "FrequencyChoice"
                                   << "FrequencyWindow";
        QTest::newRow("Galton") << "GaltonChoice"
                                << "GaltonWindow";
        QTest::newRow("Moivre-Laplace") << "MoivreLaplaceChoice"
                                        << "MoivreLaplaceWindow";
        QTest::newRow("decay") << "DecayChoice"
                               << "DecayWindow";
        QTest::newRow("Monte Carlo") << "MonteCarloChoice"
                                     << "MonteCarloWindow";
        QTest::newRow("Buffon") << "BuffonChoice"
                                << "BuffonWindow";
        QTest::newRow("statistics") << "StatisticsChoice"
                                    << "StatisticsWindow";
    }
    void demonstrateOpensCheckedLaw()
    {
        QFETCH(QString, radio);
        QFETCH(QString, window);
        Windows.Menu->show();
        auto* button = Windows.Menu->findChild<QRadioButton*>(radio);
        QVERIFY(button);
        // A real mouse click, not setChecked, so the check goes through the button's own click
        // handling.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QWidget* opened = nullptr;
        QWidget* target = nullptr;
        // The target is found by objectName among all top-level widgets. If several share the
        // name, the last one wins.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == window)
                target = w;
        QVERIFY(target);
        // The Demonstrate click runs inside WithModal. The second lambda records which widget is
        // modal at that moment and then ends the dialog with done(0), so the test can go on.
        const bool ran = WithModal(
            target, [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
            [&] {
                opened = QApplication::activeModalWidget();
                qobject_cast<QDialog*>(target)->done(0);
            });
        QVERIFY(ran);
        QCOMPARE(opened, target);
        QVERIFY(!target->isVisible());
        // Puts Bernoulli back so the next data row and later slots begin from the start state.
        Windows.Menu->BernoulliChoice->setChecked(true);
    }

    // A seed given at start-up stands exactly where the clock's value would: the stream of a
    // run started in a known second is the stream of that second given as the seed.
    void startUpSeedReplacesTheClock()
    {
        Program fromTheClock;
        RandomStream& clock = fromTheClock.Context().random;
        const uint32_t clockSeed = clock.Seed();
        // The default Program seeds from the clock. A one-second tolerance allows for a second
        // boundary falling between the stream's creation and this std::time call.
        QVERIFY(qAbs(qint64(clockSeed) - qint64(uint32_t(std::time(nullptr)))) <= 1);
        uint32_t fromClock[5];
        for (uint32_t& w : fromClock)
            w = clock.Word();
        // The same value given as a seed must produce a fresh stream: zero words drawn, and the
        // same five words in the same order.
        Program given(Language::Hungarian, clockSeed);
        RandomStream& seeded = given.Context().random;
        QCOMPARE(seeded.Seed(), clockSeed);
        QCOMPARE(seeded.WordsDrawn(), uint64_t(0));
        for (uint32_t w : fromClock)
            QCOMPARE(seeded.Word(), w);
        // 4294967295 is the largest 32-bit value. It must be accepted as is, not wrapped or
        // refused, and give mt19937's first word for it.
        Program largest(Language::Hungarian, 4294967295u);
        QCOMPARE(largest.Context().random.Word(), WordOf(4294967295u, 0));
    }

    // "Véletlen mag…": a good seed restarts the stream from it; a bad one gets its message and
    // leaves the seed and the stream where they were, as "Mégse" and Escape do.
    void seedDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("close"); // how the dialog is left: "ok", "cancel", "escape"
        QTest::addColumn<bool>("changes");
        QTest::addColumn<uint>("seed"); // the new seed when it changes
        // The seed column is read only when changes is true; refused and cancelled rows leave it
        // at 0.
        const struct {
            const char* name;
            const char* typed;
            const char* close;
            bool changes;
            uint seed;
        } rows[] = {
            { "12345", "12345", "ok", true, 12345u },
            { "zero", "0", "ok", true, 0u },
            { "largest", "4294967295", "ok", true, 4294967295u },
            { "the same seed again restarts", "777", "ok", true, 777u },
            { "letters", "abc", "ok", false, 0u },
            { "negative", "-1", "ok", false, 0u },
            { "decimal comma", "1,5", "ok", false, 0u },
            { "beyond 32 bits", "4294967296", "ok", false, 0u },
            { "far beyond", "123456789012345678901", "ok", false, 0u },
            { "empty", "", "ok", false, 0u },
            { "cancel", "12345", "cancel", false, 0u },
            { "escape", "12345", "escape", false, 0u },
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromUtf8(r.typed) << r.close << r.changes << r.seed;
    }
    void seedDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, close);
        QFETCH(bool, changes);
        QFETCH(uint, seed);
        ModalScript script;
        // Seeding with 777 and drawing 700 words lets a restart be told from "left alone". A
        // restart sets WordsDrawn to 0, while a refusal keeps it at 700.
        Random().SetSeed(777);
        for (int i = 0; i < 700; ++i) // a stream well under way
            Random().Word();
        QString shown, field;
        QWidget* centredOver = nullptr;
        // The label and the field are read before anything is typed, so they show the seed in
        // force when the dialog opened. Centring is accepted within one pixel of the menu's frame
        // centre.
        script.OnModal([&](QWidget* w) {
            auto* dialog = qobject_cast<SeedDialog*>(w);
            QVERIFY(dialog);
            shown = dialog->CurrentSeedLabel->text();
            field = dialog->SeedField->text();
            const QPoint offset
                = dialog->frameGeometry().center() - Windows.Menu->frameGeometry().center();
            if (qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1)
                centredOver = Windows.Menu;
            if (close == "escape") {
                TypeInto(dialog->SeedField, typed);
                QTest::keyClick(dialog->SeedField, Qt::Key_Escape);
            } else if (close == "cancel") {
                FillAndPress(dialog, { { "SeedField", typed } }, "CancelButton");
            } else {
                FillAndPress(dialog, { { "SeedField", typed } }, "OkButton");
            }
        });
        // After a refused OK the message box is shown and the dialog stays open. A second handler
        // presses "Mégse"; without it PendingActions would never reach 0.
        if (!changes && close == "ok") // refused: the dialog stays open until "Mégse"
            script.OnModal([](QWidget* w) { ClickNamed(w, "CancelButton"); });
        Windows.Menu->show();
        Windows.Menu->ChangeSeed();
        QCOMPARE(script.PendingActions(), 0);
        QVERIFY(script.Unexpected().isEmpty());
        QCOMPARE(shown, QStringLiteral("Jelenlegi mag: 777"));
        QCOMPARE(field, QStringLiteral("777"));
        QCOMPARE(centredOver, Windows.Menu);
        if (!changes && close == "ok")
            QCOMPARE(script.Messages(), QStringList { QString::fromUtf8(SeedMessage) });
        else
            QVERIFY(script.Messages().isEmpty());
        // The "same seed again" row shows that re-entering 777 still restarts the stream:
        // WordsDrawn goes from 700 back to 0.
        if (changes) {
            QCOMPARE(Random().Seed(), seed);
            QCOMPARE(Random().WordsDrawn(), uint64_t(0));
            QCOMPARE(Random().Word(), WordOf(seed, 0));
        } else {
            QCOMPARE(Random().Seed(), 777u);
            QCOMPARE(Random().WordsDrawn(), uint64_t(700));
            // The next word after a refusal is the 701st word of seed 777, proving the stream was
            // neither reseeded nor advanced.
            QCOMPARE(Random().Word(), WordOf(777, 700));
        }
    }

    // The seed is reached by a right click anywhere on the menu, a radio button included.
    void rightClickOffersTheSeed()
    {
        Windows.Menu->show();
        ModalScript script;
        QString shown;
        script.OnModal([&](QWidget* w) {
            shown = Child<QLabel>(w, "CurrentSeedLabel")->text();
            FillAndPress(w, { { "SeedField", "2024" } }, "OkButton");
        });
        QStringList entries;
        QTimer poll;
        // The context menu runs its own event loop inside sendEvent. This 10 ms timer fires within
        // that loop and finds the popup through activePopupWidget.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            for (QAction* a : menu->actions())
                entries << a->text();
            // Chosen as with the mouse: the menu closes, then the dialog opens.
            QTest::mouseClick(
                menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().value(0)).center());
        });
        poll.start(10);
        // Seed 31 is what the dialog's label must report when it opens.
        Random().SetSeed(31);
        QWidget* target = Windows.Menu->GaltonChoice;
        const QPoint at(10, 10);
        // The event goes to a radio button, not the menu window, so the test covers right clicks
        // on child controls too. The position is local to the button; the global point is mapped
        // from it.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &click);
        // QTRY waits because the dialog opens only after the popup has closed, from later events.
        QTRY_COMPARE_WITH_TIMEOUT(script.PendingActions(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Random().Seed(), 2024u, 5000);
        QCOMPARE(entries, QStringList({ "Véletlen mag…", "Nyelv / Language…" }));
        QCOMPARE(shown, QStringLiteral("Jelenlegi mag: 31"));
        QVERIFY(script.Unexpected().isEmpty());
    }

    void sampleWindowOpensModally()
    {
        // The sample window must be the modal widget opened by the Sample button. It is closed
        // from inside so the click returns.
        bool ran = WithModal(
            Windows.Sample, [] { QTest::mouseClick(Windows.Menu->SampleButton, Qt::LeftButton); },
            [] {
                QCOMPARE(Windows.Sample->windowTitle(), QStringLiteral("Mintagenerálás"));
                Windows.Sample->close();
            });
        QVERIFY(ran);
    }
};

// QTEST_MAIN supplies main: it creates the application object and runs the private slots in
// declaration order.
QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
