// SPDX-License-Identifier: GPL-3.0-or-later
// On a high-density screen (run at QT_SCALE_FACTOR=2) the law window keeps the geometry of its
// picture in its own pixels, and shows it sharp: each picture pixel as a 2 x 2 block of device
// pixels, exactly the picture blown up by two, not a smoothed copy.
#include "common/random.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QLabel>
#include <QScreen>

class TestHighDensity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        QCOMPARE(Windows.Bernoulli->devicePixelRatioF(), 2.0);
    }

    void pictureShownAsBlocks_data()
    {
        QTest::addColumn<LawWindow*>("window");
        QTest::newRow("BernoulliWindow") << static_cast<LawWindow*>(Windows.Bernoulli);
        QTest::newRow("WeakLawWindow") << static_cast<LawWindow*>(Windows.WeakLaw);
    }

    void pictureShownAsBlocks()
    {
        QFETCH(LawWindow*, window);
        ModalScript script;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        script.OnModal([](QWidget* d) { FillAndPress(d, {}); });
        Random().SetSeed(5);
        window->Setup();
        QCOMPARE(script.PendingActions(), 0);

        // The geometry is the window's own: the screen in its (logical) pixels.
        const QSize logical = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(window->size(), logical);
        const QImage picture = picture::Of(window->Surface());
        QCOMPARE(picture.size(), logical);
        QCOMPARE(
            window->Pictures().Picture().size(), QSize(logical.width(), logical.height() - 30));
        QVERIFY(picture.width() * picture.height() - picture::CountColour(picture, picture::White)
            > 100);

        // What the screen shows, in device pixels, against the picture blown up by two; the
        // controls over the picture (title, panels, buttons) are drawn by themselves. The
        // picture's description for screen readers covers it but draws nothing.
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), logical * 2);
        const QImage blown
            = picture.scaled(logical * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .convertToFormat(QImage::Format_RGB32);
        QRegion controls;
        for (QWidget* c : window->findChildren<QWidget*>())
            if (c->isVisible() && c->parentWidget() == window
                && c->objectName() != QStringLiteral("PictureDescription"))
                controls += QRect(c->geometry().topLeft() * 2, c->geometry().size() * 2);
        int compared = 0, differ = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (controls.contains(QPoint(x, y)))
                    continue;
                ++compared;
                if (shown.pixel(x, y) != blown.pixel(x, y)) {
                    if (!differ++)
                        first = QPoint(x, y);
                }
            }
        QVERIFY(compared > shown.width() * shown.height() / 2);
        QVERIFY2(differ == 0,
            qPrintable(QStringLiteral("%1 device pixels differ, first at (%2, %3)")
                           .arg(differ)
                           .arg(first.x())
                           .arg(first.y())));
        window->LeaveForMenu();
    }
};

QTEST_MAIN(TestHighDensity)
#include "tst_high_density.moc"
