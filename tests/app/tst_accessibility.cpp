// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says: every control a person can reach has a name, its Hungarian
// caption, and a field the name of its label ("k" for the k field); every number a window
// shows, and a message's text, can be read from the window's accessibility tree.
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

namespace {
// Asks Qt's accessibility layer for the widget's interface and returns the requested text, the
// name by default. A widget without an interface yields an empty string, so a check for an empty
// name also catches a widget the tree does not cover.
QString Spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what) : QString();
}

// Searches only top-level widgets, by object name, so every window and dialog named in the data
// rows must be top-level and already built by initTestCase. Returns null when nothing matches,
// which the callers turn into a failed QVERIFY.
QWidget* WindowNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

// Every text the accessibility tree under `node` gives: names, descriptions and values.
QStringList Readable(QAccessibleInterface* node)
{
    // Depth first: the node's own three texts come before its children's. Empty texts are kept in
    // the list.
    QStringList texts;
    for (const QAccessible::Text what :
        { QAccessible::Name, QAccessible::Description, QAccessible::Value })
        texts << node->text(what);
    // A child index the interface cannot resolve gives null and is skipped rather than
    // dereferenced.
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            texts << Readable(child);
    return texts;
}

// The node of the tree under `node` that stands for `object`; null if the tree has none.
QAccessibleInterface* NodeOf(QAccessibleInterface* node, QObject* object)
{
    // Depth-first search that returns the first match, so a node higher in the tree wins over a
    // deeper one for the same object.
    if (node->object() == object)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            if (QAccessibleInterface* found = NodeOf(child, object))
                return found;
    return nullptr;
}

// The first line of `shown` that no text of `readable` holds; empty when all are read.
QString Unread(const QString& shown, const QStringList& readable)
{
    // Each line only needs to be a substring of some readable text. For example, "n: 25\nátlag:
    // 3,1" passes if one node holds "n: 25" inside a longer name and another holds "átlag: 3,1".
    for (const QString& line : shown.split(QLatin1Char('\n')))
        if (!std::any_of(readable.begin(), readable.end(),
                [&](const QString& text) { return text.contains(line); }))
            return line;
    return {};
}
} // namespace

