// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of 1.5 device pixels to the window's pixel (run at QT_SCALE_FACTOR=1.5) a law
// window keeps its picture in its own pixels, for copying, saving and the tests, exactly as at
// 1:1, and shows the same drawing made at the device's resolution: text, lines and rectangles as
// QPainter draws them there, dots covering whole device pixels, not the picture's pixels blown
// up unevenly.
#include "common/canvas.h"
#include "common/random.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QPainter>
#include <QScreen>

namespace {
constexpr qreal Ratio = 1.5;
const QSize Logical(80, 40);

// A picture of every kind of drawing: a dot, a thin line, a framed rectangle and a label.
void Draw(DrawingSurface& s)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    s.SetFont(font);
    s.SetPenRgb(qRgb(255, 0, 0));
    s.SetPenWidth(2);
    s.SetPenCap(Qt::FlatCap);
    s.Line(10, 30, 14, 30); // a dot: straight into the image
    s.SetPenRgb(qRgb(0, 0, 255));
    s.SetPenWidth(1);
    s.SetPenCap(Qt::RoundCap);
    s.Line(2, 38, 70, 20);
    s.SetPenRgb(qRgb(0, 128, 0));
    s.SetBrushColor(QColor(255, 255, 0));
    s.Rectangle(50, 28, 66, 36);
    s.SetBrushColor(Qt::white);
    s.TextOut(20, 4, QStringLiteral("0,1667"));
    s.Flush();
}
} // namespace

class TestFractionalDensity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        QCOMPARE(Windows.Bernoulli->devicePixelRatioF(), Ratio);
    }

    void surfaceDrawsAtTheDeviceResolution()
    {
        DrawingSurface plain(Logical);
        Draw(plain);
        QVERIFY(plain.DeviceImage().isNull());
        DrawingSurface dense;
        dense.Resize(Logical, Ratio);
        Draw(dense);
        // The picture in the window's pixels is the one drawn at 1:1.
        QCOMPARE(dense.Image(), plain.Image());

        const QImage& device = dense.DeviceImage();
        QCOMPARE(device.size(), Logical * Ratio);
        // The line, the rectangle and the label as QPainter draws them at 1.5, the label on
        // the baseline of the picture's metrics.
        QImage expected(device.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(Ratio);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            p.setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
            p.drawLine(2, 38, 70, 20);
            p.setPen(QPen(QColor(0, 128, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
            p.fillRect(QRect(50, 28, 16, 8), QColor(255, 255, 0));
            p.drawRect(QRect(50, 28, 15, 7));
            QFont font(QStringLiteral("MS Sans Serif"));
            font.setPixelSize(11);
            p.setFont(font);
            p.setPen(Qt::black);
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(Qt::white);
            p.drawText(QPoint(20, 4 + QFontMetrics(font, &plain.Image()).ascent()),
                QStringLiteral("0,1667"));
        }
        // The dot: its 4 x 2 picture pixels are 6 x 3 device pixels, nothing around them.
        const QRect dot(15, 44, 6, 3);
        int red = 0;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x) {
                const QRgb c = picture::At(device, x, y);
                if (c == picture::Red) {
                    ++red;
                    QVERIFY2(
                        dot.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                } else {
                    QVERIFY2(c == picture::At(expected, x, y),
                        qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                }
            }
        QCOMPARE(red, 6 * 3);
        // Not the picture blown up: its label would be the 11-pixel glyphs in uneven blocks.
        const QImage blown
            = plain.Image().scaled(device.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(device.convertToFormat(QImage::Format_RGB32).copy(30, 6, 50, 18)
            != blown.convertToFormat(QImage::Format_RGB32).copy(30, 6, 50, 18));
    }

    void windowShowsTheDeviceDrawing_data()
    {
        QTest::addColumn<LawWindow*>("window");
        QTest::newRow("BernoulliWindow") << static_cast<LawWindow*>(Windows.Bernoulli);
        QTest::newRow("BuffonWindow") << static_cast<LawWindow*>(Windows.Buffon);
    }
    void windowShowsTheDeviceDrawing()
    {
        QFETCH(LawWindow*, window);
        ModalScript script;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Random().SetSeed(5);
        if (window == Windows.Buffon) {
            window->KField()->setText(QStringLiteral("50"));
            window->RepeatAction();
        } else {
            script.OnModal([](QWidget* d) { FillAndPress(d, {}); });
            window->Setup();
            QCOMPARE(script.PendingActions(), 0);
        }
        const QSize logical = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(window->Surface().Image().size(), logical);
        QCOMPARE(window->Pictures().Picture().width(), logical.width());
        picture::Of(window->Surface()); // everything drawn so far
        const QImage drawn = window->Surface().DeviceImage();
        QVERIFY(drawn.width() * drawn.height() - picture::CountColour(drawn, picture::White) > 100);

        // What the screen shows, outside the controls over the picture, is that drawing pixel
        // for pixel. The picture's description and the run's news for screen readers cover it
        // but paint nothing.
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), drawn.size());
        QRegion controls;
        for (QWidget* c : window->findChildren<QWidget*>())
            if (c->isVisible() && c->parentWidget() == window
                && c->objectName() != QStringLiteral("PictureDescription")
                && c->objectName() != QStringLiteral("RunAnnouncement")) {
                const QRect r = c->geometry();
                controls += QRect(QPoint(qFloor(r.left() * Ratio) - 1, qFloor(r.top() * Ratio) - 1),
                    QPoint(qCeil((r.right() + 1) * Ratio), qCeil((r.bottom() + 1) * Ratio)));
            }
        int compared = 0, differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (controls.contains(QPoint(x, y)))
                    continue;
                ++compared;
                differ += picture::At(shown, x, y) != picture::At(drawn, x, y);
            }
        QVERIFY(compared > shown.width() * shown.height() / 2);
        QCOMPARE(differ, 0);
        window->LeaveForMenu();
    }
};

QTEST_MAIN(TestFractionalDensity)
#include "tst_fractional_density.moc"
