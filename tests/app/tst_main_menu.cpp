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
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Mirtova"));
        QCOMPARE(Form1->size(), QSize(385, 334));
        QVERIFY(Form1->RadioButton1->isChecked());
        QCOMPARE(Form1->RadioButton5->text(),
            QStringLiteral("Atommagok bomlásának exponenciális törvénye"));
        QCOMPARE(Form1->Button1->geometry(), QRect(16, 296, 115, 25));
        QCOMPARE(Form1->Button5->geometry(), QRect(136, 296, 115, 25));
        QCOMPARE(Form1->Button2->geometry(), QRect(256, 296, 115, 25));
        QCOMPARE(Form1->palette().color(QPalette::Window), QColor(232, 232, 231));
        QVERIFY(!Form1->windowIcon().isNull());
        // Every caption is shown whole, at its design place.
        for (auto* r : Form1->findChildren<QRadioButton*>()) {
            QCOMPARE(r->x(), 16);
            QVERIFY2(r->width() >= r->sizeHint().width(), qPrintable(r->text()));
        }
        // Exactly one radio button is checked at any time.
        Form1->RadioButton7->setChecked(true);
        int checked = 0;
        for (auto* r : Form1->findChildren<QRadioButton*>())
            checked += r->isChecked();
        QCOMPARE(checked, 1);
        Form1->RadioButton1->setChecked(true);
    }

    void centredOnScreen()
    {
        Form1->show();
        platform::CentreOnScreen(Form1);
        const QRect screen = Form1->screen()->geometry();
        const QRect frame = Form1->frameGeometry();
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    }

    void demonstrateOpensCheckedLaw_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("window");
        QTest::newRow("Bernoulli") << "RadioButton1"
                                   << "Form2";
        QTest::newRow("weak law") << "RadioButton8"
                                  << "Form13";
        QTest::newRow("frequency") << "RadioButton2"
                                   << "Form4";
        QTest::newRow("Galton") << "RadioButton3"
                                << "Form6";
        QTest::newRow("Moivre-Laplace") << "RadioButton4"
                                        << "Form7";
        QTest::newRow("decay") << "RadioButton5"
                               << "Form8";
        QTest::newRow("Monte Carlo") << "RadioButton6"
                                     << "Form10";
        QTest::newRow("Buffon") << "RadioButton7"
                                << "Form12";
        QTest::newRow("statistics") << "RadioButton9"
                                    << "Form16";
    }
    void demonstrateOpensCheckedLaw()
    {
        QFETCH(QString, radio);
        QFETCH(QString, window);
        Form1->show();
        auto* button = Form1->findChild<QRadioButton*>(radio);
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
            target, [] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); },
            [&] {
                opened = QApplication::activeModalWidget();
                qobject_cast<QDialog*>(target)->done(0);
            });
        QVERIFY(ran);
        QCOMPARE(opened, target);
        QVERIFY(!target->isVisible());
        Form1->RadioButton1->setChecked(true);
    }

    void sampleWindowOpensModally()
    {
        bool ran = WithModal(
            Form18, [] { QTest::mouseClick(Form1->Button5, Qt::LeftButton); },
            [] {
                QCOMPARE(Form18->windowTitle(), QStringLiteral("Mintagenerálás"));
                Form18->close();
            });
        QVERIFY(ran);
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
