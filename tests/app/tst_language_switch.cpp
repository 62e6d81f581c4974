// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen in the main menu's dialog applies at once: every open window shows the
// other language's texts and decimal mark, the texts the user typed stay as typed, and back in
// Hungarian every text is the original again, byte for byte.
#include "app/command_line.h"
#include "app/language_choice.h"
#include "app/main_menu.h"
#include "common/random.h"
#include "frame/platform.h"
#include "frame/readout_panel.h"
#include "laws/bernoulli_window.h"
#include "laws/decay_window.h"
#include "laws/frequency_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "laws/weak_law_window.h"
#include "sample/sample_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {
// Every text a window shows or names: its title, its controls' captions, accessible names and
// field contents, and its actions (the right-click menu's entries).
QStringList Shown(QWidget* window)
{
    QStringList texts { window->windowTitle() };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            text = e->text();
        texts << c->objectName() + QStringLiteral(": ") + text + QStringLiteral(" / ")
                + c->accessibleName();
    }
    for (QAction* a : window->findChildren<QAction*>())
        texts << QStringLiteral("action: ") + a->text();
    return texts;
}

// Chooses `language` in the menu's dialog and presses its "OK".
void Choose(Language language)
{
    LanguageDialog dialog(Context().language, Windows.Menu);
    (language == Language::English ? dialog.EnglishChoice : dialog.HungarianChoice)
        ->setChecked(true);
    dialog.OkButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;
    QList<QWidget*> open;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the choices made here are not stored
        EnsureProgramWindows();
        QCOMPARE(Context().language.Current(), Language::Hungarian);
        script = new ModalScript;
        Context().readoutChoice.setChecked(true);

        // A law window after a setup and a run.
        Windows.Bernoulli->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.Bernoulli));
        script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
        Random().SetSeed(12345);
        QVERIFY(Click(Windows.Bernoulli->SetupButton));
        QVERIFY(Click(Windows.Bernoulli->RepeatButton));
        QCOMPARE(script->PendingActions(), 0);
        QCOMPARE(Windows.Bernoulli->CountPanel->text(), QStringLiteral("Trajektóriák száma: 10"));

        // A law window whose panel tells the accepted settings, with a typed parameter.
        Windows.WeakLaw->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.WeakLaw));
        script->OnModal([](QWidget* d) {
            Child<QRadioButton>(d, "BinomialChoice")->setChecked(true);
            TypeInto(Child<QLineEdit>(d, "BinomialPField"), QStringLiteral("0,5"));
            FillAndPress(d, {});
        });
        QVERIFY(Click(Windows.WeakLaw->SetupButton));
        QCOMPARE(script->PendingActions(), 0);

        // A settings dialog left open with a typed field, the sample window and the menu.
        Windows.BernoulliDialog->show();
        TypeInto(Child<QLineEdit>(Windows.BernoulliDialog, "EpsilonField"), QStringLiteral("0,5"));
        Windows.Sample->show();
        Windows.Menu->show();
        open = { Windows.Bernoulli, Windows.WeakLaw, Windows.BernoulliDialog, Windows.Sample,
            Windows.Menu };
    }
    void cleanupTestCase()
    {
        QVERIFY(script->Unexpected().isEmpty());
        delete script;
        for (QWidget* w : open)
            w->hide();
        Context().language.Use(Language::Hungarian);
    }

    // Hungarian -> English -> Hungarian with the windows open.
    void theTextsFollowAtOnce()
    {
        QList<QStringList> hungarian;
        for (QWidget* w : open)
            hungarian << Shown(w);
        const QString readout = Windows.Bernoulli->Readouts().Panel()->text();
        QVERIFY2(readout.contains(QLatin1Char(',')), qPrintable(readout));

        Choose(Language::English);
        QCOMPARE(Context().language.Current(), Language::English);
        // Each (window, text): the English expected, the Hungarian it replaced.
        const struct {
            QString now;
            QString english;
            QString original;
        } texts[] = {
            { Windows.Bernoulli->windowTitle(), QStringLiteral("Bernoulli's law of large numbers"),
                QStringLiteral("Bernoulli-féle nagy számok törvénye") },
            { Windows.Bernoulli->TitlePanel()->text(),
                QStringLiteral("Bernoulli's law of large numbers"),
                QStringLiteral("Bernoulli-féle nagy számok törvénye") },
            { Windows.Bernoulli->SetupButton->text(), QStringLiteral("Settings"),
                QStringLiteral("Beállítás") },
            { Windows.Bernoulli->BackButton->text(), QStringLiteral("Other law"),
                QStringLiteral("Másik törvény") },
            { Windows.Bernoulli->CountPanel->text(), QStringLiteral("Sample paths: 10"),
                QStringLiteral("Trajektóriák száma: 10") },
            { Windows.Bernoulli->Pictures().CopyAction()->text(), QStringLiteral("Copy picture"),
                QStringLiteral("Kép másolása") },
            { Windows.Bernoulli->Paces().PauseAction()->text(), QStringLiteral("Pause"),
                QStringLiteral("Szünet") },
            { Windows.Bernoulli->Readouts().Action()->text(), QStringLiteral("Readout"),
                QStringLiteral("Mérőszámok") },
            { Windows.WeakLaw->DistributionPanel->text(),
                QStringLiteral("Binomial distribution (number of trials r=5, p=0,5)"),
                QStringLiteral("Binomiális eloszlás (r rend=5; p paraméter=0,5)") },
            { Windows.BernoulliDialog->PlotButton->text(), QStringLiteral("Plot"),
                QStringLiteral("Ábrázolás") },
            { Child<QLabel>(Windows.BernoulliDialog, "ProbabilityLabel")->text(),
                QStringLiteral("probability"), QStringLiteral("valószínűség") },
            { Windows.Sample->windowTitle(), QStringLiteral("Samples"),
                QStringLiteral("Mintagenerálás") },
            { Windows.Sample->BinomialButton->text(), QStringLiteral("binomial"),
                QStringLiteral("binomiális") },
            { Windows.Menu->DemonstrateButton->text(), QStringLiteral("Demonstrate"),
                QStringLiteral("Demonstrálás") },
            { Windows.Menu->WeakLawChoice->text(), QStringLiteral("Weak law of large numbers"),
                QStringLiteral("Nagy számok gyenge törvénye") },
            { Windows.Menu->WeakLawChoice->accessibleName(),
                QStringLiteral("Weak law of large numbers"),
                QStringLiteral("Nagy számok gyenge törvénye") },
        };
        for (const auto& t : texts)
            QCOMPARE(t.now, t.english);
        // A longer caption gets the room it needs.
        for (QRadioButton* r : Windows.Menu->findChildren<QRadioButton*>())
            QVERIFY2(r->width() >= r->sizeHint().width(), qPrintable(r->text()));
        // The numbers the program writes take the point; what the user typed stays as typed.
        const QString englishReadout = Windows.Bernoulli->Readouts().Panel()->text();
        QVERIFY2(englishReadout.contains(QLatin1Char('.')) && !englishReadout.contains(','),
            qPrintable(englishReadout));
        QCOMPARE(Child<QLineEdit>(Windows.BernoulliDialog, "EpsilonField")->text(),
            QStringLiteral("0,5"));
        QCOMPARE(Child<QLineEdit>(Windows.BernoulliDialog, "ProbabilityField")->text(),
            QStringLiteral("0,1667"));
        // Read with the English decimal mark: the typed comma is refused now.
        double epsilon = 0;
        QVERIFY(!TextToReal(QStringLiteral("0,5"), epsilon, Context().language.Numbers()));
        QVERIFY(TextToReal(QStringLiteral("0.5"), epsilon, Context().language.Numbers()));
        for (int i = 0; i < open.size(); ++i)
            QVERIFY2(Shown(open[i]) != hungarian[i], qPrintable(open[i]->objectName()));

        Choose(Language::Hungarian);
        QCOMPARE(Windows.Bernoulli->Readouts().Panel()->text(), readout);
        for (int i = 0; i < open.size(); ++i)
            QCOMPARE(Shown(open[i]), hungarian[i]);
        // The table's Hungarian side is what the windows showed before the switch.
        QString before;
        for (const QStringList& window : hungarian)
            before += window.join(QLatin1Char('\n'));
        for (const auto& t : texts)
            QVERIFY2(before.contains(t.original), qPrintable(t.original));
    }

    // The panels the other laws fill at run time, told again from their state.
    void lawPanelsFollow_data()
    {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<bool>("setUp"); // "Beállítás" with the dialog's defaults first
        QTest::addColumn<QByteArray>("run");
        QTest::addColumn<QByteArray>("panel");
        QTest::newRow("series") << static_cast<QWidget*>(Windows.Frequency) << true
                                << QByteArray("RepeatButton") << QByteArray("CountPanel");
        QTest::newRow("Monte Carlo") << static_cast<QWidget*>(Windows.MonteCarlo) << true
                                     << QByteArray("RepeatButton") << QByteArray("PointCountLabel");
        QTest::newRow("Buffon") << static_cast<QWidget*>(Windows.Buffon) << false
                                << QByteArray("DropButton") << QByteArray("DropCountPanel");
        QTest::newRow("statistics") << static_cast<QWidget*>(Windows.Statistics) << true
                                    << QByteArray("RepeatButton") << QByteArray("SampleSizePanel");
    }
    void lawPanelsFollow()
    {
        QFETCH(QWidget*, window);
        QFETCH(bool, setUp);
        QFETCH(QByteArray, run);
        QFETCH(QByteArray, panel);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (setUp) {
            script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
            QVERIFY(ClickNamed(window, "SetupButton"));
        }
        QVERIFY(ClickNamed(window, run.constData()));
        QCOMPARE(script->PendingActions(), 0);
        auto* label = Child<QLabel>(window, panel.constData());
        QVERIFY(label);
        const QString before = label->text();
        const QStringList hungarian = Shown(window);

        Choose(Language::English);
        QVERIFY2(!label->text().trimmed().isEmpty() && label->text() != before,
            qPrintable(label->text()));
        QVERIFY(Shown(window) != hungarian);

        Choose(Language::Hungarian);
        QCOMPARE(label->text(), before);
        QCOMPARE(Shown(window), hungarian);
        window->hide();
    }

    // Every settings dialog and the sample window, made in Hungarian, say in English what the
    // same window made in English says, the captions taken from a law's core among them; and
    // back in Hungarian what they said before.
    void dialogsFollow()
    {
        const auto captions = [](QWidget* window) {
            // The captions and what a screen reader says for them (a field is named when
            // its dialog is shown).
            QStringList texts { window->windowTitle() };
            for (QWidget* c : window->findChildren<QWidget*>()) {
                if (auto* b = qobject_cast<QAbstractButton*>(c))
                    texts << c->objectName() + QStringLiteral(": ") + b->text()
                            + QStringLiteral(" / ") + c->accessibleName();
                else if (auto* l = qobject_cast<QLabel*>(c))
                    texts << c->objectName() + QStringLiteral(": ") + l->text();
            }
            return texts;
        };
        const std::pair<QWidget*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
            { Windows.BernoulliDialog,
                [] { return std::make_unique<BernoulliSettingsDialog>(Context()); } },
            { Windows.WeakLawDialog,
                [] { return std::make_unique<WeakLawSettingsDialog>(Context()); } },
            { Windows.SeriesDialog,
                [] { return std::make_unique<SeriesSettingsDialog>(Context()); } },
            { Windows.DecayDialog,
                [] { return std::make_unique<DecaySettingsDialog>(Context()); } },
            { Windows.MonteCarloDialog,
                [] { return std::make_unique<MonteCarloSettingsDialog>(Context()); } },
            { Windows.StatisticsDialog,
                [] { return std::make_unique<StatisticsSettingsDialog>(Context()); } },
            { Windows.Sample, [] { return std::make_unique<SampleWindow>(Context()); } },
        };
        QList<QStringList> hungarian;
        for (const auto& [window, make] : windows)
            hungarian << captions(window);

        Choose(Language::English);
        for (const auto& [window, make] : windows) {
            const std::unique_ptr<QWidget> english = make();
            QCOMPARE(captions(window), captions(english.get()));
        }

        Choose(Language::Hungarian);
        for (std::size_t i = 0; i < std::size(windows); ++i)
            QCOMPARE(captions(windows[i].first), hungarian[int(i)]);
    }

    // A field's spoken name follows its label into the other language and back.
    void fieldNamesFollow()
    {
        QWidget* dialog = Windows.DecayDialog;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* field = Child<QLineEdit>(dialog, "ProbabilityField");
        auto* label = Child<QLabel>(dialog, "ProbabilityPanel");
        QCOMPARE(field->accessibleName(), QStringLiteral("bomlás valószínűsége"));
        Choose(Language::English);
        QVERIFY(label->text() != QStringLiteral("bomlás valószínűsége"));
        QCOMPARE(field->accessibleName(), label->text());
        Choose(Language::Hungarian);
        QCOMPARE(field->accessibleName(), QStringLiteral("bomlás valószínűsége"));
        dialog->hide();
    }

    // Qt's own texts (the file dialog's) change with the menu's choice too.
    void qtOwnTextsFollow()
    {
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        const QString hungarian = cancel();
        QVERIFY(hungarian != QStringLiteral("Cancel"));
        for (Language language : { Language::English, Language::Hungarian }) {
            script->OnModal([language](QWidget* d) {
                auto* dialog = static_cast<LanguageDialog*>(d);
                (language == Language::English ? dialog->EnglishChoice : dialog->HungarianChoice)
                    ->setChecked(true);
                dialog->OkButton->click();
            });
            Windows.Menu->ChooseLanguage();
            QCOMPARE(script->PendingActions(), 0);
            QCOMPARE(Context().language.Current(), language);
            QCOMPARE(
                cancel(), language == Language::English ? QStringLiteral("Cancel") : hungarian);
        }
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
