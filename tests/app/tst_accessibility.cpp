// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says: every control a person can reach has a name, its Hungarian
// caption, and a field the name of its label ("k" for the k field).
#include "support/gui_test.h"
#include "support/test_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
QString Spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what) : QString();
}

QWidget* WindowNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgramWindows(); }

    // No control is left silent, in any window of the program.
    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* w :
            { "MainMenu", "BernoulliWindow", "BernoulliSettingsDialog", "FrequencyWindow",
                "SeriesSettingsDialog", "GaltonWindow", "MoivreLaplaceWindow", "DecayWindow",
                "DecaySettingsDialog", "MonteCarloWindow", "MonteCarloSettingsDialog",
                "BuffonWindow", "WeakLawWindow", "WeakLawSettingsDialog", "StatisticsWindow",
                "StatisticsSettingsDialog", "SampleWindow" })
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    void everyControlHasAName()
    {
        QFETCH(QString, window);
        QWidget* w = WindowNamed(window);
        QVERIFY(w);
        // As a screen reader meets it: shown.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        int controls = 0;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c)
                && !qobject_cast<QPlainTextEdit*>(c))
                continue;
            ++controls;
            const QString name = Spoken(c).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(window + "." + c->objectName()));
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                QCOMPARE(name, b->text().remove(QLatin1Char('&')));
        }
        QVERIFY(controls > 0);
        w->hide();
    }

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
        QWidget* c = Child(w, control.toLatin1().constData());
        QVERIFY(c);
        QCOMPARE(Spoken(c), name);
        if (!description.isEmpty())
            QCOMPARE(Spoken(c, QAccessible::Description), description);
        w->hide();
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
