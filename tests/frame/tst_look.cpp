// SPDX-License-Identifier: GPL-3.0-or-later
// Which look the desktop's settings give: its colours only for a high-contrast palette, its font
// only for larger text, the designed look for the ordinary desktops, light and dark. Whatever the
// desktop, every text stands 4.5:1 on its background, disabled text 3:1, and the focus ring 3:1
// against the control it marks and the window.
#include "frame/look.h"

#include <QApplication>
#include <QFontInfo>
#include <QStyle>
#include <QTest>

namespace {
// A desktop palette with these window, text and disabled-text colours everywhere; its highlight
// as given.
QPalette Desktop(QRgb window, QRgb text, QRgb disabled, QRgb highlight)
{
    QPalette p;
    for (auto [back, fore] : { std::pair { QPalette::Window, QPalette::WindowText },
             std::pair { QPalette::Button, QPalette::ButtonText },
             std::pair { QPalette::Base, QPalette::Text } }) {
        p.setColor(back, QColor(window));
        p.setColor(fore, QColor(text));
        p.setColor(QPalette::Disabled, fore, QColor(disabled));
    }
    p.setColor(QPalette::Highlight, QColor(highlight));
    return p;
}

QFont Font(int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    return f;
}
} // namespace

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void contrast_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(90, 20, 200) << QColor(90, 20, 200) << 1.0;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("yellow on black") << QColor(Qt::yellow) << QColor(Qt::black) << 19.56;
    }
    void contrast()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(
            std::abs(Contrast(a, b) - ratio) < 0.01, qPrintable(QString::number(Contrast(a, b))));
        QCOMPARE(Contrast(a, b), Contrast(b, a));
    }

    void decided_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<double>("pixels");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<bool>("text");
        const QPalette qt = QApplication::style()->standardPalette();
        const QPalette light = Desktop(0xeff0f1, 0x232629, 0xa0a2a3, 0x3daee9);
        const QPalette dark = Desktop(0x31363b, 0xeff0f1, 0x6e7175, 0x3daee9);
        const QPalette whiteOnBlack = Desktop(0x000000, 0xffffff, 0x404040, 0x1aebff);
        const QPalette blackOnWhite = Desktop(0xffffff, 0x000000, 0xd0d0d0, 0x0000ff);
        const QPalette yellowOnBlack = Desktop(0x000000, 0xffff00, 0x303030, 0x00ff00);
        // Qt's own palette and font, with nothing from a desktop.
        QTest::newRow("Qt's own, 12 px") << qt << 12.0 << false << false;
        QTest::newRow("ordinary light, 13.3 px") << light << 13.3 << false << false;
        QTest::newRow("ordinary light, 14.7 px (11 pt)") << light << 14.67 << false << false;
        QTest::newRow("ordinary dark") << dark << 13.3 << false << false;
        QTest::newRow("white on black") << whiteOnBlack << 12.0 << true << false;
        QTest::newRow("black on white") << blackOnWhite << 13.3 << true << false;
        QTest::newRow("yellow on black") << yellowOnBlack << 13.3 << true << false;
        QTest::newRow("ordinary, 16 px (12 pt)") << light << 16.0 << false << true;
        QTest::newRow("Qt's own, 15 px") << qt << 15.0 << false << true;
        QTest::newRow("white on black, 20 px") << whiteOnBlack << 20.0 << true << true;
        QTest::newRow("ordinary dark, 18 px") << dark << 18.0 << false << true;
    }
    void decided()
    {
        QFETCH(QPalette, palette);
        QFETCH(double, pixels);
        QFETCH(bool, colours);
        QFETCH(bool, text);
        const Look look(palette, Font(int(pixels)), pixels, 768);
        QCOMPARE(look.DesktopColours(), colours);
        QCOMPARE(look.DesktopText(), text);

        // Nothing drawn in, or near, its background's colour: a control's face is a gradient up
        // to a quarter lighter than its colour.
        for (const QPalette& p : { look.DialogPalette(), look.LawWindowPalette() }) {
            for (auto [back, fore] : { std::pair { QPalette::Window, QPalette::WindowText },
                     std::pair { QPalette::Button, QPalette::ButtonText },
                     std::pair { QPalette::Base, QPalette::Text } }) {
                for (const QColor& b : { p.color(QPalette::Active, back),
                         p.color(QPalette::Active, back).lighter(124) })
                    QVERIFY2(Contrast(p.color(QPalette::Active, fore), b) >= 4.5,
                        qPrintable(QStringLiteral("role %1").arg(fore)));
                for (const QColor& b : { p.color(QPalette::Disabled, back),
                         p.color(QPalette::Disabled, back).lighter(124) })
                    QVERIFY2(Contrast(p.color(QPalette::Disabled, fore), b) >= 3,
                        qPrintable(QStringLiteral("disabled role %1").arg(fore)));
                // The ring on each kind of face, in each window.
                const QColor ring = look.FocusRing(p, p.color(back));
                QVERIFY(Contrast(ring, p.color(back)) >= 3);
                QVERIFY(Contrast(ring, p.color(QPalette::Window)) >= 3);
            }
        }
        // The desktop's font only for its larger text; the title as much larger as the
        // designed 21 pixels are than 13.
        const QFont font = look.ControlFont();
        const QFont title = look.TitleFont();
        QVERIFY(title.bold());
        if (text) {
            QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
            QCOMPARE(QFontInfo(title).pixelSize(), qRound(QFontInfo(font).pixelSize() * 21 / 13.0));
            QVERIFY(look.Scale() > 1);
        } else {
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QCOMPARE(font.pixelSize(), 13);
            QCOMPARE(title.pixelSize(), 21);
            QCOMPARE(look.Scale(), 1.0);
            QCOMPARE(look.Px(115), 115);
        }
    }

    // With the desktop's ordinary settings, the designed colours: grey dialogs and white law
    // windows with black text, and only the disabled text lighter.
    void designedColours()
    {
        const Look look(QApplication::style()->standardPalette(), Font(12), 12, 768);
        const QPalette dialog = look.DialogPalette();
        QCOMPARE(dialog.color(QPalette::Window), QColor(232, 232, 231));
        for (QPalette::ColorRole role :
            { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
            QCOMPARE(dialog.color(QPalette::Active, role), QColor(Qt::black));
        const QPalette law = look.LawWindowPalette();
        QCOMPARE(law.color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(law.color(QPalette::WindowText), QColor(Qt::black));
        // Everything else is the desktop's.
        QCOMPARE(law.color(QPalette::Button),
            QApplication::style()->standardPalette().color(QPalette::Button));
    }

    // Larger text grows the windows at fixed places at least as much as it is higher (more for
    // a face wider than Arial), but no further than the tallest of them still fits the screen
    // (768 pixels high here, room for 1.31 times the design): there the text is as much smaller.
    void largerTextScale_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("room");
        QTest::newRow("15 px") << 15 << true;
        QTest::newRow("16 px of a face wider than Arial: as far as the screen allows")
            << 16 << false;
        QTest::newRow("30 px: as far as the screen allows") << 30 << false;
    }
    void largerTextScale()
    {
        QFETCH(int, pixels);
        QFETCH(bool, room);
        const Look look(QApplication::style()->standardPalette(), Font(pixels), pixels, 768);
        const int most = qRound(115 * 768 / 585.0);
        if (room) {
            QVERIFY(look.Px(115) >= qRound(115 * pixels / 13.0));
            QVERIFY(look.Px(115) <= most);
            QCOMPARE(QFontInfo(look.ControlFont()).pixelSize(), pixels);
        } else {
            QCOMPARE(look.Px(115), most);
            QVERIFY(QFontInfo(look.ControlFont()).pixelSize() < pixels);
        }
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
