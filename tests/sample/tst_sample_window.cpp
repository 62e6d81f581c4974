// SPDX-License-Identifier: GPL-3.0-or-later
// The sample window as a student meets it: its layout, the checks of each button with their
// messages in order, the report on the clipboard, and the clipboard kept on refusal or cancel.
#include "common/random.h"
#include "frame/platform.h"
#include "sample/report.h"
#include "sample/sample_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QThread>
#include <new>
#include <random>
#include <string_view>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif

using Fields = QList<QPair<QString, QString>>;
// Registers the field list type with Qt's meta-type system so that the data tables below can use
// it as a column type.
Q_DECLARE_METATYPE(Fields)

namespace {
// Written to the clipboard before each test. Every test that expects a refusal, a cancel or a
// memory failure compares the clipboard with it byte for byte, which shows that no report replaced
// it.
const QByteArray kSentinel = "valami más\n";
// The sample size message. Whenever the size field is refused, this message comes first, before
// the messages of the distribution's own fields.
const char* const kSize = "A mintaelemek száma pozitív egész!";

// Default texts of every field, in focus order.
const QList<QPair<const char*, const char*>> kDefaults { { "SampleSizeField", "10" },
    { "BinomialNField", "1" }, { "BinomialPField", "0,5" }, { "PoissonLambdaField", "1" },
    { "HypergeometricBallsField", "2" }, { "HypergeometricMarkedField", "1" },
    { "HypergeometricDrawnField", "1" }, { "GeometricPField", "0,5" }, { "UniformAField", "0" },
    { "UniformBField", "1" }, { "GammaNField", "1" }, { "GammaLambdaField", "1" },
    { "NormalMeanField", "0" }, { "NormalSigmaField", "1" }, { "ChiSquareNField", "1" },
    { "StudentNField", "1" }, { "FNField", "1" }, { "FMField", "1" } };

// The cast takes for granted that Windows.Sample holds the sample window. Tests call this each
// time instead of keeping the pointer.
SampleWindow* Window()
{
    return static_cast<SampleWindow*>(Windows.Sample);
}

// Returns the raw bytes of the text/plain data, so tests can check the UTF-8 encoding exactly. If
// the clipboard has no MIME data, it returns an empty array.
QByteArray Clipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QStringLiteral("text/plain")) : QByteArray();
}

// Types the fields (and the possible values), presses the button, returns the messages shown.
QStringList Press(const char* button, const Fields& fields, const QString& memo = {})
{
    // The script is created before any typing and before the click, so it is already in place when
    // the click opens message boxes.
    ModalScript script;
    // Only the listed fields are typed into. The others keep the defaults that init restored, so
    // each data row names only the fields that differ from those defaults.
    for (const auto& [name, text] : fields)
        TypeInto(Child<QLineEdit>(Window(), qPrintable(name)), text);
    // The list of possible values is always replaced. With the default empty text, the box stays
    // empty.
    Window()->PossibleValuesMemo->setPlainText(memo);
    // click() emits its signal at once, so the button's checks and any dialogs they open run
    // before it returns. Because of that, Messages() already holds every message shown.
    Child<QPushButton>(Window(), button)->click();
    return script.Messages();
}

#if defined(__x86_64__) && defined(__GNUC__)
// Whether the processor tells which register states are in use (XGETBV with ECX = 1).
bool CanSeeUpperVectorState()
{
    // Before XGETBV may run, CPUID leaf 1 must report OSXSAVE and AVX in ECX. After that, leaf 0xD
    // sub-leaf 1 bit 2 of EAX tells whether the ECX = 1 form, which reports the state components
    // in use, is supported.
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
        return false;
    return __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & (1u << 2));
}
bool UpperVectorStateInUse()
{
    unsigned low = 0, high = 0;
    // With ECX = 1, XGETBV returns the in-use bitmap of the state components. Bit 2 of the low
    // half is the state of the upper halves of the vector registers.
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return low & (1u << 2);
}
// What Qt's AVX drawing code can leave behind: the upper half of a vector register in use.
void LeaveUpperVectorStateInUse()
{
    // Comparing ymm0 with itself sets all 256 bits, including the upper 128, so the upper state is
    // marked in use. The clobber list names xmm0 because ymm0 is the same register.
    asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}