// Qt Test runs the slots in declaration order and calls cleanup after each test function.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Builds the program's windows once; every test then finds them by object name.
    void initTestCase() { EnsureProgramWindows(); }
    // Unchecking the readout undoes what numbersAreReadable turns on, so the next test sees the
    // default setting.
    void cleanup()
    {
        // A failed check leaves its law window open: the next test starts from the menu.
        Context().readoutChoice.setChecked(false);
        // Only visible law windows are left, which sends each one back to the menu.
        for (LawWindow* w : LawWindows())
            if (w->isVisible())
                w->LeaveForMenu();
    }

    // No control is left silent, in any window of the program.
    void everyControlHasAName_data()
    {
        // Each row name must be the object name of a top-level widget, since WindowNamed looks up
        // nothing else.
        QTest::addColumn<QString>("window");
        for (const char* w :
            { "MainMenu", "BernoulliWindow", "BernoulliSettingsDialog", "FrequencyWindow",
                "SeriesSettingsDialog", "GaltonWindow", "MoivreLaplaceWindow", "DecayWindow",
                "DecaySettingsDialog", "MonteCarloWindow", "MonteCarloSettingsDialog",
                "BuffonWindow", "WeakLawWindow", "WeakLawSettingsDialog", "StatisticsWindow",
                "StatisticsSettingsDialog", "SampleWindow" })
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    // Counts only buttons, line edits and plain-text edits; labels and other widgets are not
    // controls here.
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        QWidget* w = WindowNamed(window);
        QVERIFY(w);
        // As a screen reader meets it: shown.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Counts the checked controls so the test can tell whether the loop checked anything at
        // all.
        int controls = 0;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c)
                && !qobject_cast<QPlainTextEdit*>(c))
                continue;
            ++controls;
            // Trimmed, so a name of only whitespace fails like an empty one.
            const QString name = Spoken(c).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(window + "." + c->objectName()));
            // A button's name must equal its caption without mnemonic markers; "&Leírás" must be
            // read as "Leírás".
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                QCOMPARE(name, b->text().remove(QLatin1Char('&')));
        }
        // Without this, a window whose controls were not found would pass without checking
        // anything.
        QVERIFY(controls > 0);
        // Hidden again so the next row starts from a hidden window.
        w->hide();
    }

    // An empty description in a row means the description is not compared.
    void namesAreTheCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("menu radio") << "MainMenu"
                                    << "DecayChoice"
                                    << "Atommagok bomlásának exponenciális törvénye"
                                    << "";
        QTest::newRow("menu Leírás") << "MainMenu"
                                     << "DescriptionButton"
                                     << "Leírás"
                                     << "";
        QTest::newRow("sample size") << "SampleWindow"
                                     << "SampleSizeField"
                                     << "mintaelemek száma"
                                     << "";
        QTest::newRow("hypergeometric n") << "SampleWindow"
                                          << "HypergeometricDrawnField"
                                          << "n"
                                          << "hipergeometrikus";
        QTest::newRow("normal sigma") << "SampleWindow"
                                      << "NormalSigmaField"
                                      << "szigma"
                                      << "normális";
        QTest::newRow("discrete values") << "SampleWindow"
                                         << "PossibleValuesMemo"
                                         << "lehetséges értékek (mindegyik új sorba)"
                                         << "diszkrét egyenletes";
        QTest::newRow("law k field") << "FrequencyWindow"
                                     << "KField"
                                     << "k"
                                     << "";
        QTest::newRow("law button") << "WeakLawWindow"
                                    << "NextIntervalButton"
                                    << "Következő int."
                                    << "";
        QTest::newRow("dialog field, label after it") << "BernoulliSettingsDialog"
                                                      << "ProbabilityField"
                                                      << "valószínűség"
                                                      << "";
        QTest::newRow("dialog field beside another") << "WeakLawSettingsDialog"
                                                     << "IntervalLengthField"
                                                     << "intervallum hossza"
                                                     << "";
        QTest::newRow("dialog field, panel caption") << "DecaySettingsDialog"
                                                     << "NucleusCountField"
                                                     << "atommagok száma"
                                                     << "";
        QTest::newRow("sample button") << "SampleWindow"
                                       << "DiscreteUniformButton"
                                       << "diszkrét egyenletes"
                                       << "";
    }

    void namesAreTheCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* w = WindowNamed(window);
        QVERIFY(w);
        w->show();
        // The object name is converted to Latin-1 for the lookup; all the names in the rows are
        // ASCII.
        QWidget* c = Child(w, control.toLatin1().constData());
        QVERIFY(c);
        QCOMPARE(Spoken(c), name);
        // Only rows that give a description check it; the rest check the name alone.
        if (!description.isEmpty())
            QCOMPARE(Spoken(c, QAccessible::Description), description);
        w->hide();
    }

    // After a run, each panel's lines with their numbers (the readout's among them) and the
    // picture's description with the number of what is drawn (walks, points, needles, sample
    // elements) are in the window's accessibility tree, and after the next run the new numbers
    // are.
    void numbersAreReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("setup"); // the setup button, none for a window without one
        QTest::addColumn<QString>("run");
        // Typed before each of the two runs, so the total drawn after pass 2 is twice k.
        QTest::addColumn<QString>("k");
        QTest::addColumn<QStringList>("panels");
        // Buffon has no setup button; an empty setup column skips the dialog step.
        QTest::newRow("Galton") << "GaltonWindow"
                                << "SetupButton"
                                << "RepeatButton"
                                << "25" << QStringList { "CountPanel", "ReadoutPanel" };
        QTest::newRow("Monte Carlo")
            << "MonteCarloWindow"
            << "SetupButton"
            << "RepeatButton"
            << "400"
            << QStringList { "PointCountLabel", "EstimateLabel", "ErrorLabel", "ReadoutPanel" };
        QTest::newRow("Buffon") << "BuffonWindow"
                                << ""
                                << "DropButton"
                                << "300"
                                << QStringList { "DropCountPanel", "CrossingCountPanel",
                                       "RatioPanel", "DeviationPanel", "ReadoutPanel" };
        QTest::newRow("statistics") << "StatisticsWindow"
                                    << "SetupButton"
                                    << "RepeatButton"
                                    << "150" << QStringList { "SampleSizePanel", "ReadoutPanel" };
    }

    void numbersAreReadable()
    {
        QFETCH(QString, window);
        QFETCH(QString, setup);
        QFETCH(QString, run);
        QFETCH(QString, k);
        QFETCH(QStringList, panels);
        // Modal dialogs opened during the test are answered by the actions registered with the
        // script.
        ModalScript script;
        Context().readoutChoice.setChecked(true);
        auto* w = qobject_cast<LawWindow*>(WindowNamed(window));
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (!setup.isEmpty()) {
            // Accepts the setup dialog with its defaults; the PendingActions check below confirms
            // the dialog really appeared and used the action.
            script.OnModal([](QWidget* d) { FillAndPress(d, {}); });
            QVERIFY(ClickNamed(w, setup.toLatin1().constData()));
            QCOMPARE(script.PendingActions(), 0);
        }
        // Static, so the pattern is compiled only once across all rows.
        static const QRegularExpression digit(QStringLiteral("\\d"));
        QStringList before;
        // Two passes with the same k. Galton with k 25 must show 25 after the first run and 50
        // after the second.
        for (const int pass : { 1, 2 }) {
            TypeInto(Child<QLineEdit>(w, "KField"), k);
            QVERIFY(ClickNamed(w, run.toLatin1().constData()));
            // Lets pending updates reach the labels and the accessibility tree before they are
            // read.
            QCoreApplication::processEvents();
            // The tree is read once per pass, after the run, and every panel is checked against
            // that snapshot.
            const QStringList readable = Readable(QAccessible::queryAccessibleInterface(w));
            QStringList shown;
            for (const QString& name : panels) {
                auto* panel = Child<QLabel>(w, name.toLatin1().constData());
                QVERIFY(panel && panel->isVisible());
                // The panel must actually show a number; otherwise an empty or textless panel
                // would trivially pass the unread check.
                QVERIFY2(panel->text().contains(digit), qPrintable(name + ": " + panel->text()));
                const QString unread = Unread(panel->text(), readable);
                QVERIFY2(unread.isEmpty(),
                    qPrintable(QStringLiteral("run %1, %2: %3 not in %4")
                                   .arg(pass)
                                   .arg(name, unread, readable.join(QLatin1Char('|')))));
                shown << panel->text();
            }
            // The picture in words, a node of the window's tree, with the number drawn so far.
            QAccessibleInterface* picture
                = NodeOf(QAccessible::queryAccessibleInterface(w), w->Description().Object());
            QVERIFY(picture);
            const QString description = picture->text(QAccessible::Description);
            QCOMPARE(description, w->Description().Text());
            // Word boundaries keep a count of 50 from matching inside 150 or 500. Monte Carlo
            // expects 400, then 800.
            const QRegularExpression drawn(QStringLiteral("\\b%1\\b").arg(k.toInt() * pass));
            QVERIFY2(description.contains(drawn), qPrintable(description));
            // The second run changed what is shown, so its numbers were read anew.
            QVERIFY(shown != before);
            before = shown;
        }
        // Fails if the script recorded any modal as unexpected during the runs.
        QVERIFY(script.Unexpected().isEmpty());
    }

    // A message box is read with its text (a wrong k).
    void messagesAreReadable()
    {
        BuffonWindow* w = Windows.Buffon;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QString shown;
        QStringList readable;
        // The message box appears while Click has not yet returned, so a 10 ms timer running in
        // that event loop reads the box and closes it.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            readable = Readable(QAccessible::queryAccessibleInterface(box));
            // Accepting the box closes it, which lets Click return.
            box->accept();
        });
        poll.start(10);
        // A k of 0 is refused with a message box.
        TypeInto(w->KField, QStringLiteral("0"));
        QVERIFY(Click(w->DropButton));
        poll.stop();
        // Non-empty text proves the timer actually saw the box; otherwise the Unread check below
        // would pass on nothing.
        QVERIFY(!shown.isEmpty());
        const QString unread = Unread(shown, readable);
        QVERIFY2(unread.isEmpty(), qPrintable(unread));
    }
};

// Creates the application and runs the slots; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
