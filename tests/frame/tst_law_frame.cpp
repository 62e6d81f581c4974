// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the nine law windows: what each opening looks like, the k field, the way back
// to the menu, the setup skeleton, and the settings dialogs that cannot be left unchecked.
#include "frame/law_window.h"
#include "frame/platform.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_windows.h"

#include <QLabel>
#include <QRadioButton>

namespace {
using picture::AllWhite;
// Returns the first top-level widget whose object name matches, cast to LawWindow. It returns null
// if no widget has that name, and also if the widget found is not a LawWindow, because
// qobject_cast yields null then. Callers that go on without checking depend on the name being
// right.
LawWindow* LawNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return qobject_cast<LawWindow*>(w);
    return nullptr;
}

// Opens `window` from the menu with its radio button, as a user does, and runs `steps` inside.
bool OpenFromMenu(LawWindow* window, const char* radio, std::function<void()> steps)
{
    // The menu is shown before anything else because the opening goes through a mouse click on its
    // DemonstrateButton, as a user's would.
    Windows.Menu->show();
    // If the menu has no radio button of that name, the check is skipped. The click then opens
    // whatever the menu's current choice is, not necessarily `window`.
    if (auto* r = Child<QRadioButton>(Windows.Menu, radio))
        r->setChecked(true);
    // The boolean comes back unchanged, and every caller checks it with QVERIFY after its steps. A
    // false result fails the test even when the steps themselves never ran.
    return WithModal(
        window, [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
        std::move(steps));
}

// A law window with hooks that record what the frame calls, and when.
SettingsDialog* ProbeDialog = nullptr;
class ProbeWindow : public LawWindow {
public:
    // Builds a three-button bottom row at x 8, 128 and 248. NextButton carries OpenDisables |
    // SetupEnables, so setupSkeleton expects it disabled right after an opening and enabled once
    // setup has reset the window.
    ProbeWindow()
        : LawWindow(::Context())
    {
        using R = FrameRow;
        LawFrameConfig f;
        f.name = "Probe";
        f.title = "Próba";
        f.titleDesignWidth = 300;
        f.bottomRow.push_back(R::MakeButton(SetupButton, "SetupButton", "Beállítás", 8, SetupRole));
        f.bottomRow.push_back(
            R::MakeButton(NextButton, "NextButton", "Tovább", 128, OpenDisables | SetupEnables));
        f.bottomRow.push_back(
            R::MakeButton(BackButton, "BackButton", "Másik törvény", 248, BackRole));
        BuildFrame(f);
        // Dereferences the global ProbeDialog, so it must point at a live dialog before any
        // ProbeWindow is constructed; setupSkeleton sets it from a local dialog first.
        UseSettingsDialog(*ProbeDialog);
    }
    QPushButton* SetupButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* BackButton = nullptr;
    // Records the order of hooks, plus the dialog's object name, which the modal script appends;
    // setupSkeleton expects exactly "reset", the dialog's name, "read".
    QStringList log;
    // Counts AfterOpeningReset calls. The test expects 1 after the first exec, still 1 after the
    // dialog closes and the window is activated again, and 2 after the second exec.
    int openings = 0;

protected:
    void ResetForSetup() override { log << "reset"; }
    void ReadSettingsAndDraw() override
    {
        // Logs a different entry if the dialog is still visible, so the expected plain "read"
        // proves that the dialog is hidden before the settings are read.
        log << (ProbeDialog->isVisible() ? "read while dialog open" : "read");
        // A 3-pixel black horizontal stroke at y 100 from x 100 to 300. setupSkeleton samples
        // (200, 100) as black and (200, 103) as white, a row the stroke does not reach.
        Surface().SetPenColor(Qt::black);
        Surface().SetPenWidth(3);
        Surface().Line(100, 100, 300, 100);
    }
    void AfterOpeningReset() override { ++openings; }
};
} // namespace

