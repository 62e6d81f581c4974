// SPDX-License-Identifier: GPL-3.0-or-later
// "Kilépés" ends the program from every law window, also in the middle of a long run.
#include "frame/law_window.h"
#include "frame/platform.h"
#include "support/gui_test.h"
#include "support/test_windows.h"

#include <QRadioButton>
#include <QTimer>

namespace {
QPushButton* ExitButton(QWidget* window)
{
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Kilépés"))
            return b;
    return nullptr;
}

// Runs the program's event loop; `inside` runs in the law window opened from the menu.
// Returns the loop's exit code; `menuReturned` tells whether "Demonstrálás" came back.
int RunProgram(QWidget* law, const char* radio, std::function<void()> inside, bool& menuReturned)
{
    menuReturned = false;
    Windows.Menu->show();
    Child<QRadioButton>(Windows.Menu, radio)->setChecked(true);
    QTimer::singleShot(0, [&] {
        WithModal(
            law, [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
            inside);
        menuReturned = true;
    });
    return QApplication::exec();
}
} // namespace

class TestLawFrameExit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgramWindows(); }
    void cleanup()
    {
        // The program would have ended here; put the windows back for the next case.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<LawWindow*>(w))
                w->hide();
    }

    void exitEndsProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("radio");
        const char* rows[][2] = { { "BernoulliWindow", "BernoulliChoice" },
            { "WeakLawWindow", "WeakLawChoice" }, { "FrequencyWindow", "FrequencyChoice" },
            { "GaltonWindow", "GaltonChoice" }, { "MoivreLaplaceWindow", "MoivreLaplaceChoice" },
            { "DecayWindow", "DecayChoice" }, { "MonteCarloWindow", "MonteCarloChoice" },
            { "BuffonWindow", "BuffonChoice" }, { "StatisticsWindow", "StatisticsChoice" } };
        for (auto& r : rows)
            QTest::newRow(r[0]) << r[0] << r[1];
    }
    void exitEndsProgram()
    {
        QFETCH(QString, window);
        QFETCH(QString, radio);
        QWidget* law = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == window)
                law = w;
        QVERIFY(law);
        bool menuReturned = false, clicked = false;
        const int code = RunProgram(
            law, qPrintable(radio), [&] { clicked = Click(ExitButton(law)); }, menuReturned);
        QVERIFY(clicked);
        QCOMPARE(code, 0);
        QVERIFY(menuReturned);
        QVERIFY(!Windows.Menu->isVisible()); // the menu does not come back
    }

    // A run that lets events in at its steps: "Kilépés" pressed meanwhile marks the end, the run
    // finishes all its steps, and then the program ends.
    void exitDuringLongRun()
    {
        bool menuReturned = false;
        int steps = 0, stepWhenMenuClosed = -1;
        const int code = RunProgram(
            Windows.Frequency, "FrequencyChoice",
            [&] {
                QTimer::singleShot(30, [] { Click(Windows.Frequency->ExitButton); });
                for (steps = 0; steps < 40; ++steps) {
                    platform::ProcessPendingEvents();
                    if (!Windows.Menu->isVisible() && stepWhenMenuClosed < 0)
                        stepWhenMenuClosed = steps;
                    QTest::qSleep(3);
                }
            },
            menuReturned);
        QCOMPARE(code, 0);
        QCOMPARE(steps, 40);
        QVERIFY(stepWhenMenuClosed >= 0 && stepWhenMenuClosed < 40);
        QVERIFY(menuReturned);
    }
};

QTEST_MAIN(TestLawFrameExit)
#include "tst_law_frame_exit.moc"
