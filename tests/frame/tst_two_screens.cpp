// SPDX-License-Identifier: GPL-3.0-or-later
// A laptop (the primary screen) and a projector beside it, the program moved to the projector:
// the law windows fill the projector, and the dialogs centred on the screen and the sample
// window appear in its middle, not on the laptop.
#include "frame/law_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_windows.h"

#include <QGuiApplication>
#include <QScreen>

class TestTwoScreens : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;
    // Geometry of the second screen, read once in initTestCase; every centring and filling check
    // below is measured against it.
    QRect projector;

private slots:
    void initTestCase()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        // Exactly two screens with the first as primary, so screens[1] is taken as the projector.
        QCOMPARE(screens.size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen(), screens[0]);
        projector = screens[1]->geometry();
        EnsureProgramWindows();
        script = new ModalScript;
        Windows.Menu->show();
        // The menu is shown and then moved onto the projector; the check below requires its whole
        // frame, not just its corner, to lie there.
        Windows.Menu->move(projector.topLeft() + QPoint(200, 150));
        QVERIFY(projector.contains(Windows.Menu->frameGeometry()));
    }
    void cleanupTestCase() { delete script; }

    void lawWindowAndItsDialog_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Bernoulli") << "BernoulliWindow"
                                   << "BernoulliSettingsDialog";
        QTest::newRow("weak law") << "WeakLawWindow"
                                  << "WeakLawSettingsDialog";
        QTest::newRow("frequency distribution") << "FrequencyWindow"
                                                << "SeriesSettingsDialog";
        QTest::newRow("statistics") << "StatisticsWindow"
                                    << "StatisticsSettingsDialog";
    }
    void lawWindowAndItsDialog()
    {
        QFETCH(QString, window);
        QFETCH(QString, dialog);
        LawWindow* law = nullptr;
        // Looks the window up by object name; if none matches, law stays null and the QVERIFY
        // below fails the row.
        for (LawWindow* w : LawWindows())
            if (w->objectName() == window)
                law = w;
        QVERIFY(law);
        law->show();
        // Read right after show and compared at the end with the projector's geometry, so the law
        // window must cover it exactly.
        const QRect filled = law->geometry();
        QRect shown;
        QString name;
        // The action runs once the dialog opens modally inside Click, and fills the captured name
        // and frame by reference.
        script->OnModal([&](QWidget* d) {
            name = d->objectName();
            shown = d->frameGeometry();
            FillFields(d, {});
        });
        QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Beállítás"))));
        // Zero pending actions shows the dialog did open and the action ran.
        QCOMPARE(script->PendingActions(), 0);
        // Leaves the window before the checks, since a failing QCOMPARE returns at once and would
        // otherwise keep it shown for the next row.
        law->LeaveForMenu();
        QCOMPARE(name, dialog);
        // Centred up to the halving of odd sizes.
        QVERIFY2((shown.center() - projector.center()).manhattanLength() <= 2,
            qPrintable(QStringLiteral("dialog at %1, %2").arg(shown.x()).arg(shown.y())));
        QCOMPARE(filled, projector);
    }

    void sampleWindow()
    {
        QRect shown;
        script->OnModal([&](QWidget* w) {
            shown = w->frameGeometry();
            // Closing the window ends its modal loop, so Click can return.
            w->close();
        });
        QVERIFY(ClickNamed(Windows.Menu, "SampleButton"));
        QCOMPARE(script->PendingActions(), 0);
        QVERIFY2((shown.center() - projector.center()).manhattanLength() <= 2,
            qPrintable(QStringLiteral("sample window at %1, %2").arg(shown.x()).arg(shown.y())));
    }
};

QTEST_MAIN(TestTwoScreens)
#include "tst_two_screens.moc"
