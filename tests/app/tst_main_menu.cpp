// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu as a person meets it: the start-up state, the dispatch of "Demonstrálás",
// the sample window, and the end of the program.
#include "app/main_menu.h"
#include "app/windows.h"
#include "frame/platform.h"
#include "support/gui_test.h"
#include "support/modal_script.h"

#include <QDialog>
#include <QRadioButton>
#include <QScreen>

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgramWindows(); }

    void layoutAndStartState()
    {
        QCOMPARE(Windows.Menu->windowTitle(), QStringLiteral("Mirtova"));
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
        Windows.Menu->BernoulliChoice->setChecked(true);
    }

    void centredOnScreen()
    {
        Windows.Menu->show();
        platform::CentreOnScreen(Windows.Menu);
        const QRect screen = Windows.Menu->screen()->geometry();
        const QRect frame = Windows.Menu->frameGeometry();
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    }

    void demonstrateOpensCheckedLaw_data()
    {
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
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QWidget* opened = nullptr;
        QWidget* target = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == window)
                target = w;
        QVERIFY(target);
        const bool ran = WithModal(
            target, [] { QTest::mouseClick(Windows.Menu->DemonstrateButton, Qt::LeftButton); },
            [&] {
                opened = QApplication::activeModalWidget();
                qobject_cast<QDialog*>(target)->done(0);
            });
        QVERIFY(ran);
        QCOMPARE(opened, target);
        QVERIFY(!target->isVisible());
        Windows.Menu->BernoulliChoice->setChecked(true);
    }

    void sampleWindowOpensModally()
    {
        bool ran = WithModal(
            Windows.Sample, [] { QTest::mouseClick(Windows.Menu->SampleButton, Qt::LeftButton); },
            [] {
                QCOMPARE(Windows.Sample->windowTitle(), QStringLiteral("Mintagenerálás"));
                Windows.Sample->close();
            });
        QVERIFY(ran);
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
