// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: every window, dialog, menu and message shows no Hungarian letter or
// word (the language dialog's own bilingual texts aside).
#include "app/language_choice.h"
#include "app/main_menu.h"
#include "app/seed_dialog.h"
#include "app/windows.h"
#include "common/language.h"
#include "common/random.h"
#include "laws/bernoulli_window.h"
#include "laws/decay_window.h"
#include "laws/frequency_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "laws/weak_law_window.h"
#include "sample/sample_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

namespace {
// Texts meant to be read in both languages.
const QStringList Bilingual = { QStringLiteral("Nyelv / Language"),
    QStringLiteral("Nyelv / Language…"), QStringLiteral("Magyar"),
    QStringLiteral("A nyelv a program következő indításától érvényes.\n"
                   "The language applies from the next start of the program.") };

// The Hungarian letters, and words common in the program's Hungarian texts.
bool LooksHungarian(const QString& text)
{
    static const QRegularExpression hungarian(
        QStringLiteral(
            "[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]|\\b(száma|értéke|egész|szám|minta|mintaelem|eloszlás|eloszlású|"
            "törvény|törvénye|nem|igen|mag|szint|sorozat|szigma|epszilon|intervallum|vágólapon|"
            "kísérlet|trajektória|hossza|pozitív|lépés|Kilépés|Mégse|Sebesség|Szünet)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return !Bilingual.contains(text) && hungarian.match(text).hasMatch();
}

QString Spoken(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Every text a window shows or says: its title, its buttons, labels and their spoken names.
QStringList TextsOf(QWidget* window)
{
    QStringList texts { window->windowTitle() };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            texts << b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            texts << l->text();
        texts << Spoken(c) << c->accessibleDescription();
    }
    return texts;
}

QStringList TextsOf(QMenu* menu)
{
    QStringList texts { menu->title() };
    for (QAction* a : menu->actions()) {
        texts << a->text();
        if (a->menu())
            texts << TextsOf(a->menu());
    }
    return texts;
}

QStringList Hungarian(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (LooksHungarian(t))
            found << t;
    return found;
}

// Opens the window's right-click menu at `at` and returns its texts (submenus included).
QStringList ContextMenuTexts(QWidget* window, QPoint at)
{
    QStringList texts;
    bool seen = false;
    QTimer::singleShot(200, window, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen = true;
            texts = TextsOf(menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
    if (!seen)
        texts << QStringLiteral("(no menu)");
    return texts;
}

QWidget* WindowNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

const char* const WindowNames[] = { "MainMenu", "BernoulliWindow", "BernoulliSettingsDialog",
    "FrequencyWindow", "SeriesSettingsDialog", "GaltonWindow", "MoivreLaplaceWindow", "DecayWindow",
    "DecaySettingsDialog", "MonteCarloWindow", "MonteCarloSettingsDialog", "BuffonWindow",
    "WeakLawWindow", "WeakLawSettingsDialog", "StatisticsWindow", "StatisticsSettingsDialog",
    "SampleWindow" };
} // namespace

class TestEnglish : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseLanguage(Language::English);
        EnsureProgramWindows();
    }
    void cleanupTestCase() { UseLanguage(Language::Hungarian); }

    // The check itself: it must see the Hungarian texts it is there to catch.
    void theCheckSeesHungarian_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hungarian");
        QTest::newRow("accent") << "Kép mentése…" << true;
        QTest::newRow("capital accent") << "Ábrázolás" << true;
        QTest::newRow("word without accent") << "k darab sorozat" << true;
        QTest::newRow("English") << "Drop needle k times" << false;
        QTest::newRow("formula") << "f(x) = sin(x)" << false;
        QTest::newRow("bilingual") << "Nyelv / Language…" << false;
    }
    void theCheckSeesHungarian()
    {
        QFETCH(QString, text);
        QFETCH(bool, hungarian);
        QCOMPARE(LooksHungarian(text), hungarian);
    }

    void windowsAreEnglish_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* w : WindowNames)
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void windowsAreEnglish()
    {
        QFETCH(QString, window);
        QWidget* w = WindowNamed(window);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList left = Hungarian(TextsOf(w));
        w->hide();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }

    // The picture's right-click menu of each law window, its pace submenu included.
    void lawMenusAreEnglish_data()
    {
        QTest::addColumn<int>("law");
        for (int i = 0; i < 9; ++i)
            QTest::newRow(qPrintable(LawWindows()[i]->objectName())) << i;
    }
    void lawMenusAreEnglish()
    {
        QFETCH(int, law);
        LawWindow* w = LawWindows()[law];
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList texts = ContextMenuTexts(w, QPoint(w->width() / 2, w->height() / 2));
        w->hide();
        QVERIFY(texts.size() > 8);
        QVERIFY2(!texts.contains(QStringLiteral("(no menu)")), "no right-click menu");
        const QStringList left = Hungarian(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        // The pace panel's status while paused.
        w->Runs().Pace().TogglePause();
        const QString status = w->PacePanel()->text();
        w->Runs().Pace().TogglePause();
        QVERIFY(!status.isEmpty());
        QVERIFY2(!LooksHungarian(status), qPrintable(status));
    }

    void mainMenuAndItsDialogsAreEnglish()
    {
        Windows.Menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.Menu));
        QStringList texts = ContextMenuTexts(Windows.Menu, QPoint(5, 5));
        QVERIFY(texts.contains(QStringLiteral("Nyelv / Language…")));
        Windows.Menu->hide();
        SeedDialog seed(7, nullptr);
        texts << TextsOf(&seed);
        LanguageDialog language(nullptr);
        texts << TextsOf(&language);
        const QStringList left = Hungarian(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }

