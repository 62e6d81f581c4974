// SPDX-License-Identifier: GPL-3.0-or-later
// The look as the windows show it. The control with the keyboard focus has a ring at least two
// pixels wide whose pixels stand 3:1 against what they show without the focus, from the moment
// its window opens; every text stands 4.5:1 against what is behind it, disabled text 3:1. Run
// with the desktop's ordinary settings, and again on a desktop that asks for high contrast and
// larger text (MIRTOVA_TEST_DESKTOP=high-contrast: white on black, 17 pixels), whose colours and
// font the windows then show, their fields outlined.
#include "app/language_choice.h"
#include "app/seed_dialog.h"
#include "frame/look.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_windows.h"
#include "support/text_place.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <map>
#include <memory>

namespace {
// What `window` shows over `area` (window coordinates) as it paints itself now.
QImage Shot(QWidget* window, const QRect& area)
{
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where `control` stands in its window, with a few pixels around it.
QRect AreaOf(QWidget* control)
{
    const QRect r(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    return r.adjusted(-4, -4, 4, 4).intersected(control->window()->rect());
}

// What is wrong with the focus ring of a control shown as `on` with the focus and `off`
// without it: the pixels that changed by 3:1 or more make a box whose border, two pixels wide,
// changed all round (its corners may be rounded), and which holds the control's text (`text`,
// in the images' coordinates).
QString RingFault(const QImage& on, const QImage& off, const QRect& text)
{
    const auto changed = [&](int x, int y) {
        return Contrast(QColor(on.pixel(x, y)), QColor(off.pixel(x, y))) >= 3;
    };
    QRect box;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (changed(x, y))
                box |= QRect(x, y, 1, 1);
    if (box.width() < 2 * Look::RingWidth + 2 || box.height() < 2 * Look::RingWidth + 2)
        return QStringLiteral("no ring");
    int gaps = 0;
    for (int d = 0; d < 2; ++d) {
        for (int x = box.left() + 2; x <= box.right() - 2; ++x)
            gaps += !changed(x, box.top() + d) + !changed(x, box.bottom() - d);
        for (int y = box.top() + 2; y <= box.bottom() - 2; ++y)
            gaps += !changed(box.left() + d, y) + !changed(box.right() - d, y);
    }
    if (gaps > 0)
        return QStringLiteral("%1 pixels missing from a 2-pixel ring round (%2, %3) %4 x %5")
            .arg(gaps)
            .arg(box.x())
            .arg(box.y())
            .arg(box.width())
            .arg(box.height());
    if (!text.isEmpty() && !box.contains(text))
        return QStringLiteral("the ring does not go round the text");
    return {};
}

// The focus ring of `control`, whose window is active: focused against not focused.
QString RingFaultOf(QWidget* control)
{
    QWidget* window = control->window();
    const QRect area = AreaOf(control);
    control->setFocus(Qt::TabFocusReason);
    const QImage on = Shot(window, area);
    control->clearFocus();
    const QImage off = Shot(window, area);
    QRect text = TextRect(control);
    if (!text.isEmpty())
        text.translate(control->mapTo(window, QPoint(0, 0)) - area.topLeft());
    const QString fault = RingFault(on, off, text);
    return fault.isEmpty() ? fault : control->objectName() + ": " + fault;
}

// Every control of `window` that takes the focus from the keyboard.
QList<QWidget*> Focusable(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy() && w->window() == window)
            found << w;
    return found;
}

// How far the text of `control` stands out from what is behind it: its strongest pixel against
// the colour most of its box shows. 0 for a control without text.
double TextContrast(QWidget* control)
{
    QRect text = TextRect(control);
    if (text.isEmpty() || control->property("text").toString().trimmed().isEmpty())
        return 0;
    QWidget* window = control->window();
    text.translate(control->mapTo(window, QPoint(0, 0)));
    const QImage shot = Shot(window, text.intersected(window->rect()));
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most)
            most = n, background = colour;
    double strongest = 1;
    for (const auto& [colour, n] : counts)
        strongest = std::max(strongest, Contrast(QColor(colour), QColor(background)));
    return strongest;
}

// Every shown text of `window` that stands out too little: 4.5:1, disabled text 3:1.
QStringList FaintTexts(QWidget* window)
{
    QStringList faint;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window
            || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)
                || qobject_cast<QLineEdit*>(w)))
            continue;
        const double contrast = TextContrast(w);
        const double least = w->isEnabled() ? 4.5 : 3;
        if (contrast > 0 && contrast < least)
            faint << QStringLiteral("%1 \"%2\" %3:1")
                         .arg(w->objectName(), w->property("text").toString())
                         .arg(contrast, 0, 'f', 2);
    }
    return faint;
}

// Shows `window` as the active window, its opening done.
bool Open(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
} // namespace

class TestAppearance : public QObject {
    Q_OBJECT
    std::unique_ptr<SeedDialog> seed;
    std::unique_ptr<LanguageDialog> language;

