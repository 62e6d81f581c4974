// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "modal_script.h"

#include "test_state.h"
#include "test_windows.h"

#include "common/language.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <memory>

// Filled by the first call to EnsureProgramWindows; a non-null Menu is how later calls know the
// program and its windows already exist.
TestWindows Windows;

namespace {
// Kept to the process's end, as the program keeps its windows; never destroyed, since the
// application object is gone before static objects are.
Program*& TheProgram()
{
    static Program* program = nullptr;
    return program;
}
} // namespace

Program* TestProgram()
{
    return TheProgram();
}

ProgramContext& Context()
{
    // Dereferences the program unchecked, so this and LawWindows need EnsureProgramWindows to have
    // run first.
    return TheProgram()->Context();
}

std::vector<LawWindow*> LawWindows()
{
    return TheProgram()->LawWindows();
}

void EnsureProgramWindows(uint32_t seed)
{
    // Only the first call builds the program and its windows; every later call just reseeds the
    // stream below.
    if (!Windows.Menu) {
        QApplication::setApplicationName(QStringLiteral("Mirtova"));
        QApplication::setApplicationDisplayName(QStringLiteral("Mirtova"));
        // Requests for these two families are drawn with Liberation Sans instead.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(
            QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        // Closing the last visible window must not quit the application, since tests show and hide
        // windows throughout one process.
        QApplication::setQuitOnLastWindowClosed(false);
        // Set before any window is made, so every window takes this palette and font from the
        // application.
        if (HighContrastDesktop()) {
            QApplication::setPalette(HighContrastPalette());
            QApplication::setFont(LargerTextFont());
        }
        // A test run again in English (MIRTOVA_TEST_LANGUAGE=en), as --lang en starts it.
        const Language language
            = qgetenv("MIRTOVA_TEST_LANGUAGE") == "en" ? Language::English : Language::Hungarian;
        Program*& program = TheProgram();
        program = new Program(language, seed);
        // Points Random() and World() at the program's own stream and world rectangle, so picture
        // checks map coordinates and draw numbers as the program does.
        ProgramStream() = &program->Context().random;
        ProgramWorld() = &program->Context().world;
        // Every window at once, in the order the program used to make them all at start-up.
        Program& p = *program;
        Windows.Menu = p.Menu();
        Windows.Bernoulli = p.Bernoulli();
        Windows.BernoulliDialog = p.BernoulliDialog();
        Windows.Frequency = p.Frequency();
        Windows.SeriesDialog = p.SeriesDialog();
        Windows.Galton = p.Galton();
        Windows.MoivreLaplace = p.MoivreLaplace();
        Windows.Decay = p.Decay();
        Windows.DecayDialog = p.DecayDialog();
        Windows.MonteCarlo = p.MonteCarlo();
        Windows.MonteCarloDialog = p.MonteCarloDialog();
        Windows.Buffon = p.Buffon();
        Windows.WeakLaw = p.WeakLaw();
        Windows.WeakLawDialog = p.WeakLawDialog();
        Windows.Statistics = p.Statistics();
        Windows.StatisticsDialog = p.StatisticsDialog();
        Windows.Sample = p.Sample();
    }
    // Reseeding on every call gives each test the same random sequence whatever tests ran before
    // it in the process.
    Random().SetSeed(seed);
}

bool HighContrastDesktop()
{
    return qgetenv("MIRTOVA_TEST_DESKTOP") == "high-contrast";
}

