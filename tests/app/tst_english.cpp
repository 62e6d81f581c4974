// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: every window, dialog, menu, message, readout, counter and report shows
// no Hungarian text (the language dialog's own bilingual texts aside). A text counts as Hungarian
// when it has a Hungarian letter or a common Hungarian word, when it or one of its lines is a
// Hungarian source text of the translation file, or when it has a word that only the Hungarian
// side of that file uses.
#include "app/language_choice.h"
#include "app/main_menu.h"
#include "app/seed_dialog.h"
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
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>

namespace {
// Texts meant to be read in both languages.
const QStringList Bilingual = { QStringLiteral("Nyelv / Language"),
    QStringLiteral("Nyelv / Language…"), QStringLiteral("Magyar") };

// The Hungarian letters, and words common in the program's Hungarian texts.
bool HasHungarianWord(const QString& text)
{
    static const QRegularExpression hungarian(
        QStringLiteral(
            "[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]|\\b(száma|értéke|egész|szám|minta|mintaelem|eloszlás|eloszlású|"
            "törvény|törvénye|nem|igen|mag|szint|sorozat|szigma|epszilon|intervallum|vágólapon|"
            "kísérlet|trajektória|hossza|pozitív|lépés|Kilépés|Mégse|Sebesség|Szünet)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return hungarian.match(text).hasMatch();
}

// The Hungarian side of the translation file: every source text that has an English text of its
// own (whole and line by line), and the words of three letters or more that occur in some source
// text and in no English one.
class HungarianSources {
public:
    bool Load(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString source;
        QSet<QString> sourceWords, englishWords;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString english = xml.readElementText();
                if (english != source) {
                    texts_.insert(source.trimmed());
                    for (const QString& line : source.split(QLatin1Char('\n')))
                        if (!line.trimmed().isEmpty())
                            texts_.insert(line.trimmed());
                }
                sourceWords.unite(Words(source));
                englishWords.unite(Words(english));
            }
        }
        for (const QString& b : Bilingual)
            englishWords.unite(Words(b));
        words_ = sourceWords - englishWords;
        if (xml.hasError())
            qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return !xml.hasError();
    }
    int TextCount() const { return int(texts_.size()); }
    int WordCount() const { return int(words_.size()); }

    // The part of `text` that is Hungarian (empty when none).
    QString HungarianIn(const QString& text) const
    {
        if (Bilingual.contains(text))
            return {};
        if (texts_.contains(text.trimmed()))
            return text;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (HasHungarianWord(line) || texts_.contains(line.trimmed()))
                return line;
            for (const QString& word : Words(line))
                if (words_.contains(word))
                    return QStringLiteral("%1 (in \"%2\")").arg(word, line);
        }
        return {};
    }

private:
    static QSet<QString> Words(const QString& text)
    {
        static const QRegularExpression word(
            QStringLiteral("\\p{L}{3,}"), QRegularExpression::UseUnicodePropertiesOption);
        QSet<QString> words;
        for (const QRegularExpressionMatch& m : word.globalMatch(text))
            words.insert(m.captured().toLower());
        return words;
    }