#else
// On other targets this returns false, so the vector state test skips, and the two functions below
// are never relied on.
bool CanSeeUpperVectorState()
{
    return false;
}
bool UpperVectorStateInUse()
{
    return false;
}
void LeaveUpperVectorStateInUse() { }
#endif

// Decodes each literal as UTF-8 into a string list. The expected messages and headers contain
// accented letters.
QStringList Utf8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}
} // namespace

// Each private slot is one test. initTestCase runs once, init runs before each test, and cleanup
// runs after each test, including after each data row.
class TestSampleWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        // The window stays shown for the whole run. The focus chain and key tests need it to be
        // visible.
        Window()->show();
    }
    void init()
    {
        // Restores every field to its default before each test, so the tests do not depend on
        // their order, and rows that leave a field out test its default.
        for (const auto& [name, text] : kDefaults)
            Child<QLineEdit>(Window(), name)->setText(QString::fromUtf8(text));
        Window()->PossibleValuesMemo->clear();
        // Each test starts with the sentinel on the clipboard, so a later comparison with
        // kSentinel proves that nothing was written.
        platform::SetClipboardUtf8(kSentinel);
    }
    void cleanup()
    {
        // Passing empty functions removes the probes installed by the memory tests, so they cannot
        // affect later tests.
        SetAvailableMemoryProbe({});
        SetAllocationProbe({});
    }

    void layout()
    {
        SampleWindow* w = Window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Mintagenerálás"));
        QCOMPARE(w->size(), QSize(518, 545));
        // Neither minimize nor maximize is allowed, but the close box must be present. The escape
        // test relies on that close behaviour.
        QVERIFY(
            !(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w->palette().color(QPalette::Window), QColor(232, 232, 231));
        QCOMPARE(w->font().pixelSize(), 13);
        QCOMPARE(w->BinomialButton->geometry(), QRect(8, 48, 144, 24));
        QCOMPARE(w->FButton->text(), QStringLiteral("F(n,m)"));
        QCOMPARE(w->DiscreteUniformButton->text(), QStringLiteral("diszkrét egyenletes"));
        QCOMPARE(w->HypergeometricDrawnField->geometry(), QRect(438, 232, 70, 24));
        QCOMPARE(w->PossibleValuesMemo->geometry(), QRect(438, 160, 70, 65));
        // The defaults seen here are the ones init just set, so this also checks that kDefaults
        // names real fields.
        for (const auto& [name, text] : kDefaults)
            QCOMPARE(Child<QLineEdit>(w, name)->text(), QString::fromUtf8(text));
        // Tab walks the fields and buttons in the order of the rows.
        const QStringList order { "SampleSizeField", "BinomialNField", "BinomialPField",
            "BinomialButton", "PoissonLambdaField", "PoissonButton", "PossibleValuesMemo",
            "DiscreteUniformButton", "HypergeometricBallsField", "HypergeometricMarkedField",
            "HypergeometricDrawnField", "HypergeometricButton", "GeometricPField",
            "GeometricButton", "UniformAField", "UniformBField", "UniformButton", "GammaNField",
            "GammaLambdaField", "GammaButton", "NormalMeanField", "NormalSigmaField",
            "NormalButton", "ChiSquareNField", "ChiSquareButton", "StudentNField", "StudentButton",
            "FNField", "FMField", "FButton" };
        // Follows nextInFocusChain from the size field. It keeps only widgets that take tab focus
        // and whose parent is the window itself, which leaves out widgets nested inside other
        // widgets. The walk stops when it returns to the start, and the cap of 40 ends it if the
        // chain never closes. The expected order has 30 names.
        QStringList chain;
        QWidget* at = w->SampleSizeField;
        do {
            if (at->focusPolicy() & Qt::TabFocus && at->parentWidget() == w)
                chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at != w->SampleSizeField && chain.size() < 40);
        QCOMPARE(chain, order);
    }

    void defaultBinomialReport()
    {
        // With the default n = 1, every value must be 0 or 1.
        QCOMPARE(
            Press("BinomialButton", {}), Utf8({ "A binomiális eloszlású minta a vágólapon van!" }));
        const QByteArray text = Clipboard();
        QVERIFY(text.endsWith('\n'));
        // The trailing newline is dropped before splitting, so there is no empty last element. The
        // 16 lines are 3 header lines, 3 separator lines and the 10 values of the default size.
        const QList<QByteArray> lines = text.chopped(1).split('\n');
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines.mid(0, 6),
            QList<QByteArray>({ "Binomiális eloszlású minta elemszáma = 10", "n = 1", "p = 0,5",
                " ", "minta:", " " }));
        for (const QByteArray& v : lines.mid(6))
            QVERIFY(v == "0" || v == "1");
    }

    // Each row gives the button, the fields to type, the text for the list of values, and the
    // messages expected in order. Every refused field gets a message; checking does not stop at
    // the first one.
    void refusals_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("messages");
        auto row = [](const char* name, const char* button, Fields f,
                       std::initializer_list<const char*> m, const char* memo = "") {
            QTest::newRow(name) << QString::fromLatin1(button) << f << QString::fromUtf8(memo)
                                << Utf8(m);
        };
        row("size 0", "BinomialButton", { { "SampleSizeField", "0" } }, { kSize });
        // "-3" is refused as the size, and p = 1 is refused because p must be below 1. The two
        // messages come in the order of the fields.
        row("size -3, then p", "BinomialButton",
            { { "SampleSizeField", "-3" }, { "BinomialPField", "1" } },
            { kSize, "A p értéke 1-nél kisebb pozitív szám!" });
        // "0.5" is refused while the default "0,5" is accepted, so only a decimal comma is taken.
        row("size letters, n and p", "BinomialButton",
            { { "SampleSizeField", "abc" }, { "BinomialNField", "0" },
                { "BinomialPField", "0.5" } },
            { kSize, "Az n értéke pozitív egész!", "A p értéke 1-nél kisebb pozitív szám!" });
        row("Poisson lambda 0", "PoissonButton", { { "PoissonLambdaField", "0" } },
            { "A lambda értéke pozitív szám!" });
        // Exponent notation is parsed, so 2E9 reaches the upper bound check instead of being
        // refused as text.
        row("Poisson lambda beyond 10^9", "PoissonButton", { { "PoissonLambdaField", "2E9" } },
            { "A lambda értéke legfeljebb 1000000000 lehet!" });
        row("discrete uniform, empty box", "DiscreteUniformButton", {},
            { "Adja meg a lehetséges értékeket!" });
        // An empty size field and an empty list of values are reported together, the size first.
        row("discrete uniform, size wrong too", "DiscreteUniformButton",
            { { "SampleSizeField", "" } }, { kSize, "Adja meg a lehetséges értékeket!" });
        row("hypergeometric M = N", "HypergeometricButton",
            { { "HypergeometricMarkedField", "2" } },
            { "Az M értéke N-től kisebb pozitív egész!" });
        row("hypergeometric n = N", "HypergeometricButton", { { "HypergeometricDrawnField", "2" } },
            { "Az n értéke N-től kisebb pozitív egész!" });
        // When N is not a number, M and n are only checked for being positive: M = 5 passes, and n
        // = 0 is refused.
        row("hypergeometric N wrong: M, n only positive", "HypergeometricButton",
            { { "HypergeometricBallsField", "x" }, { "HypergeometricMarkedField", "5" },
                { "HypergeometricDrawnField", "0" } },
            { "Az N értéke pozitív egész!", "Az n értéke N-től kisebb pozitív egész!" });
        // An N of 0 still converts to a number, so the defaults M = 1 and n = 1 are compared with
        // it, and all three fields are refused.
        row("hypergeometric N 0 converts: M and n compared with it", "HypergeometricButton",
            { { "HypergeometricBallsField", "0" } },
            { "Az N értéke pozitív egész!", "Az M értéke N-től kisebb pozitív egész!",
                "Az n értéke N-től kisebb pozitív egész!" });
        row("geometric p 1", "GeometricButton", { { "GeometricPField", "1" } },
            { "A p értéke 1-nél kisebb pozitív szám!" });
        // 0,00000009 lies in the open interval (0, 1) but below 1E-7, so it gets the bound
        // message, after the size message.
        row("geometric p below the 32-bit bound, after the size", "GeometricButton",
            { { "SampleSizeField", "0" }, { "GeometricPField", "0,00000009" } },
            { kSize, "A p értéke nem lehet kisebb 0,0000001-nél!" });
        row("geometric p 0 gets only its own message", "GeometricButton",
            { { "GeometricPField", "0" } }, { "A p értéke 1-nél kisebb pozitív szám!" });
        row("uniform a = b", "UniformButton",
            { { "UniformAField", "1" }, { "UniformBField", "1" } },
            { "A b értéke a-nál nagyobb szám!" });
        // When a is not a number, b = 0 is only checked for being a number and is not compared
        // with a.
        row("uniform a wrong: b only a number", "UniformButton",
            { { "UniformAField", "1.5" }, { "UniformBField", "0" } }, { "Az a értéke egy szám!" });
        row("normal m and sigma", "NormalButton",
            { { "NormalMeanField", "a" }, { "NormalSigmaField", "0" } },
            { "Az m értéke egy szám!", "A szigma értéke pozitív szám!" });
        // 1E400 overflows a double, so it is refused as not a number instead of being taken as
        // infinity.
        row("real beyond the double range", "NormalButton", { { "NormalMeanField", "1E400" } },
            { "Az m értéke egy szám!" });
        row("gamma checks n before lambda", "GammaButton",
            { { "GammaNField", "0" }, { "GammaLambdaField", "-1" } },
            { "Az n pozitív egész!", "A lambda pozitív szám!" });
        row("chi-square n empty", "ChiSquareButton", { { "ChiSquareNField", "" } },
            { "Az n pozitív egész!" });
        row("Student n 1,5", "StudentButton", { { "StudentNField", "1,5" } },
            { "Az n pozitív egész!" });
        // 3000000000 is beyond the 32-bit signed range, so m is refused.
        row("F n and m", "FButton", { { "FNField", "0" }, { "FMField", "3000000000" } },
            { "Az n pozitív egész!", "Az m pozitív egész!" });
    }
    void refusals()
    {
        QFETCH(QString, button);
        QFETCH(Fields, fields);
        QFETCH(QString, memo);
        QFETCH(QStringList, messages);
        QCOMPARE(Press(qPrintable(button), fields, memo), messages);
        // A refusal leaves the clipboard as init set it.
        QCOMPARE(Clipboard(), kSentinel);
    }

    // Each row gives the header lines expected, a pattern that every value line must match, the
    // number of values and the single message expected.
    void reports_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QString>("value"); // pattern every value line matches
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        const char* integer = "0|[1-9][0-9]*";
        // Matches an optional minus, an integer part without leading zeros, an optional comma
        // fraction without trailing zeros, and an optional E exponent. For example, "-1,25E-3"
        // matches but "1,50" and "01" do not.
        const char* real = "-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?(E-?[1-9][0-9]*)?";
        auto row = [](const char* name, const char* button, Fields f, const char* memo,
                       std::initializer_list<const char*> head, const char* value, int count,
                       const char* message) {
            QTest::newRow(name) << QString::fromLatin1(button) << f << QString::fromUtf8(memo)
                                << Utf8(head) << QString::fromUtf8(value) << count
                                << QString::fromUtf8(message);
        };
        // The size "010" is echoed as 10, but p keeps its typed form "0,50". Row 306 likewise
        // keeps "1e1", and row 302 keeps "1E-7".
        row("binomial as typed", "BinomialButton",
            { { "SampleSizeField", "010" }, { "BinomialNField", "5" },
                { "BinomialPField", "0,50" } },
            "", { "Binomiális eloszlású minta elemszáma = 10", "n = 5", "p = 0,50" }, "[0-5]", 10,
            "A binomiális eloszlású minta a vágólapon van!");
        row("Poisson", "PoissonButton", { { "PoissonLambdaField", "2,5" } }, "",
            { "Poisson-eloszlású minta elemszáma = 10", "lambda = 2,5" }, integer, 10,
            "A Poisson-eloszlású minta a vágólapon van!");
        row("discrete uniform, three words", "DiscreteUniformButton", {}, "alma\nkörte\nszilva\n",
            { "Diszkrét egyenletes eloszlású minta elemszáma = 10", "Lehetséges értékek:", "alma",
                "körte", "szilva" },
            "alma|körte|szilva", 10, "A diszkrét egyenletes eloszlású minta a vágólapon van!");
        row("hypergeometric defaults", "HypergeometricButton", {}, "",
            { "Hipergeometrikus eloszlású minta elemszáma = 10", "N = 2", "M = 1", "n = 1" }, "0|1",
            10, "A hipergeometrikus eloszlású minta a vágólapon van!");
        row("geometric", "GeometricButton", {}, "",
            { "Geometriai eloszlású minta elemszáma = 10", "p = 0,5" }, "[1-9][0-9]*", 10,
            "A geometriai eloszlású minta a vágólapon van!");
        row("geometric at the smallest p", "GeometricButton",
            { { "SampleSizeField", "2" }, { "GeometricPField", "1E-7" } }, "",
            { "Geometriai eloszlású minta elemszáma = 2", "p = 1E-7" }, "[1-9][0-9]*", 2,
            "A geometriai eloszlású minta a vágólapon van!");
        row("uniform", "UniformButton", { { "UniformAField", "-1" }, { "UniformBField", "1e1" } },
            "", { "Egyenletes eloszlású minta elemszáma = 10", "a = -1", "b = 1e1" }, real, 10,
            "Az egyenletes eloszlású minta a vágólapon van!");
        row("normal, sample size 1", "NormalButton", { { "SampleSizeField", "1" } }, "",
            { "Normális eloszlású minta elemszáma = 1", "m = 0", "szigma = 1" }, real, 1,
            "A normális eloszlású minta a vágólapon van!");
        // The fields are typed n first, but the header lists lambda before n.
        row("gamma names lambda first", "GammaButton",
            { { "GammaNField", "3" }, { "GammaLambdaField", "0,5" } }, "",
            { "Gamma eloszlású minta elemszáma = 10", "lambda = 0,5", "n = 3" }, real, 10,
            "A gamma eloszlású minta a vágólapon van!");
        row("chi-square", "ChiSquareButton", {}, "",
            { "Khi-négyzet eloszlású minta elemszáma = 10", "n = 1" }, real, 10,
            "A khi-négyzet eloszlású minta a vágólapon van!");
        row("Student", "StudentButton", {}, "",
            { "Student eloszlású minta elemszáma = 10", "n = 1" }, real, 10,
            "A Student eloszlású minta a vágólapon van!");
        row("F", "FButton", { { "FMField", "2" } }, "",
            { "F(n,m)-eloszlású minta elemszáma = 10", "n = 1", "m = 2" }, real, 10,
            "Az F-eloszlású minta a vágólapon van!");
    }
    void reports()
    {
        QFETCH(QString, button);
        QFETCH(Fields, fields);
        QFETCH(QString, memo);
        QFETCH(QStringList, head);
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(QString, message);
        QCOMPARE(Press(qPrintable(button), fields, memo), QStringList { message });
        const QByteArray text = Clipboard();
        QVERIFY(text.endsWith('\n'));
        // The trailing newline is removed before splitting, so the number of lines is exactly
        // header + 3 separators + values.
        const QStringList lines = QString::fromUtf8(text.chopped(1)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), head.size() + 3 + count);
        QCOMPARE(lines.mid(0, head.size()), head);
        QCOMPARE(lines.mid(head.size(), 3), QStringList({ " ", "minta:", " " }));
        // anchoredPattern requires the whole line to match. A failing line is printed with the
        // failure.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(value));
        for (const QString& v : lines.mid(head.size() + 3))
            QVERIFY2(pattern.match(v).hasMatch(), qPrintable(v));
    }

    // From "x\n\nx\n" the values are x, the empty string and x. Because x is listed twice, it
    // should be drawn about two thirds of the time.
    void discreteValuesKeepEmptyLinesAndRepeats()
    {
        // An empty line inside is a value; only the empty last line after a break is not.
        QCOMPARE(
            Press("DiscreteUniformButton", { { "SampleSizeField", "200" } }, "x\n\nx\n").size(), 1);
        const QStringList lines = QString::fromUtf8(Clipboard()).split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(1, 4), QStringList({ "Lehetséges értékek:", "x", "", "x" }));
        const QStringList values = lines.mid(8, 200);
        // With 200 draws, about 67 empty values and 133 x values are expected. The bounds of 20
        // and 100 are loose, and the sum shows that no other value appears.
        QVERIFY(values.count("") > 20 && values.count("x") > 100);
        QCOMPARE(values.count("") + values.count("x"), 200);
    }

    void discreteValuesKeepNoBreakSpaces()
    {
        // A no-break space is part of the value as typed, in the list and in the sample.
        const QString value = QStringLiteral("1\u00A0000");
        QCOMPARE(Press("DiscreteUniformButton", { { "SampleSizeField", "3" } },
                     value + QStringLiteral("\n")),
            Utf8({ "A diszkrét egyenletes eloszlású minta a vágólapon van!" }));
        // The no-break space encodes as the two bytes C2 A0. Comparing raw bytes shows that it is
        // neither replaced by an ordinary space nor dropped.
        const QByteArray bytes = value.toUtf8();
        QCOMPARE(bytes,
            QByteArray("1\xC2\xA0"
                       "000"));
        const QList<QByteArray> lines = Clipboard().chopped(1).split('\n');
        // With a single possible value, all three sampled lines must equal it exactly.
        QCOMPARE(lines.mid(1),
            QList<QByteArray>(
                { "Lehetséges értékek:", bytes, " ", "minta:", " ", bytes, bytes, bytes }));
    }

    // Escape closes the window as its close box does, from the window, a field or the list of
    // values, with no message.
    void escapeCloses()
    {
        SampleWindow* w = Window();
        ModalScript script;
        for (QWidget* target :
            std::initializer_list<QWidget*> { w, w->GeometricPField, w->PossibleValuesMemo }) {
            // Closing hides the window, so it is shown again and exposed before each key press.
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY2(!w->isVisible(), qPrintable(target->objectName()));
        }
        QVERIFY(script.Messages().isEmpty());
        // Left visible for the tests that follow.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void tooLargeForMemoryKeepsClipboard()
    {
        // The probe reports only 10000 of available memory, so a sample of 2147483647 normal
        // values cannot fit, and the refusal comes before any report is written.
        SetAvailableMemoryProbe([] { return int64_t(10000); });
        QCOMPARE(Press("NormalButton", { { "SampleSizeField", "2147483647" } }),
            Utf8({ "A minta nem fér el a memóriában! Adjon meg kisebb mintaelemszámot!" }));
        QCOMPARE(Clipboard(), kSentinel);
    }

    void memoryRunningOutForWorkersKeepsClipboardAndStream()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("on one core the report asks no memory for workers");
        // Throws only at the step named "pool". The refusal must therefore come from the memory
        // asked for the workers, which is why one core skips.
        SetAllocationProbe([](std::string_view step) {
            if (step == "pool")
                throw std::bad_alloc();
        });
        // Reseeding with 77 after the refusal and getting the same first word shows that the
        // failed attempt drew nothing from the stream.
        Random().SetSeed(77);
        QCOMPARE(Press("NormalButton", { { "SampleSizeField", "100000" } }),
            Utf8({ "A minta nem fér el a memóriában! Adjon meg kisebb mintaelemszámot!" }));
        QCOMPARE(Clipboard(), kSentinel);
        const uint32_t next = Random().Word();
        Random().SetSeed(77);
        QCOMPARE(next, Random().Word()); // nothing was drawn
    }

    void drawsAfterTheProgressDialogFindCleanVectorState()
    {
        if (!CanSeeUpperVectorState())
            QSKIP("the processor does not tell whether the upper vector state is in use");
        // Once the progress dialog is up, something in its event handling (a timer here; Qt's
        // AVX drawing code on a desktop) leaves the upper halves of the vector registers in
        // use. The draws after it must find them cleared, or every logarithm of the math
        // library's vector code would pay for it.
        QPointer<QProgressDialog> dialog;
        // The timer has interval 0, so it fires on each pass of the dialog's event loop. Each
        // timeout marks the upper state in use and records whether that took. The 20th timeout
        // cancels the dialog, which ends the run.
        int timeouts = 0;
        bool leftInUse = false;
        QTimer handler;
        handler.setInterval(0);
        connect(&handler, &QTimer::timeout, [&] {
            LeaveUpperVectorStateInUse();
            leftInUse = leftInUse || UpperVectorStateInUse();
            // dialog is a QPointer, so it is null if the dialog is already gone and cancel is not
            // called.
            if (++timeouts == 20 && dialog)
                dialog->cancel();
        });
        std::mt19937 stream(5);
        int64_t drawsAfter = 0, inUse = 0;
        // Each word drawn after the first timeout is counted, along with how many of those draws
        // found the upper state still in use. The test expects none.
        Random().SetWordSource([&] {
            if (timeouts > 0) {
                ++drawsAfter;
                inUse += UpperVectorStateInUse();
            }
            // A fixed Mersenne Twister seed keeps the stream of draws the same on every run.
            return uint32_t(stream());
        });
        ModalScript script;
        // The dialog is taken from the first modal window shown, and the timer only starts then.
        // Draws before the dialog appears are therefore not counted.
        script.OnModal([&](QWidget* modal) {
            dialog = qobject_cast<QProgressDialog*>(modal);
            handler.start();
        });
        // A million binomial values with n = 1000 take long enough for the progress dialog to
        // appear and for 20 timeouts to pass.
        TypeInto(Window()->SampleSizeField, QStringLiteral("1000000"));
        TypeInto(Window()->BinomialNField, QStringLiteral("1000"));
        Window()->BinomialButton->click();
        handler.stop();
        // Removes the word source before the checks, so a failing check does not leave it
        // installed.
        Random().SetWordSource({});
        QCOMPARE(script.PendingActions(), 0);
        QVERIFY(leftInUse);
        QVERIFY(drawsAfter > 0);
        QCOMPARE(inUse, int64_t(0));
        // The run was cancelled, so the report never reached the clipboard.
        QCOMPARE(Clipboard(), kSentinel);
    }

    void cancelKeepsClipboard_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");
        // About a minute of work each: on the caller's thread alone, and with workers writing.
        QTest::newRow("binomial") << QStringLiteral("BinomialButton")
                                  << Fields { { "SampleSizeField", "1000" },
                                         { "BinomialNField", "20000000" } };
        QTest::newRow("chi-square")
            << QStringLiteral("ChiSquareButton")
            << Fields { { "SampleSizeField", "1000000" }, { "ChiSquareNField", "1000" } };
    }
    void cancelKeepsClipboard()
    {
        QFETCH(QString, button);
        QFETCH(Fields, fields);
        // The progress dialog comes up after a second; cancel it.
        ModalScript script;
        QString label, cancelText;
        script.OnModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QProgressDialog*>(modal);
            QVERIFY(dialog);
            // The first label and the first push button of the dialog are taken as its text and
            // its cancel button.
            label = dialog->findChild<QLabel*>()->text();
            auto* cancel = dialog->findChild<QPushButton*>();
            cancelText = cancel->text();
            cancel->click();
        });
        for (const auto& [name, text] : fields)
            TypeInto(Child<QLineEdit>(Window(), qPrintable(name)), text);
        QElapsedTimer clock;
        clock.start();
        Child<QPushButton>(Window(), qPrintable(button))->click();
        // The work would take about a minute, so finishing within 20 seconds shows that cancelling
        // stops the work early.
        QVERIFY(clock.elapsed() < 20000);
        QCOMPARE(script.PendingActions(), 0);
        QVERIFY(script.Unexpected().isEmpty());
        QCOMPARE(label, QStringLiteral("Minta készítése…"));
        QCOMPARE(cancelText, QStringLiteral("Mégse"));
        QVERIFY(script.Messages().isEmpty());
        QCOMPARE(Clipboard(), kSentinel);
        // After the cancel, no progress dialog remains as a child of the window.
        QVERIFY(!Window()->findChild<QProgressDialog*>());
    }
};

// Creates the application object and runs every private slot of the test class. The moc include is
// needed because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestSampleWindow)
#include "tst_sample_window.moc"