QPalette HighContrastPalette()
{
    // The nine colours are window text, button, light, dark, mid, text, bright text, base and
    // window, in that order: white text on black button, base and window.
    QPalette p(Qt::white, Qt::black, Qt::white, Qt::black, Qt::gray, Qt::white, Qt::white,
        Qt::black, Qt::black);
    // ButtonText is not one of the constructor's arguments, so it is set here.
    p.setColor(QPalette::ButtonText, Qt::white);
    for (QPalette::ColorRole text : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        p.setColor(QPalette::Disabled, text, QColor(64, 64, 64));
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

QFont LargerTextFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size, not a point size, keeps the text 17 pixels tall whatever the screen's
    // resolution.
    font.setPixelSize(17);
    return font;
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // keyClicks with an empty string types nothing, so the selected text is cleared with Delete
    // instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    if (edit->text() != text)
        edit->setText(text); // keyboard layouts of the test machine must not matter
}

bool Click(QAbstractButton* button)
{
    // A disabled or hidden button would not take the click, so the caller gets false to assert on
    // rather than a silent miss.
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool ClickNamed(QWidget* window, const char* name)
{
    // A missing name gives Child's warning and then false, since Click refuses null.
    return Click(Child<QAbstractButton>(window, name));
}

void FillAndPress(QWidget* dialog, std::initializer_list<std::pair<const char*, QString>> fields,
    const char* buttonName)
{
    // A field that is not found is skipped after Child's warning; the other fields are still
    // typed.
    for (const auto& [name, text] : fields)
        if (auto* edit = Child<QLineEdit>(dialog, name))
            TypeInto(edit, text);
    if (auto* button = Child<QAbstractButton>(dialog, buttonName))
        button->click(); // synchronous: runs the checks (and their message boxes) now
}

bool WaitHidden(QWidget* window, int ms)
{
    // qWaitFor keeps processing events while it polls, so the modal loop can finish; false when
    // `ms` pass with the window still shown.
    return QTest::qWaitFor([window] { return !window->isVisible(); }, ms);
}

bool WithModal(QWidget* window, const std::function<void()>& open, std::function<void()> steps)
{
    bool ran = false;
    // The property makes ModalScript's poll leave this window alone, so only `steps` act on it.
    window->setProperty(DrivenByTest, true);
    // The timer fires from inside the modal loop that open() starts, since that loop processes
    // timer events.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Waits until the window is both shown and the active modal widget, so steps never act on
        // a window still opening or behind another modal.
        if (!window->isVisible() || QApplication::activeModalWidget() != window)
            return;
        // Stopped before `steps`, which may spin the event loop, so a later timeout cannot run
        // them twice.
        poll.stop();
        ran = true;
        steps();
    });
    poll.start();
    // open() returns only once the window has closed; `ran` tells whether the poll ever found it.
    open();
    return ran;
}

QPushButton* ButtonCaptioned(QWidget* window, const QString& caption)
{
    // The first match in findChildren's order wins when captions repeat.
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

void FillFields(QWidget* dialog, const QStringList& fields)
{
    for (const QString& field : fields) {
        // Example: "count=50" types 50 into the field named count, while "exact" with no '='
        // checks the radio button named exact.
        const int eq = field.indexOf('=');
        if (eq < 0) {
            if (auto* radio = Child<QRadioButton>(dialog, qPrintable(field)))
                radio->setChecked(true);
        } else if (auto* edit = Child<QLineEdit>(dialog, qPrintable(field.left(eq)))) {
            // Everything after the first '=' is the text, so a text may itself hold '='.
            TypeInto(edit, field.mid(eq + 1));
        }
    }
    // An empty list makes FillAndPress only press its default PlotButton.
    FillAndPress(dialog, {});
}

void TypeAndAccept(QFileDialog* dialog, const QString& path)
{
    // When no child has this name, the field is not set and the QVERIFY below fails.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name)
        name->setText(path);
    // Read after the text is set, so the comparison checks that the dialog takes the typed path as
    // its selection.
    const QString selected = dialog->selectedFiles().value(0);
    // done() closes with Accepted without going through accept(), where the dialog checks the
    // path.
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    // Checked after done(), so a failure returns with the dialog already closed rather than
    // leaving its loop running.
    QVERIFY(name);
    QCOMPARE(selected, path);
}

PopupSeen WatchPopup(const std::function<void()>& open, const QString& choose)
{
    PopupSeen seen;
    // QPointer reads null if the action is deleted once the menu closes, so only a live action is
    // triggered.
    QPointer<QAction> chosen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        seen.shown = true;
        seen.at = menu->pos();
        // When several entries share the caption, the last one is the one chosen.
        for (QAction* a : menu->actions()) {
            seen.entries << a->text();
            if (!choose.isEmpty() && a->text() == choose)
                chosen = a;
        }
        // Read before the trigger below, since triggering a checkable action toggles it.
        seen.chosenWasChecked = chosen && chosen->isChecked();
        // Closing the menu ends its popup loop, so open() can return.
        menu->close();
    });
    poll.start(10);
    open();
    // Also stops the poll when no popup ever showed, leaving `shown` false and `entries` empty.
    poll.stop();
    // Triggered after open() has returned, outside the menu's loop, as a click's action runs once
    // the menu is gone.
    if (chosen)
        chosen->trigger();
    return seen;
}

PopupSeen RightClickMenu(QWidget* widget, QPoint at, const QString& choose)
{
    return WatchPopup(
        [&] {
            // sendEvent is synchronous, so a menu the widget opens for this event shows and closes
            // before it returns.
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &click);
        },
        choose);
}