    QSet<QString> texts_;
    QSet<QString> words_;
};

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
    HungarianSources sources;

    bool LooksHungarian(const QString& text) const { return !sources.HungarianIn(text).isEmpty(); }
    // The Hungarian parts of `texts`.
    QStringList Hungarian(const QStringList& texts) const
    {
        QStringList found;
        for (const QString& t : texts) {
            const QString part = sources.HungarianIn(t);
            if (!part.isEmpty())
                found << part;
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sources.Load(QStringLiteral(MIRTOVA_TS_FILE)));
        QVERIFY(sources.TextCount() > 150);
        QVERIFY(sources.WordCount() > 150);
        // The program started in English, as --lang en starts it.
        qputenv("MIRTOVA_TEST_LANGUAGE", "en");
        EnsureProgramWindows();
    }
    void cleanupTestCase() { Context().language.Use(Language::Hungarian); }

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
        // Hungarian without a Hungarian letter: words only the Hungarian texts use.
        QTest::newRow("readout name") << "Mintaelemek (m)" << true;
        QTest::newRow("glued fragment") << "Uniform distribution [0; 1] intervallumon" << true;
        QTest::newRow("one line of several") << "Trials (m): 500\nMintaelemek (m): 500" << true;
        QTest::newRow("English readout") << "Sample size (m): 500\nChebyshev bound: 0.25" << false;
        QTest::newRow("English report header") << "Normal sample, size = 10" << false;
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
        const QString status = w->Paces().Panel()->text();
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
        LanguageDialog language(Context().language, nullptr);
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
                    QStringLiteral("The probability must be a positive number less than 1!") });
        }
    }

    // The same seed gives the same sample in both languages: only the decimal separator and
    // the header's words differ.
    void reportFollowsTheLanguage()
    {
        const auto report = [](Language language) {
            Context().language.Use(language);
            Random().SetSeed(99);
            ModalScript script;
            Child<QPushButton>(Windows.Sample, "UniformButton")->click();
            Context().language.Use(Language::English);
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

    // Every law window after a setup with the dialog's defaults (each distribution of the
    // dialogs that offer several) and a press of each of its other buttons, with the readout on
    // show: its title, panels, counters, readout and the description of the distribution.
    void lawWindowsAfterARunAreEnglish_data()
    {
        QTest::addColumn<int>("law");
        QTest::addColumn<QStringList>("fields");
        const std::vector<LawWindow*> laws = LawWindows();
        for (int i = 0; i < int(laws.size()); ++i) {
            const QString name = laws[i]->objectName();
            if (laws[i] == Windows.WeakLaw) {
                for (const char* choice : { "BinomialChoice", "UniformChoice", "ExponentialChoice",
                         "NormalChoice", "CauchyChoice" })
                    QTest::addRow("%s %s", qPrintable(name), choice)
                        << i << QStringList { QString::fromLatin1(choice) };
            } else if (laws[i] == Windows.Statistics) {
                for (const char* choice :
                    { "BinomialChoice", "UniformChoice", "ExponentialChoice", "CauchyChoice" })
                    QTest::addRow("%s %s", qPrintable(name), choice)
                        << i << QStringList { QString::fromLatin1(choice) };
            } else {
                QTest::newRow(qPrintable(name)) << i << QStringList();
            }
        }
    }
    void lawWindowsAfterARunAreEnglish()
    {
        QFETCH(int, law);
        QFETCH(QStringList, fields);
        LawWindow* w = LawWindows()[law];
        Context().readoutChoice.setChecked(true);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        ModalScript script;
        const QString before = w->Readouts().Panel()->text();
        if (auto* setup = w->findChild<QPushButton*>(QStringLiteral("SetupButton"))) {
            script.OnModal([&fields](QWidget* d) { FillFields(d, fields); });
            QVERIFY(Click(setup));
            QCOMPARE(script.PendingActions(), 0);
        }
        if (w->KField()) // enough needles for a crossing, few sample paths and series
            TypeInto(
                w->KField(), w == Windows.Buffon ? QStringLiteral("300") : QStringLiteral("3"));
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            const QString name = b->objectName();
            if (name != QLatin1String("SetupButton") && name != QLatin1String("BackButton")
                && name != QLatin1String("ExitButton") && b->isVisible() && b->isEnabled())
                QVERIFY2(Click(b), qPrintable(name));
        }
        QCoreApplication::processEvents();
        const QString readout = w->Readouts().Panel()->text();
        const QStringList texts = TextsOf(w);
        w->LeaveForMenu();
        Context().readoutChoice.setChecked(false);
        QCOMPARE(script.Unexpected(), QStringList());
        QCOMPARE(script.Messages(), QStringList());
        // The run filled the readout in.
        QVERIFY(!readout.isEmpty());
        QVERIFY(readout != before);
        const QStringList left = Hungarian(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }

    // The report of every distribution with the sample window's default fields, and the message
    // that it is on the clipboard.
    void reportsAreEnglish()
    {
        ModalScript script;
        Child<QPlainTextEdit>(Windows.Sample, "PossibleValuesMemo")
            ->setPlainText(QStringLiteral("a\nb"));
        QStringList texts;
        int reports = 0;
        for (QPushButton* b : Windows.Sample->findChildren<QPushButton*>()) {
            if (!b->objectName().endsWith(QLatin1String("Button")))
                continue;
            QGuiApplication::clipboard()->clear();
            b->click();
            const QString report = QGuiApplication::clipboard()->text();
            reports += !report.isEmpty();
            texts << report.split(QLatin1Char('\n'));
        }
        QTRY_VERIFY(script.Messages().size() >= reports);
        QCOMPARE(script.Unexpected(), QStringList());
        QCOMPARE(reports, 11);
        texts << script.Messages();
        const QStringList left = Hungarian(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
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