    // A field reads the decimal point in English and refuses the comma with the English message.
    void fieldsReadThePoint_data()
    {
        QTest::addColumn<QString>("probability");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("point") << "0.25" << true;
        QTest::newRow("comma") << "0,25" << false;
    }
    void fieldsReadThePoint()
    {
        QFETCH(QString, probability);
        QFETCH(bool, accepted);
        BernoulliSettingsDialog& dialog = *Windows.BernoulliDialog;
        QCOMPARE(Child<QLineEdit>(&dialog, "ProbabilityField")->text(), QStringLiteral("0.1667"));
        TypeInto(Child<QLineEdit>(&dialog, "ProbabilityField"), probability);
        ModalScript script;
        const std::optional<BernoulliSettings> settings = dialog.Check();
        TypeInto(Child<QLineEdit>(&dialog, "ProbabilityField"), QStringLiteral("0.1667"));
        QCOMPARE(settings.has_value(), accepted);
        if (accepted) {
            QCOMPARE(settings->p, 0.25);
            QCOMPARE(script.Messages(), QStringList());
        } else {
            QTRY_COMPARE(script.Messages(),
                QStringList {
                    QStringLiteral("The probability is a positive number less than 1!") });
        }
    }

    // The same seed gives the same sample in both languages: only the decimal separator and
    // the header's words differ.
    void reportFollowsTheLanguage()
    {
        const auto report = [](Language language) {
            UseLanguage(language);
            RandomSetSeed(99);
            ModalScript script;
            Child<QPushButton>(Windows.Sample, "UniformButton")->click();
            UseLanguage(Language::English);
            return QGuiApplication::clipboard()->text();
        };
        const QStringList english = report(Language::English).split(QLatin1Char('\n'));
        const QStringList hungarian = report(Language::Hungarian).split(QLatin1Char('\n'));
        QCOMPARE(english.size(), hungarian.size());
        QCOMPARE(english.value(0), QStringLiteral("Uniform sample, size = 10"));
        QCOMPARE(hungarian.value(0), QStringLiteral("Egyenletes eloszlású minta elemszáma = 10"));
        const int values = int(english.indexOf(QStringLiteral("sample:"))) + 2;
        QCOMPARE(hungarian.indexOf(QStringLiteral("minta:")) + 2, values);
        int fractions = 0;
        for (int i = 1; i < english.size(); ++i) {
            if (i == values - 2)
                continue;
            QVERIFY2(!english[i].contains(QLatin1Char(',')), qPrintable(english[i]));
            fractions += english[i].contains(QLatin1Char('.'));
            QCOMPARE(QString(english[i]).replace(QLatin1Char('.'), QLatin1Char(',')), hungarian[i]);
        }
        QCOMPARE(fractions, 10);
    }

    // The messages of refused fields: every field of every dialog with fields emptied, every sample
    // button pressed with empty fields, k refused in every law window.
    void messagesAreEnglish_data()
    {
        QTest::addColumn<int>("which");
        const char* names[] = { "Bernoulli dialog", "series dialog", "decay dialog",
            "Monte Carlo dialog", "weak law dialog", "sample window", "k fields" };
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void messagesAreEnglish()
    {
        QFETCH(int, which);
        ModalScript script;
        const auto emptied = [](QWidget* w) {
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                e->setText(QString());
            return w;
        };
        switch (which) {
        case 0:
            emptied(Windows.BernoulliDialog), Windows.BernoulliDialog->Check();
            break;
        case 1:
            emptied(Windows.SeriesDialog), Windows.SeriesDialog->Check();
            break;
        case 2:
            emptied(Windows.DecayDialog), Windows.DecayDialog->Check();
            break;
        case 3:
            emptied(Windows.MonteCarloDialog), Windows.MonteCarloDialog->Check();
            break;
        case 4:
            emptied(Windows.WeakLawDialog), Windows.WeakLawDialog->Check();
            break;
        case 5:
            emptied(Windows.Sample);
            for (QPushButton* b : Windows.Sample->findChildren<QPushButton*>())
                b->click();
            break;
        default:
            for (LawWindow* w : LawWindows()) {
                if (!w->KField())
                    continue;
                w->KField()->setText(QStringLiteral("x"));
                int32_t k = 0;
                w->CheckK(k);
            }
        }
        QTRY_VERIFY(script.Messages().size() > 0);
        QCOMPARE(script.Unexpected(), QStringList());
        const QStringList left = Hungarian(script.Messages());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
