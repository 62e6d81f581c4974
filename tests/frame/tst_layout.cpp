// SPDX-License-Identifier: GPL-3.0-or-later
// Every window laid out on the screens people have: run with a 1024 x 768 projector, the common
// 1366 x 768 laptop screen, and with a
// 1920 x 1080 laptop screen. The law's title stays whole and clear of the information panels,
// the controls of the bottom row are on the screen and apart, and every dialog fits.
#include "app/windows.h"
#include "frame/platform.h"
#include "support/gui_test.h"
#include "support/modal_script.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {
// Where the centred text of a label stands.
QRect TextSpan(QLabel* label)
{
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const QRect r = label->geometry();
    return QRect(r.left() + (r.width() - width) / 2, r.top(), width, r.height());
}

// The text of a left-aligned panel.
QRect LeftTextSpan(QLabel* label)
{
    const QRect r = label->geometry();
    return QRect(
        r.left(), r.top(), label->fontMetrics().horizontalAdvance(label->text()), r.height());
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;
    QRect screen;

    // The screen-checks of one law window as it is now.
    void CheckLawWindow(LawWindow* w)
    {
        QCOMPARE(w->geometry(), screen);
        QLabel* title = w->TitlePanel();
        const QRect text = TextSpan(title);
        // The title whole: its text inside its panel, the panel inside the window.
        QVERIFY2(title->geometry().left() >= 0 && title->geometry().right() < w->width(),
            qPrintable(w->objectName()));
        QVERIFY2(
            text.left() >= title->geometry().left() && text.right() <= title->geometry().right(),
            qPrintable(w->objectName()));
        // The information panels near the top and the title are opaque: neither may cover
        // the other's text, whichever lies on top, and a panel's text fits its width.
        for (QLabel* panel : w->findChildren<QLabel*>()) {
            if (panel == title || !panel->isVisible() || panel->y() > 64)
                continue;
            QVERIFY2(!panel->geometry().intersects(text),
                qPrintable(w->objectName() + ": title under " + panel->objectName()));
            if (panel->text().trimmed().isEmpty())
                continue;
            const QRect own = LeftTextSpan(panel);
            QVERIFY2(!title->geometry().intersects(own),
                qPrintable(w->objectName() + ": title over " + panel->objectName()));
            QVERIFY2(own.width() <= panel->width(), qPrintable(panel->objectName()));
        }
        // The controls a person uses in the bottom row are on the screen and do not overlap.
        QList<QWidget*> row;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if ((qobject_cast<QPushButton*>(c) || qobject_cast<QLineEdit*>(c)) && c->isVisible())
                row << c;
        }
        QVERIFY(!row.isEmpty());
        for (QWidget* c : row) {
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
            // A button's caption whole, with the frame's few pixels on each side.
            if (auto* b = qobject_cast<QPushButton*>(c))
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(),
                    qPrintable(b->text() + " does not fit its button"));
            QCOMPARE(c->y(), w->height() - 30);
            for (QWidget* d : row)
                QVERIFY2(c == d || !c->geometry().intersects(d->geometry()),
                    qPrintable(c->objectName() + " over " + d->objectName()));
        }
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        script = new ModalScript;
        screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(screen.width() == 1024 || screen.width() == 1366 || screen.width() == 1920);
    }
    void cleanupTestCase() { delete script; }

    void lawWindow_data()
    {
        QTest::addColumn<LawWindow*>("window");
        QTest::addColumn<bool>("setup");
        const std::pair<LawWindow*, bool> all[] = { { Windows.Bernoulli, true },
            { Windows.WeakLaw, true }, { Windows.Frequency, true }, { Windows.Galton, true },
            { Windows.MoivreLaplace, true }, { Windows.Decay, true }, { Windows.MonteCarlo, true },
            { Windows.Buffon, false }, { Windows.Statistics, true } };
        for (const auto& [w, setup] : all)
            QTest::newRow(qPrintable(w->objectName())) << w << setup;
    }

    // At the opening and again with the first picture, whose panels carry their texts.
    void lawWindow()
    {
        QFETCH(LawWindow*, window);
        QFETCH(bool, setup);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        CheckLawWindow(window);
        if (setup) {
            QRect dialog;
            script->OnModal([&](QWidget* d) {
                dialog = d->frameGeometry();
                FillAndPress(d, {});
            });
            window->Setup();
            QCOMPARE(script->PendingActions(), 0);
            QVERIFY2(screen.contains(dialog), "the settings dialog does not fit");
            CheckLawWindow(window);
        }
        QVERIFY(script->Messages().isEmpty());
        window->LeaveForMenu();
        QVERIFY(!window->isVisible());
    }

    void smallWindowsFit_data()
    {
        QTest::addColumn<QWidget*>("window");
        for (QWidget* w : std::initializer_list<QWidget*> { Windows.Menu, Windows.Sample })
            QTest::newRow(qPrintable(w->objectName())) << w;
    }

    void smallWindowsFit()
    {
        QFETCH(QWidget*, window);
        window->show();
        platform::CentreOnScreen(window);
        QVERIFY(screen.contains(window->frameGeometry()));
        window->hide();
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