class TestLawFrame : public QObject {
    Q_OBJECT
private slots:
    // The slots below find windows through Windows and by object name among top-level widgets, so
    // the program's windows are set up once before the first test.
    void initTestCase() { EnsureProgramWindows(); }

    // titleWidth is the expected width of the title panel. disabled lists the captions of the
    // buttons expected to be disabled right after an opening; Buffon's list is empty, so every one
    // of its buttons must be enabled.
    void openingTwice_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("titleWidth");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("BernoulliWindow")
            << "BernoulliWindow"
            << "BernoulliChoice" << 519
            << QStringList { "Nagyítás", "Következő int.", "k trajektória", "Val. szint" };
        QTest::newRow("WeakLawWindow")
            << "WeakLawWindow"
            << "WeakLawChoice" << 615
            << QStringList { "Nagyítás", "Következő int.", "k trajektória", "Várható érték" };
        QTest::newRow("FrequencyWindow")
            << "FrequencyWindow"
            << "FrequencyChoice" << 364 << QStringList { "k darab sorozat", "Eloszlás" };
        QTest::newRow("GaltonWindow")
            << "GaltonWindow"
            << "GaltonChoice" << 604 << QStringList { "k darab sorozat", "Eloszlás" };
        QTest::newRow("MoivreLaplaceWindow")
            << "MoivreLaplaceWindow"
            << "MoivreLaplaceChoice" << 489 << QStringList { "k darab sorozat", "Eloszlás" };
        QTest::newRow("DecayWindow") << "DecayWindow"
                                     << "DecayChoice" << 836 << QStringList { "Elméleti görbe" };
        QTest::newRow("MonteCarloWindow")
            << "MonteCarloWindow"
            << "MonteCarloChoice" << 691 << QStringList { "k darab kísérlet" };
        QTest::newRow("BuffonWindow") << "BuffonWindow"
                                      << "BuffonChoice" << 470 << QStringList {};
        QTest::newRow("StatisticsWindow")
            << "StatisticsWindow"
            << "StatisticsChoice" << 633 << QStringList { "k új mintaelem" };
    }
    // Each window is opened twice, and the first pass leaves it changed: a red line, every button
    // enabled, size 1000 x 700. The second pass therefore checks that an opening restores
    // geometry, picture and button states rather than just finding them fresh.
    void openingTwice()
    {
        QFETCH(QString, window);
        QFETCH(QString, radio);
        QFETCH(int, titleWidth);
        QFETCH(QStringList, disabled);
        LawWindow* law = LawNamed(window);
        QVERIFY(law);
        for (int opening = 0; opening < 2; ++opening) {
            bool ran = OpenFromMenu(law, qPrintable(radio), [&] {
                // Every law window opens full screen at the origin, at the 1366 x 768 screen these
                // tests assume.
                QCOMPARE(law->geometry(), QRect(0, 0, 1366, 768));
                QCOMPARE(law->windowTitle(), law->TitlePanel()->text());
                QVERIFY(law->windowFlags() & Qt::FramelessWindowHint);
                // Only the Bernoulli window keeps the stays-on-top flag; every other window must
                // have it cleared.
                QCOMPARE(bool(law->windowFlags() & Qt::WindowStaysOnTopHint),
                    window == QLatin1String("BernoulliWindow"));
                // Between title and row: white, but for the five ruled lines Buffon's opening
                // draws.
                const QImage middle = law->grab().toImage().copy(0, 100, 1366, 600);
                // Buffon's five lines are each 2 pixels thick and 1301 pixels long: 5 * 2 * 1301 =
                // 13010 black pixels. For every other window the count is 0.
                const int lines = window == QLatin1String("BuffonWindow") ? 5 * 2 * 1301 : 0;
                QCOMPARE(picture::CountColour(middle, picture::Black), lines);
                // Every pixel that is not one of those line pixels is white, e.g. 1366 * 600 -
                // 13010 = 806590 for Buffon. Any red left over from the first pass would break
                // this count.
                QCOMPARE(picture::CountColour(middle, picture::White), 1366 * 600 - lines);
                // The title is centred by integer division, e.g. Bernoulli: (1366 - 519) / 2 =
                // 423, with its top at 16 and a height of 41.
                QCOMPARE(law->TitlePanel()->geometry(),
                    QRect((1366 - titleWidth) / 2, 16, titleWidth, 41));
                QCOMPARE(law->TitlePanel()->font().pixelSize(), 21);
                QVERIFY(law->TitlePanel()->font().bold());
                // Every push button of the window sits on the bottom row at y 738, 115 x 25,
                // ending at 763 inside the 768-pixel screen. It is enabled exactly when its
                // caption is not in `disabled`.
                for (auto* b : law->findChildren<QPushButton*>()) {
                    QCOMPARE(b->y(), 738);
                    QCOMPARE(b->size(), QSize(115, 25));
                    QCOMPARE(b->isEnabled(), !disabled.contains(b->text()));
                }
                // Not every window has a k field, so it is only checked where KField() is
                // non-null.
                if (law->KField()) {
                    QCOMPARE(law->KField()->y(), 738);
                    QCOMPARE(law->KField()->size(), QSize(65, 25));
                }
                // Leave the window changed, as a session would.
                law->Surface().SetPenColor(Qt::red);
                law->Surface().Line(10, 300, 1300, 300);
                for (auto* b : law->findChildren<QPushButton*>())
                    b->setEnabled(true);
                law->resize(1000, 700);
                // Leaves through the caption "Másik törvény"; Click must find and press it, after
                // which the window must be hidden and the menu shown again.
                QVERIFY(Click(ButtonCaptioned(law, "Másik törvény")));
            });
            QVERIFY(ran);
            QVERIFY(!law->isVisible());
            QVERIFY(Windows.Menu->isVisible());
        }
    }

    // Checks the labels and panels in the top-left corner, and that each window can be left by
    // close, by the back function, but not by Escape.
    void topLeftControls()
    {
        bool ran = OpenFromMenu(Windows.MonteCarlo, "MonteCarloChoice", [] {
            // The three Monte Carlo labels stack downward from y 5 with a 5-pixel gap after each
            // label's height.
            QCOMPARE(Windows.MonteCarlo->PointCountLabel->y(), 5);
            QCOMPARE(Windows.MonteCarlo->EstimateLabel->y(),
                5 + Windows.MonteCarlo->PointCountLabel->height() + 5);
            QCOMPARE(Windows.MonteCarlo->ErrorLabel->y(),
                Windows.MonteCarlo->EstimateLabel->y() + Windows.MonteCarlo->EstimateLabel->height()
                    + 5);
            // Empty labels hold a single space, not an empty string, so this compares with " ".
            QCOMPARE(Windows.MonteCarlo->PointCountLabel->text(), QStringLiteral(" "));
            QCOMPARE(Windows.MonteCarlo->FunctionPanel->text(), QStringLiteral(" "));
            Windows.MonteCarlo->close();
        });
        QVERIFY(ran);
        ran = OpenFromMenu(Windows.Buffon, "BuffonChoice", [] {
            const QLabel* panels[]
                = { Windows.Buffon->DropCountPanel, Windows.Buffon->CrossingCountPanel,
                      Windows.Buffon->RatioPanel, Windows.Buffon->DeviationPanel };
            for (int i = 0; i < 4; ++i) {
                // Buffon's four panels are 25 high at y 5, 30, 55 and 80, so each touches the next
                // without a gap.
                QCOMPARE(panels[i]->geometry(), QRect(8, 5 + 25 * i, 260, 25));
                QCOMPARE(panels[i]->text(), QStringLiteral(" "));
            }
            Windows.Buffon->close(); // the desktop's close is the way back too
        });
        QVERIFY(ran);
        QVERIFY(!Windows.Buffon->isVisible());
        ran = OpenFromMenu(Windows.WeakLaw, "WeakLawChoice", [] {
            QCOMPARE(Windows.WeakLaw->DistributionPanel->geometry(), QRect(16, 16, 384, 41));
            // The weak-law window opens with k set to "10".
            QCOMPARE(Windows.WeakLaw->KField->text(), QStringLiteral("10"));
            // Escape leaves the window open, so LeaveForMenu is called explicitly to get back to
            // the menu.
            QTest::keyClick(Windows.WeakLaw, Qt::Key_Escape); // does not leave the window
            QVERIFY(Windows.WeakLaw->isVisible());
            Windows.WeakLaw->LeaveForMenu();
        });
        QVERIFY(ran);
        ran = OpenFromMenu(Windows.Statistics, "StatisticsChoice", [] {
            QCOMPARE(Windows.Statistics->DistributionPanel->geometry(), QRect(8, 16, 344, 41));
            Windows.Statistics->LeaveForMenu();
        });
        QVERIFY(ran);
    }

    void kField_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        // 0 marks a refused text; any other value is the k that CheckK must read back.
        QTest::addColumn<int>("k"); // 0: refused
        const QString two = "BernoulliWindow", four = "FrequencyWindow";
        // Bernoulli needs k above 1, so "1" is refused there while the frequency window accepts
        // it. A leading blank is accepted, a trailing one refused, and "2,5" is refused in both
        // windows.
        QTest::newRow("Bernoulli 1") << two << "1" << 0;
        QTest::newRow("Bernoulli 0") << two << "0" << 0;
        QTest::newRow("Bernoulli -3") << two << "-3" << 0;
        QTest::newRow("Bernoulli abc") << two << "abc" << 0;
        QTest::newRow("Bernoulli 2,5") << two << "2,5" << 0;
        QTest::newRow("Bernoulli empty") << two << "" << 0;
        QTest::newRow("Bernoulli 2") << two << "2" << 2;
        QTest::newRow("Bernoulli blank before") << two << " 2" << 2;
        QTest::newRow("Bernoulli blank after") << two << "2 " << 0;
        QTest::newRow("frequency 1") << four << "1" << 1;
        QTest::newRow("frequency 0") << four << "0" << 0;
        QTest::newRow("frequency -3") << four << "-3" << 0;
        QTest::newRow("frequency abc") << four << "abc" << 0;
        QTest::newRow("frequency 2,5") << four << "2,5" << 0;
        QTest::newRow("frequency empty") << four << "" << 0;
        QTest::newRow("frequency blank before") << four << " 7" << 7;
        QTest::newRow("frequency blank after") << four << "7 " << 0;
        // The largest 32-bit int is accepted, so the check reads the whole range without overflow.
        QTest::newRow("frequency large") << four << "2147483647" << 2147483647;
    }
    // Calls CheckK directly on the window without opening it, so only the reading and the message
    // are checked.
    void kField()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(int, k);
        LawWindow* law = LawNamed(window);
        ModalScript script;
        const QString before = law->KField()->text();
        law->KField()->setText(text);
        // Preset to -99 so an accepted k must actually be written by CheckK to match.
        int32_t read = -99;
        const bool ok = law->CheckK(read);
        QCOMPARE(ok, k != 0);
        if (ok) {
            QCOMPARE(read, k);
            QVERIFY(script.Messages().isEmpty());
        } else {
            // A refusal shows exactly one message. Bernoulli's text differs from the other
            // windows' because its lower limit differs.
            QCOMPARE(script.Messages(),
                QStringList { window == "BernoulliWindow" ? "A k értéke 1-nél nagyobb egész!"
                                                          : "A k értéke pozitív egész!" });
        }
        // Restores the k field so later rows and tests see the text the window had before.
        law->KField()->setText(before);
    }

    // The repeat button starts with the k check: a refused k shows the message, nothing else.
    void repeatButtonChecksK()
    {
        ModalScript script;
        bool ran = OpenFromMenu(Windows.Frequency, "FrequencyChoice", [&] {
            // Enabled by hand so the click reaches the button's handler whatever state the opening
            // left it in.
            Windows.Frequency->RepeatButton->setEnabled(true);
            TypeInto(Windows.Frequency->KField, "0");
            QVERIFY(Click(Windows.Frequency->RepeatButton));
            Windows.Frequency->KField->setText("1");
            QVERIFY(Click(Windows.Frequency->RepeatButton));
            QVERIFY(Click(Windows.Frequency->BackButton));
        });
        QVERIFY(ran);
        // Only the k of 0 produced a message; the second click with "1" was accepted silently.
        QCOMPARE(script.Messages(), QStringList { "A k értéke pozitív egész!" });
    }

    void kFieldKeepsTextUnselectedOnTab()
    {
        bool ran = OpenFromMenu(Windows.Frequency, "FrequencyChoice", [] {
            Windows.Frequency->ExitButton->setFocus(Qt::TabFocusReason);
            // Tab from ExitButton moves into the k field, which opens holding "1".
            QTest::keyClick(Windows.Frequency->ExitButton, Qt::Key_Tab); // on to the k field
            QTRY_VERIFY(Windows.Frequency->KField->hasFocus());
            QVERIFY(!Windows.Frequency->KField->hasSelectedText());
            QTest::keyClick(Windows.Frequency->KField, Qt::Key_5);
            // Because Tab left the text unselected, typing 5 appends to "1" and gives "15" instead
            // of replacing it with "5".
            QCOMPARE(Windows.Frequency->KField->text(), QStringLiteral("15"));
            QVERIFY(Click(Windows.Frequency->BackButton));
        });
        QVERIFY(ran);
    }

    // What is drawn after a paint is shown too: every drawing that follows a paint asks for
    // another one, so the last strokes of a run reach the screen when the handler returns.
    void everyDrawingIsShown()
    {
        // Counts Paint events reaching the window. It returns false so every paint still goes
        // through.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } counter;
        bool ran = OpenFromMenu(Windows.Frequency, "FrequencyChoice", [&] {
            Windows.Frequency->installEventFilter(&counter);
            // Three rounds on rows 100, 101 and 102, so each round draws new pixels after the
            // previous round's paint.
            for (int round = 0; round < 3; ++round) {
                // Lets any pending paint happen first, so the drawing that follows comes after a
                // paint.
                QTest::qWait(20);
                const int before = counter.paints;
                Windows.Frequency->Surface().SetPenColor(Qt::red);
                Windows.Frequency->Surface().Line(100, 100 + round, 200, 100 + round);
                // At least one more paint must follow each drawing, within QTRY's timeout.
                QTRY_VERIFY(counter.paints > before);
            }
            // Removed while the window is still open, so the window keeps no pointer to the local
            // counter after this slot ends.
            Windows.Frequency->removeEventFilter(&counter);
            QVERIFY(Click(Windows.Frequency->BackButton));
        });
        QVERIFY(ran);
    }

    // The first opening leaves the k field as the distribution view does: hidden, label emptied,
    // text 25, count filled. The second opening must show the field again with "k =", text "1" and
    // an empty count panel.
    void backRestoresKField()
    {
        bool ran = OpenFromMenu(Windows.Frequency, "FrequencyChoice", [] {
            // As the distribution view leaves it.
            Windows.Frequency->KField->setVisible(false);
            Windows.Frequency->KLabel->setText("");
            Windows.Frequency->KField->setText("25");
            Windows.Frequency->CountPanel->setText("Kísérletsorozatok száma: 3");
            QVERIFY(Click(Windows.Frequency->BackButton));
        });
        QVERIFY(ran);
        ran = OpenFromMenu(Windows.Frequency, "FrequencyChoice", [] {
            QVERIFY(Windows.Frequency->KField->isVisible());
            QVERIFY(Windows.Frequency->KLabel->isVisible());
            QCOMPARE(Windows.Frequency->KField->text(), QStringLiteral("1"));
            QCOMPARE(Windows.Frequency->KLabel->text(), QStringLiteral("k ="));
            QCOMPARE(Windows.Frequency->CountPanel->text(), QString());
            QVERIFY(Click(Windows.Frequency->BackButton));
        });
        QVERIFY(ran);
    }

    // The skeleton's order, the picture cleared before the dialog, and one opening per showing.
    // A settings dialog opens with the focus in its first control, and Tab goes through its
    // controls in order, "Ábrázolás" last.
    void dialogFocusAndTabOrder_data()
    {
        // `first` is the object name of the control that must hold the focus when the dialog
        // opens.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("first");
        QTest::newRow("BernoulliSettingsDialog") << "BernoulliSettingsDialog"
                                                 << "ProbabilityField";
        QTest::newRow("SeriesSettingsDialog") << "SeriesSettingsDialog"
                                              << "ProbabilityField";
        QTest::newRow("DecaySettingsDialog") << "DecaySettingsDialog"
                                             << "ProbabilityField";
        QTest::newRow("MonteCarloSettingsDialog") << "MonteCarloSettingsDialog"
                                                  << "ExpChoice";
        QTest::newRow("WeakLawSettingsDialog") << "WeakLawSettingsDialog"
                                               << "EpsilonField";
        QTest::newRow("StatisticsSettingsDialog") << "StatisticsSettingsDialog"
                                                  << "BinomialChoice";
    }
    void dialogFocusAndTabOrder()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, first);
        QWidget* d = nullptr;
        // If several top-level widgets share the name, the last one found is used.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == dialog)
                d = w;
        QVERIFY(d);
        d->show();
        // A null focusWidget would mean no control has the focus; it is checked first so that the
        // walk below never dereferences null.
        QVERIFY(d->focusWidget());
        QCOMPARE(d->focusWidget()->objectName(), first);
        // Walk the tab chain once round from the first control.
        QStringList order;
        QWidget* w = d->focusWidget();
        // The focus chain is circular, so the walk stops on returning to the start. Widgets that
        // are hidden, not tab-focusable or outside this dialog are skipped, since the chain also
        // runs through other windows.
        do {
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && d->isAncestorOf(w))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != d->focusWidget());
        // This holds only if the starting control is itself visible and tab-focusable.
        QCOMPARE(order.first(), first);
        QCOMPARE(order.last(), QStringLiteral("PlotButton"));
        // Hidden again so later tests find the dialog as they expect it.
        d->hide();
    }

    void setupSkeleton()
    {
        // Local, and outlives probe because it is declared first; the global pointer to it is
        // cleared again at the end.
        StatisticsSettingsDialog dialog(Context()); // any settings dialog will do
        ProbeDialog = &dialog;
        ProbeWindow probe;
        ModalScript script;
        bool clearedBeforeDialog = false, enabledBeforeDialog = false;
        // Runs while the dialog is shown. It records where the dialog came in the log, and whether
        // the picture was already white and NextButton already enabled at that moment.
        script.OnModal([&](QWidget* shown) {
            probe.log << shown->objectName();
            // Flushed so that Image() includes every drawing done before the dialog appeared.
            probe.Surface().Flush();
            clearedBeforeDialog = AllWhite(probe.Surface().Image());
            enabledBeforeDialog = probe.NextButton->isEnabled();
            // Escape must leave the dialog open; only Return, through the default button, closes
            // it.
            QTest::keyClick(shown, Qt::Key_Escape); // refused
            QVERIFY(shown->isVisible());
            QTest::keyClick(shown, Qt::Key_Return); // "Ábrázolás" is the default button
        });
        bool ran = WithModal(
            &probe, [&] { probe.exec(); },
            [&] {
                QCOMPARE(probe.openings, 1);
                // OpenDisables took effect on opening.
                QVERIFY(!probe.NextButton->isEnabled());
                // Something is drawn before setup so that a white picture under the dialog really
                // shows clearing.
                probe.Surface().Line(0, 0, 500, 500);
                QVERIFY(Click(probe.SetupButton));
                QCOMPARE(probe.log, (QStringList { "reset", "StatisticsSettingsDialog", "read" }));
                QVERIFY(clearedBeforeDialog);
                // SetupEnables took effect before the dialog was shown, not after it.
                QVERIFY(enabledBeforeDialog);
                // Reactivation after the dialog must not run AfterOpeningReset again.
                probe.activateWindow();
                QCOMPARE(probe.openings, 1); // the dialog's closing is not a new opening
                QVERIFY(probe.NextButton->isEnabled());
                // What was drawn survives a repaint by the desktop.
                const QImage shown = probe.grab().toImage();
                // Alpha is forced to 0xff so only the colour is compared, whatever alpha the grab
                // carries.
                QCOMPARE(shown.pixel(200, 100) | 0xff000000u, qRgb(0, 0, 0));
                QCOMPARE(shown.pixel(200, 103) | 0xff000000u, qRgb(255, 255, 255));
                QVERIFY(Click(probe.BackButton));
            });
        QVERIFY(ran);
        // Every scripted modal action was used, and no other modal dialog appeared.
        QCOMPARE(script.PendingActions(), 0);
        QVERIFY(script.Unexpected().isEmpty());
        ran = WithModal(
            &probe, [&] { probe.exec(); },
            [&] {
                QCOMPARE(probe.openings, 2);
                // The band from y 100 covers both the stroke at y 100 and the diagonal, so a white
                // band shows that the second opening cleared the picture.
                QVERIFY(AllWhite(probe.grab().toImage().copy(0, 100, 1366, 600)));
                probe.LeaveForMenu();
            });
        QVERIFY(ran);
        // Cleared before the local dialog is destroyed, so the global does not dangle.
        ProbeDialog = nullptr;
    }

    // "Beállítás" of a real window: its own dialog, and the window left open afterwards.
    void setupShowsItsDialog_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("dialog");
        // The frequency and Galton windows share SeriesSettingsDialog.
        QTest::newRow("FrequencyWindow") << "FrequencyWindow"
                                         << "FrequencyChoice"
                                         << "SeriesSettingsDialog";
        QTest::newRow("GaltonWindow") << "GaltonWindow"
                                      << "GaltonChoice"
                                      << "SeriesSettingsDialog";
        QTest::newRow("DecayWindow") << "DecayWindow"
                                     << "DecayChoice"
                                     << "DecaySettingsDialog";
        QTest::newRow("MonteCarloWindow") << "MonteCarloWindow"
                                          << "MonteCarloChoice"
                                          << "MonteCarloSettingsDialog";
        QTest::newRow("StatisticsWindow") << "StatisticsWindow"
                                          << "StatisticsChoice"
                                          << "StatisticsSettingsDialog";
    }
    void setupShowsItsDialog()
    {
        QFETCH(QString, window);
        QFETCH(QString, radio);
        QFETCH(QString, dialog);
        LawWindow* law = LawNamed(window);
        ModalScript script;
        QString seen;
        // Fills the dialog with its defaults and presses PlotButton, remembering which dialog
        // appeared.
        script.OnModal([&](QWidget* d) {
            seen = d->objectName();
            FillAndPress(d, {}, "PlotButton");
        });
        bool ran = OpenFromMenu(law, qPrintable(radio), [&] {
            QVERIFY(Click(ButtonCaptioned(law, "Beállítás")));
            // After setup the law window must still be open.
            QVERIFY(law->isVisible());
            QVERIFY(Click(ButtonCaptioned(law, "Másik törvény")));
        });
        QVERIFY(ran);
        QCOMPARE(seen, dialog);
        QCOMPARE(script.PendingActions(), 0);
    }

    // The decay and Monte Carlo dialogs stand centred over the main menu, the others in the
    // middle of the screen; the menu is moved off the middle so the two differ.
    void settingsDialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        // overMenu true means the dialog centres on the menu's frame, false means on the screen's
        // centre.
        QTest::addColumn<bool>("overMenu");
        QTest::newRow("BernoulliSettingsDialog") << "BernoulliSettingsDialog" << QSize(233, 159)
                                                 << "Bernoulli-féle nagy számok törvénye" << false;
        QTest::newRow("SeriesSettingsDialog")
            << "SeriesSettingsDialog" << QSize(216, 126) << "Gyakoriság eloszlása" << false;
        QTest::newRow("DecaySettingsDialog")
            << "DecaySettingsDialog" << QSize(238, 128)
            << "Atommagok bomlásának exponenciális törvénye" << true;
        QTest::newRow("MonteCarloSettingsDialog") << "MonteCarloSettingsDialog" << QSize(264, 233)
                                                  << "Integrálás Monte Carlo módszerrel" << true;
        QTest::newRow("WeakLawSettingsDialog")
            << "WeakLawSettingsDialog" << QSize(487, 267) << "Nagy számok gyenge törvénye" << false;
        QTest::newRow("StatisticsSettingsDialog")
            << "StatisticsSettingsDialog" << QSize(266, 158)
            << "A matematikai statisztika alaptörvénye" << false;
    }
    void settingsDialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(bool, overMenu);
        QDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == dialog)
                d = qobject_cast<QDialog*>(w);
        QVERIFY(d);
        Windows.Menu->show();
        // At (100, 60) the menu's centre is off the screen's centre, so the two expectations
        // differ.
        Windows.Menu->move(100, 60);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->size(), size);
        QCOMPARE(d->windowTitle(), title);
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(d->palette().color(QPalette::Window), QColor(232, 232, 231));
        const QPoint centre = d->frameGeometry().center();
        const QPoint expected
            = overMenu ? Windows.Menu->frameGeometry().center() : QRect(0, 0, 1366, 768).center();
        // A tolerance of 1 pixel allows for halving odd sizes when centring.
        QVERIFY2((centre - expected).manhattanLength() <= 1,
            qPrintable(QString("centre %1, %2").arg(centre.x()).arg(centre.y())));
        auto* button = Child<QPushButton>(d, "PlotButton");
        QCOMPARE(button->text(), QStringLiteral("Ábrázolás"));
        QVERIFY(button->isDefault());
        // Neither Escape nor close() may hide the dialog, and close() reports the refusal by
        // returning false.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QVERIFY(!d->close());
        QVERIFY(d->isVisible());
        // Only PlotButton closes it.
        button->click();
        QVERIFY(!d->isVisible());
        Windows.Menu->hide();
    }

    // A dialog over a menu dragged half off the screen still stands whole on it, or "Ábrázolás"
    // could not be reached (the dialog has no title bar to drag it by).
    void dialogOverMenuStaysOnScreen_data()
    {
        QTest::addColumn<QPoint>("menuAt");
        // Both positions put part of the menu off the screen, one past the top-left corner, one
        // past the bottom-right.
        QTest::newRow("top left") << QPoint(-300, -250);
        QTest::newRow("bottom right") << QPoint(1250, 700);
    }
    void dialogOverMenuStaysOnScreen()
    {
        QFETCH(QPoint, menuAt);
        QDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "MonteCarloSettingsDialog")
                d = qobject_cast<QDialog*>(w);
        QVERIFY(d);
        Windows.Menu->show();
        Windows.Menu->move(menuAt);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // The whole frame, not just its centre, must lie within the 1366 x 768 screen.
        QVERIFY2(QRect(0, 0, 1366, 768).contains(d->frameGeometry()),
            qPrintable(QString("at %1, %2").arg(d->x()).arg(d->y())));
        // Closed through PlotButton, since Escape and close() are refused.
        Child<QPushButton>(d, "PlotButton")->click();
        QVERIFY(!d->isVisible());
        Windows.Menu->hide();
    }
};

QTEST_MAIN(TestLawFrame)
#include "tst_law_frame.moc"