    // The rows: every window of the program, and whether it is a law window.
    void AllWindows()
    {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<bool>("law");
        QTest::newRow("MainMenu") << static_cast<QWidget*>(Windows.Menu) << false;
        for (LawWindow* w : LawWindows())
            QTest::newRow(qPrintable(w->objectName())) << static_cast<QWidget*>(w) << true;
        for (QWidget* w :
            std::initializer_list<QWidget*> { Windows.BernoulliDialog, Windows.WeakLawDialog,
                Windows.SeriesDialog, Windows.DecayDialog, Windows.MonteCarloDialog,
                Windows.StatisticsDialog, Windows.Sample, seed.get(), language.get() })
            QTest::newRow(qPrintable(w->objectName())) << w << false;
    }

    // A law window set up with its dialog's defaults, so every button of its row is enabled.
    static void SetUp(LawWindow* window)
    {
        if (window != Windows.Buffon) { // the needles need no setup
            ModalScript script;
            script.OnModal([](QWidget* d) { FillAndPress(d, {}); });
            window->Setup();
            QCOMPARE(script.PendingActions(), 0);
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        seed = std::make_unique<SeedDialog>(12345, Windows.Menu);
        language = std::make_unique<LanguageDialog>(Context().language, Windows.Menu);
        // The look the desktop asked for, from the first window on.
        const Look& look = Context().look;
        QCOMPARE(look.DesktopColours(), HighContrastDesktop());
        QCOMPARE(look.DesktopText(), HighContrastDesktop());
        if (HighContrastDesktop()) {
            QCOMPARE(Windows.Menu->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(Windows.Sample->font().family(), LargerTextFont().family());
            QVERIFY(Windows.Menu->width() > 385);
        } else {
            QCOMPARE(Windows.Menu->palette().color(QPalette::Window), QColor(232, 232, 231));
            QCOMPARE(Windows.Sample->font().pixelSize(), 13);
            QCOMPARE(Windows.Menu->size(), QSize(385, 334));
        }
    }
    void cleanupTestCase()
    {
        seed.reset();
        language.reset();
    }

    void focusRing_data() { AllWindows(); }
    void focusRing()
    {
        QFETCH(QWidget*, window);
        QFETCH(bool, law);
        QVERIFY(Open(window));
        // As it opens, a control has the focus, and shows it.
        QWidget* first = QApplication::focusWidget();
        QVERIFY2(first && first->window() == window, "nothing has the focus at the opening");
        QStringList faults;
        faults << RingFaultOf(first);
        if (law)
            SetUp(static_cast<LawWindow*>(window));
        const QList<QWidget*> controls = Focusable(window);
        QVERIFY(controls.size() >= 2);
        for (QWidget* c : controls)
            faults << RingFaultOf(c);
        faults.removeAll(QString());
        if (law)
            static_cast<LawWindow*>(window)->LeaveForMenu();
        window->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // At the opening, with the law windows' buttons disabled, and with the first picture, whose
    // panels carry their texts.
    void textStandsOut_data() { AllWindows(); }
    void textStandsOut()
    {
        QFETCH(QWidget*, window);
        QFETCH(bool, law);
        QVERIFY(Open(window));
        // Without the focus: a field's selected text is the desktop's to colour.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QStringList faint = FaintTexts(window);
        if (law) {
            auto* lawWindow = static_cast<LawWindow*>(window);
            const QList<QPushButton*> buttons = lawWindow->findChildren<QPushButton*>();
            const bool disabledSeen = std::any_of(buttons.begin(), buttons.end(),
                [](QPushButton* b) { return b->isVisible() && !b->isEnabled(); });
            SetUp(lawWindow);
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            faint << FaintTexts(window);
            lawWindow->LeaveForMenu();
            // Most law windows open with buttons disabled: their captions were measured.
            if (lawWindow == Windows.Bernoulli)
                QVERIFY(disabledSeen);
        }
        window->hide();
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // A message box's OK has the ring as the box opens, and its text stands out.
    void messageBox()
    {
        LawWindow* window = Windows.Buffon;
        QVERIFY(Open(window));
        QStringList faults;
        bool seen = false;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow())
                return;
            look.stop();
            seen = true;
            QWidget* first = QApplication::focusWidget();
            if (first && first->window() == box) {
                faults << RingFaultOf(first);
                first->clearFocus();
            } else {
                faults << QStringLiteral("nothing has the focus in the message box");
            }
            faults << FaintTexts(box);
            box->button(QMessageBox::Ok)->click();
        });
        look.start();
        window->KField()->setText(QStringLiteral("x"));
        window->RepeatAction();
        window->LeaveForMenu();
        QVERIFY(seen);
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // On the black desktop the base style would outline a field in black: its edge stands
    // 3:1 against its inside.
    void fieldsOutlined()
    {
        if (!HighContrastDesktop())
            QSKIP("the designed look keeps the base style's outline");
        QWidget* window = Windows.BernoulliDialog;
        QVERIFY(Open(window));
        QApplication::focusWidget()->clearFocus();
        const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
        QVERIFY(!fields.isEmpty());
        for (QLineEdit* field : fields) {
            const QImage shot = Shot(window, field->geometry());
            const int middle = shot.height() / 2;
            const QColor inside(shot.pixel(2, middle));
            for (QPoint edge : { QPoint(0, middle), QPoint(shot.width() - 1, middle),
                     QPoint(shot.width() / 2, 0), QPoint(shot.width() / 2, shot.height() - 1) })
                QVERIFY2(Contrast(QColor(shot.pixel(edge)), inside) >= 3,
                    qPrintable(field->objectName()));
        }
        window->hide();
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
