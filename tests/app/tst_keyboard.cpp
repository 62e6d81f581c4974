// SPDX-License-Identifier: GPL-3.0-or-later
// The program without a mouse: Return presses the focused button as Space does, Shift+F10 and
// the Menu key open the picture's menu at the picture, which names each entry's key, Escape
// closes the sample window.
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_windows.h"

#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace {
// Runs `press` and records the popup menu it opens: its entries and where it stood.
// What a menu's entry shows: its text and, after a tab, the key the menu writes beside it.
struct MenuPeek : QMenu {
    static QString Shown(const QMenu* menu, const QAction* action)
    {
        QStyleOptionMenuItem option;
        const auto init = &MenuPeek::initStyleOption;
        (menu->*init)(&option, action);
        return option.text;
    }
};
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgramWindows(); }

    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(int, key);
        // A law window's button: three needles dropped.
        BuffonWindow* buffon = Windows.Buffon;
        buffon->show();
        buffon->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(buffon));
        const int64_t before = buffon->State().DropCount;
        buffon->KField->setText(QStringLiteral("3"));
        buffon->DropButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(buffon->DropButton));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(buffon->State().DropCount, before + 3);
        buffon->hide();

        // The main menu's: "Mintagenerálás" opens the sample window; there a distribution's
        // button makes its sample.
        Windows.Menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.Menu));
        Windows.Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Windows.Menu));
        Windows.Menu->SampleButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Windows.Menu->SampleButton));
        ModalScript script;
        QWidget* opened = nullptr;
        script.OnModal([&](QWidget* w) {
            opened = w;
            Windows.Sample->UniformButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Windows.Sample->UniformButton, Qt::Key(key));
            w->close();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_COMPARE_WITH_TIMEOUT(script.PendingActions(), 0, 5000);
        QCOMPARE(opened, static_cast<QWidget*>(Windows.Sample));
        QCOMPARE(script.Messages(),
            QStringList { QStringLiteral("Az egyenletes eloszlású minta a vágólapon van!") });
        QVERIFY(script.Unexpected().isEmpty());
    }

    void pictureMenuFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    void pictureMenuFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        LawWindow* window = Windows.Bernoulli;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const PopupSeen seen = WatchPopup(
            [&] { QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.entries.value(0), QStringLiteral("Kép másolása"));
        QVERIFY(seen.entries.contains(QStringLiteral("Mérőszámok")));
        // At the picture: inside the window, above the bottom row.
        const QPoint at = window->mapFromGlobal(seen.at);
        QVERIFY2(window->rect().adjusted(0, 0, 0, -30).contains(at),
            qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        // Shift alone with another key opens nothing.
        const PopupSeen none
            = WatchPopup([&] { QTest::keyClick(window, Qt::Key_F11, Qt::ShiftModifier); });
        QVERIFY(!none.shown);
        window->hide();
    }

    // The picture's menu writes each entry's key beside it, the pace's and the readout's too,
    // even where the desktop shows no keys in context menus.
    void pictureMenuShowsKeys()
    {
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, true);
        LawWindow* window = Windows.Bernoulli;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList keys, faults;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            QList<std::pair<const QMenu*, QAction*>> entries;
            for (QAction* a : menu->actions()) {
                entries.append({ menu, a });
                if (a->menu())
                    for (QAction* sub : a->menu()->actions())
                        entries.append({ a->menu(), sub });
            }
            for (const auto& [owner, action] : entries) {
                if (action->shortcut().isEmpty())
                    continue;
                const QString key = action->shortcut().toString(QKeySequence::NativeText);
                keys << key;
                if (!MenuPeek::Shown(owner, action).endsWith(QLatin1Char('\t') + key))
                    faults << action->text();
            }
            menu->close();
        });
        poll.start(10);
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
        window->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        for (const char* key : { "Ctrl+C", "Ctrl+S", "Ctrl+Shift+C", "F5", "F6", "F7", "F8", "F2" })
            QVERIFY2(keys.contains(QLatin1String(key)), key);
    }

    // Escape closes the sample window as its close box does; what was typed stays.
    void escapeClosesTheSampleWindow()
    {
        SampleWindow* sample = Windows.Sample;
        bool closed = false;
        const bool ran = WithModal(
            sample, [] { Windows.Menu->SampleButton->click(); },
            [&] {
                sample->GeometricPField->setText(QStringLiteral("0,25"));
                sample->GeometricPField->setFocus();
                QTest::keyClick(sample->GeometricPField, Qt::Key_Escape);
                closed = !sample->isVisible();
            });
        QVERIFY(ran);
        QVERIFY(closed);
        QCOMPARE(sample->GeometricPField->text(), QStringLiteral("0,25"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
