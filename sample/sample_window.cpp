// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_window.h"

#include <QCoreApplication>

#include "common/numtext.h"
#include "common/vector_state.h"
#include "frame/field_checks.h"
#include "frame/platform.h"
#include "frame/program_context.h"
#include "sample/report.h"
#include "sample/variates.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <memory>

namespace {
// Predicates handed to the field checks, where a converted value passes only when its predicate
// returns true. Positive admits whole numbers from 1 up, so a sample size or degree of freedom of
// 0 is refused.
bool Positive(int32_t v)
{
    return v >= 1;
}
// Strictly above zero, so a sigma or lambda of 0 fails just as a negative one does.
bool PositiveReal(double v)
{
    return v > 0;
}
// The open interval: both 0 and 1 are refused, as the binomial and geometric p must lie strictly
// between them.
bool Probability(double v)
{
    return v > 0 && v < 1;
}
// Accepts every number, so for a mean or a bound only the text's conversion can fail.
bool AnyReal(double)
{
    return true;
}

// QT_TRANSLATE_NOOP only marks the text under the SampleWindow context, so MakeSample's tr() can
// look up its translation each time the button is pressed.
const char* const kSizeMessage
    = QT_TRANSLATE_NOOP("SampleWindow", "A mintaelemek száma pozitív egész!");
} // namespace

// The report's lines above the sample, each ended by LF, and what follows the sample.
class SampleWindow::Head {
public:
    // `header` is the first line, with %1 for the sample size.
    Head(const QString& header, int32_t size)
    {
        // The size goes in through IntToText, so the first line writes it as the program writes
        // its integers, not as QString::number would.
        Line(header.arg(QString::fromStdString(IntToText(size))));
        // The sample stands under its heading, a whole pattern with %1 for the values: what
        // comes before %1 ends the head, what comes after it (nothing in the program's own
        // languages) ends the report.
        //: The heading over the sample; %1 is the sample's values, one per line.
        const QString heading = SampleWindow::tr("minta:\n \n%1");
        // indexOf gives -1 when a translation drops %1; then the whole heading ends the head and
        // the tail stays empty.
        const qsizetype at = heading.indexOf(QLatin1String("%1"));
        // Worked example with the source text "minta:\n \n%1": %1 is at 9, so the head ends with
        // "minta:\n \n" and mid(11) leaves an empty tail.
        heading_ = heading.left(at < 0 ? heading.size() : at).toUtf8();
        // at + 2 steps over the two characters of %1 itself.
        tail_ = at < 0 ? QByteArray() : heading.mid(at + 2).toUtf8();
    }
    // A parameter's line, `line` with %1 for the value as typed.
    Head& Param(const QString& line, const QLineEdit* edit) { return Line(line.arg(edit->text())); }
    // Returns *this so that Param calls chain, and every line, the header included, gets its own
    // LF.
    Head& Line(const QString& line)
    {
        bytes_ += line.toUtf8();
        bytes_ += '\n';
        return *this;
    }
    // The head up to the sample: its lines, a blank line, and the heading.
    QByteArray Done() const { return bytes_ + " \n" + heading_; }
    QByteArray Tail() const { return tail_; }

private:
    // The header line and the parameter lines, each already ended by LF.
    QByteArray bytes_;
    // The heading's text before %1, written after the blank line by Done.
    QByteArray heading_;
    // Only Deliver adds it, and only once the sample has been written in full.
    QByteArray tail_;
};

// With CustomizeWindowHint, only the hints named here apply, so the title bar has a close button
// and no minimise or maximise buttons.
SampleWindow::SampleWindow(ProgramContext& context)
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , context_(context)
{
    setObjectName(QStringLiteral("SampleWindow"));
    // The source text is kept by texts_, so the title is translated again on a language change.
    texts_.AddTitle(this, QT_TR_NOOP("Mintagenerálás"));
    const Look& look = context_.look;
    // The window is not resizable; every control below is placed at a fixed position.
    setFixedSize(look.Px(QSize(518, 545)));
    look.ApplyToDialog(this);

    // Controls are created in focus order, and the tab chain is set from the same order.
    //: The caption left of the sample size's field
    AddLabel(QT_TR_NOOP("mintaelemek száma ="), 121, 311, 18);
    SampleSizeField = AddEdit("SampleSizeField", 320, 16, "10");

    AddLabel("n =", 156, 194, 51);
    BinomialNField = AddEdit("BinomialNField", 200, 48, "1");
    AddLabel("p =", 274, 311, 51);
    BinomialPField = AddEdit("BinomialPField", 320, 48, "0,5");
    BinomialButton = AddButton("BinomialButton", QT_TR_NOOP("binomiális"), 48);

    AddLabel("lambda =", 156, 311, 91);
    PoissonLambdaField = AddEdit("PoissonLambdaField", 320, 88, "1");
    PoissonButton = AddButton("PoissonButton", "Poisson", 88);

    //: The caption over the box where the possible values are typed
    QLabel* values
        = AddLabel(QT_TR_NOOP("lehetséges értékek (mindegyik új sorba):"), 208, 508, 133);
    values->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The memo is made here, not by a helper, as it is the only multi-line field.
    PossibleValuesMemo = new QPlainTextEdit(this);
    PossibleValuesMemo->setObjectName(QStringLiteral("PossibleValuesMemo"));
    PossibleValuesMemo->setGeometry(look.Px(438), look.Px(160), look.Px(70), look.Px(65));
    // Without this, Tab would insert a tab character into the values instead of moving along the
    // tab chain built below.
    PossibleValuesMemo->setTabChangesFocus(true);
    DiscreteUniformButton
        = AddButton("DiscreteUniformButton", QT_TR_NOOP("diszkrét egyenletes"), 128);

    AddLabel("N =", 156, 194, 234);
    HypergeometricBallsField = AddEdit("HypergeometricBallsField", 200, 232, "2");
    AddLabel("M =", 274, 311, 235);
    HypergeometricMarkedField = AddEdit("HypergeometricMarkedField", 320, 232, "1");
    // Made directly rather than by AddLabel: "n =" is not registered with texts_, so it is never
    // retranslated, and adjustSize fits it to its text instead of a right edge.
    auto* drawnLabel = new QLabel(QStringLiteral("n ="), this);
    drawnLabel->move(look.Px(408), look.Px(235));
    drawnLabel->adjustSize();
    HypergeometricDrawnField = AddEdit("HypergeometricDrawnField", 438, 232, "1");
    HypergeometricButton = AddButton("HypergeometricButton", QT_TR_NOOP("hipergeometrikus"), 232);

    AddLabel("p =", 156, 194, 275);
    GeometricPField = AddEdit("GeometricPField", 200, 272, "0,5");
    GeometricButton = AddButton("GeometricButton", QT_TR_NOOP("geometriai"), 272);

    AddLabel("a =", 156, 194, 315);
    UniformAField = AddEdit("UniformAField", 200, 312, "0");
    AddLabel("b =", 274, 311, 315);
    UniformBField = AddEdit("UniformBField", 320, 312, "1");
    UniformButton = AddButton("UniformButton", QT_TR_NOOP("egyenletes"), 312);

    AddLabel("n =", 156, 194, 355);
    GammaNField = AddEdit("GammaNField", 200, 352, "1");
    AddLabel("lambda =", 274, 431, 355);
    GammaLambdaField = AddEdit("GammaLambdaField", 438, 352, "1");
    GammaButton = AddButton("GammaButton", "gamma", 352);

    AddLabel("m =", 156, 194, 395);
    NormalMeanField = AddEdit("NormalMeanField", 200, 392, "0");
    //: The caption left of the sigma field
    AddLabel(QT_TR_NOOP("szigma ="), 274, 431, 395);
    NormalSigmaField = AddEdit("NormalSigmaField", 438, 392, "1");
    NormalButton = AddButton("NormalButton", QT_TR_NOOP("normális"), 392);

    AddLabel("n =", 156, 194, 435);
    ChiSquareNField = AddEdit("ChiSquareNField", 200, 432, "1");
    ChiSquareButton = AddButton("ChiSquareButton", QT_TR_NOOP("khi-négyzet"), 432);

    AddLabel("n =", 156, 194, 475);
    StudentNField = AddEdit("StudentNField", 200, 472, "1");
    StudentButton = AddButton("StudentButton", QT_TR_NOOP("Student"), 472);

    AddLabel("n =", 156, 194, 515);
    FNField = AddEdit("FNField", 200, 512, "1");
    AddLabel("m =", 274, 311, 515);
    FMField = AddEdit("FMField", 320, 512, "1");
    FButton = AddButton("FButton", "F(n,m)", 512);

    // The tab chain, in the order of the controls on screen; a new control has to be put in its
    // place here.
    QWidget* const order[] = { SampleSizeField, BinomialNField, BinomialPField, BinomialButton,
        PoissonLambdaField, PoissonButton, PossibleValuesMemo, DiscreteUniformButton,
        HypergeometricBallsField, HypergeometricMarkedField, HypergeometricDrawnField,
        HypergeometricButton, GeometricPField, GeometricButton, UniformAField, UniformBField,
        UniformButton, GammaNField, GammaLambdaField, GammaButton, NormalMeanField,
        NormalSigmaField, NormalButton, ChiSquareNField, ChiSquareButton, StudentNField,
        StudentButton, FNField, FMField, FButton };
    // Neighbouring pairs are linked, so these 30 controls take 29 setTabOrder calls, hence the
    // start at 1.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // What a screen reader says for each field: its label, and the distribution it belongs to.
    const struct {
        // The control that is named.
        QWidget* field;
        // Texts marked with QT_TR_NOOP are translated; the single letters stay as they are.
        const char* name;
        // Null for the sample size, which belongs to every distribution.
        QPushButton* distribution;
    } spoken[] = { { SampleSizeField, QT_TR_NOOP("mintaelemek száma"), nullptr },
        { BinomialNField, "n", BinomialButton }, { BinomialPField, "p", BinomialButton },
        { PoissonLambdaField, "lambda", PoissonButton },
        { PossibleValuesMemo, QT_TR_NOOP("lehetséges értékek (mindegyik új sorba)"),
            DiscreteUniformButton },
        { HypergeometricBallsField, "N", HypergeometricButton },
        { HypergeometricMarkedField, "M", HypergeometricButton },
        { HypergeometricDrawnField, "n", HypergeometricButton },
        { GeometricPField, "p", GeometricButton }, { UniformAField, "a", UniformButton },
        { UniformBField, "b", UniformButton }, { GammaNField, "n", GammaButton },
        { GammaLambdaField, "lambda", GammaButton }, { NormalMeanField, "m", NormalButton },
        { NormalSigmaField, QT_TR_NOOP("szigma"), NormalButton },
        { ChiSquareNField, "n", ChiSquareButton }, { StudentNField, "n", StudentButton },
        { FNField, "n", FButton }, { FMField, "m", FButton } };
    // The lambda copies the two pointers instead of capturing s, since spoken is a local array
    // that ends with the constructor while the callback stays with texts_.
    for (const auto& s : spoken) {
        QWidget* field = s.field;
        QPushButton* distribution = s.distribution;
        texts_.Add(s.name, [field, distribution](const QString& text) {
            field->setAccessibleName(text);
            // The description is the button's text at the time of the call.
            if (distribution)
                field->setAccessibleDescription(distribution->text());
        });
    }

    // Each button runs its own Make function; all of them lead through MakeSample to Deliver.
    connect(BinomialButton, &QPushButton::clicked, this, &SampleWindow::MakeBinomialSample);
    connect(PoissonButton, &QPushButton::clicked, this, &SampleWindow::MakePoissonSample);
    connect(DiscreteUniformButton, &QPushButton::clicked, this,
        &SampleWindow::MakeDiscreteUniformSample);
    connect(
        HypergeometricButton, &QPushButton::clicked, this, &SampleWindow::MakeHypergeometricSample);
    connect(GeometricButton, &QPushButton::clicked, this, &SampleWindow::MakeGeometricSample);
    connect(UniformButton, &QPushButton::clicked, this, &SampleWindow::MakeUniformSample);
    connect(GammaButton, &QPushButton::clicked, this, &SampleWindow::MakeGammaSample);
    connect(NormalButton, &QPushButton::clicked, this, &SampleWindow::MakeNormalSample);
    connect(ChiSquareButton, &QPushButton::clicked, this, &SampleWindow::MakeChiSquareSample);
    connect(StudentButton, &QPushButton::clicked, this, &SampleWindow::MakeStudentSample);
    connect(FButton, &QPushButton::clicked, this, &SampleWindow::MakeFSample);
}

// The default text is passed through platform::NumberText with the current number format; every
// field gets the same 70 by 24 box, only its position differing.
QLineEdit* SampleWindow::AddEdit(const char* name, int x, int top, const char* text)
{
    auto* edit = new QLineEdit(platform::NumberText(text, Numbers()), this);
    edit->setObjectName(QString::fromLatin1(name));
    const Look& look = context_.look;
    edit->setGeometry(look.Px(x), look.Px(top), look.Px(70), look.Px(24));
    return edit;
}

// The width is taken between the two converted edges, so the label ends exactly where a control
// given the same right coordinate ends; the size field's caption, for one, runs from 121 to 311
// and the field itself starts at 320.
QLabel* SampleWindow::AddLabel(const char* text, int left, int right, int top)
{
    auto* label = new QLabel(this);
    // Registered with texts_, so the caption follows the language while the fields keep their
    // contents.
    texts_.AddCaption(label, text);
    const Look& look = context_.look;
    label->setGeometry(look.Px(left), look.Px(top), look.Px(right) - look.Px(left), look.Px(17));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A key is first offered to platform::PressFocusedButton; QDialog's own handling runs only when
// that returns false.
void SampleWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as its close box does (the dialog's reject).
    if (!platform::PressFocusedButton(this, event))
        QDialog::keyPressEvent(event);
}

// Buttons sit in one left column, so each call gives only the top.
QPushButton* SampleWindow::AddButton(const char* name, const char* caption, int top)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    texts_.AddCaption(button, caption, true);
    const Look& look = context_.look;
    button->setGeometry(look.Px(8), look.Px(top), look.Px(144), look.Px(24));
    // An auto-default button becomes the dialog's default once focused, and QDialog would press it
    // on Enter; turning this off leaves the keys to keyPressEvent.
    button->setAutoDefault(false);
    return button;
}

// The base class runs first; only a LanguageChange event leads to retranslating.
void SampleWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The captions only: the fields keep what the user typed.
    if (event->type() == QEvent::LanguageChange)
        texts_.Retranslate();
}

// The window is centred on every show, not just the first.
void SampleWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    platform::CentreOnScreen(this, context_.mainWindow);
}

// Read anew on each call, so parsing and writing follow the current language's number format.
const NumberFormat& SampleWindow::Numbers() const
{
    return context_.language.Numbers();
}

void SampleWindow::Deliver(
    const Head& head, int32_t size, const SampleParams& params, const QString& confirmation)
{
    // Measures from the start of the work; the progress dialog waits for the first second.
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> dialog;
    // The time of the last setValue, which throttles repainting.
    qint64 shownAt = 0;
    // Elapsed time is looked at between strides of a few thousand draws; the dialog, once
    // shown, is the only place where events are handled during the work.
    auto progress = [&](int64_t done) {
        // A taker never sees a dialog and never cancels; it is only told the counts.
        if (taker_.take) {
            if (taker_.progress)
                taker_.progress(done, size);
            return true;
        }
        // Short samples finish within the first second, so no dialog flashes up.
        const qint64 now = clock.elapsed();
        if (!dialog) {
            if (now < 1000)
                return true;
            // Its range is 0 to size, so the bar can take the done counts as they are.
            dialog = std::make_unique<QProgressDialog>(
                QCoreApplication::translate("SampleWindow", "Minta készítése…"),
                QCoreApplication::translate("SampleWindow", "Mégse"), 0, size, this);
            dialog->setObjectName(QStringLiteral("ProgressDialog"));
            dialog->setWindowTitle(windowTitle());
            // Application-modal, as events are handled while the work runs; minimumDuration 0
            // since the one-second wait is already done here, and with autoClose and autoReset
            // off, reaching size neither hides nor resets it before reset() below.
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setMinimumDuration(0);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            dialog->show();
        } else if (now - shownAt < 40) {
            return !dialog->wasCanceled();
        }
        shownAt = now;
        // done never exceeds size, an int32_t, so the cast loses nothing.
        dialog->setValue(static_cast<int>(done)); // paints, and handles the pending events
        ClearUpperVectorState();
        return !dialog->wasCanceled();
    };
    // The elements continue the program's stream, and reals are written in its number format.
    SampleParams drawn = params;
    drawn.random = &context_.random;
    drawn.numbers = Numbers();
    QByteArray report;
    const ReportStatus status
        = BuildReport(report, head.Done(), size, drawn, AvailableMemoryBytes(), progress);
    // The dialog goes before any message, whatever the status.
    dialog.reset();
    switch (status) {
    case ReportStatus::Done:
        // Added only to a finished report, since on every other status report is empty.
        report += head.Tail();
        // The taker gets the report in place of the clipboard, and no confirmation is shown.
        if (taker_.take) {
            taker_.take(std::move(report));
            break;
        }
        platform::SetClipboardUtf8(report);
        report = QByteArray(); // the clipboard holds the only reference
        context_.ShowMessage(confirmation);
        break;
    // Nothing reaches the clipboard, and the message asks for a smaller size.
    case ReportStatus::TooLarge:
        context_.ShowMessage(QCoreApplication::translate(
            "SampleWindow", "A minta nem fér el a memóriában! Adjon meg kisebb mintaelemszámot!"));
        break;
    // A cancel shows no message and leaves the clipboard as it was.
    case ReportStatus::Cancelled:
        break;
    }
}

// The sample size is checked first, then the distribution's own fields in their order; when any
// check fails, nothing is built.
void SampleWindow::MakeSample(Distribution kind, const char* heading, const char* confirmation,
    const std::function<void(Checks&, SampleParams&)>& check,
    const std::function<void(Head&)>& describe)
{
    Checks c(context_);
    int32_t size = 0;
    // The defaults of SampleParams stay in every field the check does not set.
    SampleParams s;
    s.kind = kind;
    c.Int(SampleSizeField, size, Positive, tr(kSizeMessage));
    check(c, s);
    if (!c.Valid())
        return;
    // The QT_TR_NOOP literal is translated only here, at the time of the press.
    Head head(tr(heading), size);
    describe(head);
    Deliver(head, size, s, tr(confirmation));
}

void SampleWindow::MakeBinomialSample()
{
    MakeSample(
        Distribution::Binomial, QT_TR_NOOP("Binomiális eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A binomiális eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            c.Int(BinomialNField, s.n, Positive, tr("Az n értéke pozitív egész!"));
            c.Real(BinomialPField, s.p, Probability, tr("A p értéke 1-nél kisebb pozitív szám!"));
        },
        [this](
            Head& head) { head.Param("n = %1", BinomialNField).Param("p = %1", BinomialPField); });
}

void SampleWindow::MakePoissonSample()
{
    MakeSample(
        Distribution::Poisson, QT_TR_NOOP("Poisson-eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A Poisson-eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            // The cap is checked only when lambda converted and is positive, so a single bad value
            // gives a single message.
            if (c.Real(PoissonLambdaField, s.lambda, PositiveReal,
                    tr("A lambda értéke pozitív szám!")))
                // Larger means give counts beyond the 32-bit integers of the report.
                c.Result(s.lambda <= PoissonLambdaMax,
                    tr("A lambda értéke legfeljebb 1000000000 lehet!"));
        },
        [this](Head& head) { head.Param("lambda = %1", PoissonLambdaField); });
}

void SampleWindow::MakeDiscreteUniformSample()
{
    // Declared outside the two lambdas because describe reads the lines that check has split.
    QStringList lines;
    MakeSample(
        Distribution::DiscreteUniform,
        QT_TR_NOOP("Diszkrét egyenletes eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A diszkrét egyenletes eloszlású minta a vágólapon van!"),
        [this, &lines](Checks& c, SampleParams& s) {
            // Every line is a value, an empty one too, except an empty last line after a final
            // break. The raw text keeps what was typed (toPlainText would turn a no-break space
            // into a space); its lines end in paragraph separators, or in line separators
            // (Shift+Enter).
            lines = PossibleValuesMemo->document()->toRawText().split(
                QRegularExpression(QStringLiteral("[\u2028\u2029]")));
            // "1", separator, "2", separator splits into "1", "2" and "", of which the empty last
            // is dropped; "1", separator, separator, "2" keeps its empty middle value.
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            // An empty memo splits into one empty line, which is dropped, so this check fails.
            c.Result(!lines.isEmpty(), tr("Adja meg a lehetséges értékeket!"));
            for (const QString& line : lines)
                s.values << line.toUtf8();
        },
        [&lines](Head& head) {
            //: %1 is the possible values as typed, one per line
            head.Line(tr("Lehetséges értékek:\n%1").arg(lines.join(QLatin1Char('\n'))));
        });
}

void SampleWindow::MakeHypergeometricSample()
{
    MakeSample(
        Distribution::Hypergeometric, QT_TR_NOOP("Hipergeometrikus eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A hipergeometrikus eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            // An N that converts is compared with, even when it is not positive itself; without
            // one, M and n are only checked for being positive whole numbers.
            const bool haveN = TextToInt(HypergeometricBallsField->text(), s.N);
            // N = 10 and M = 10 pass the N check but fail the M check, since M must be strictly
            // less than N.
            c.Result(haveN && s.N >= 1, tr("Az N értéke pozitív egész!"));
            c.Result(TextToInt(HypergeometricMarkedField->text(), s.M) && s.M >= 1
                    && (!haveN || s.M < s.N),
                tr("Az M értéke N-től kisebb pozitív egész!"));
            c.Result(TextToInt(HypergeometricDrawnField->text(), s.n) && s.n >= 1
                    && (!haveN || s.n < s.N),
                tr("Az n értéke N-től kisebb pozitív egész!"));
        },
        [this](Head& head) {
            head.Param("N = %1", HypergeometricBallsField)
                .Param("M = %1", HypergeometricMarkedField)
                .Param("n = %1", HypergeometricDrawnField);
        });
}

// Only a p strictly between 0 and 1 is compared with GeometricPMin.
void SampleWindow::MakeGeometricSample()
{
    MakeSample(
        Distribution::Geometric, QT_TR_NOOP("Geometriai eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A geometriai eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            if (c.Real(
                    GeometricPField, s.p, Probability, tr("A p értéke 1-nél kisebb pozitív szám!")))
                // Smaller p gives counts beyond the 32-bit integers of the report.
                c.Result(s.p >= GeometricPMin, tr("A p értéke nem lehet kisebb 0,0000001-nél!"));
        },
        [this](Head& head) { head.Param("p = %1", GeometricPField); });
}

void SampleWindow::MakeUniformSample()
{
    MakeSample(
        Distribution::Uniform, QT_TR_NOOP("Egyenletes eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("Az egyenletes eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            // Without a valid a, b only has to be a number.
            const bool haveA = c.Real(UniformAField, s.a, AnyReal, tr("Az a értéke egy szám!"));
            // b is converted directly, not by c.Real, so a text that does not convert and one not
            // above a share one message; a = 2 with b = 2 fails.
            c.Result(TextToReal(UniformBField->text(), s.b, Numbers()) && (!haveA || s.b > s.a),
                tr("A b értéke a-nál nagyobb szám!"));
        },
        [this](Head& head) { head.Param("a = %1", UniformAField).Param("b = %1", UniformBField); });
}

void SampleWindow::MakeNormalSample()
{
    MakeSample(
        Distribution::Normal, QT_TR_NOOP("Normális eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A normális eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            // Both checks run, whatever the first one gives.
            c.Real(NormalMeanField, s.mean, AnyReal, tr("Az m értéke egy szám!"));
            c.Real(NormalSigmaField, s.sigma, PositiveReal, tr("A szigma értéke pozitív szám!"));
        },
        [this](Head& head) {
            head.Param("m = %1", NormalMeanField).Param(tr("szigma = %1"), NormalSigmaField);
        });
}

void SampleWindow::MakeGammaSample()
{
    MakeSample(
        Distribution::Gamma, QT_TR_NOOP("Gamma eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A gamma eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            c.Int(GammaNField, s.n, Positive, tr("Az n pozitív egész!"));
            c.Real(GammaLambdaField, s.lambda, PositiveReal, tr("A lambda pozitív szám!"));
        },
        [this](Head& head) {
            // The head lists lambda before n, though the fields stand the other way round.
            head.Param("lambda = %1", GammaLambdaField).Param("n = %1", GammaNField);
        });
}

void SampleWindow::MakeChiSquareSample()
{
    MakeSample(
        Distribution::ChiSquare, QT_TR_NOOP("Khi-négyzet eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A khi-négyzet eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            // Only the degrees of freedom are checked, as a positive whole number.
            c.Int(ChiSquareNField, s.n, Positive, tr("Az n pozitív egész!"));
        },
        [this](Head& head) { head.Param("n = %1", ChiSquareNField); });
}

void SampleWindow::MakeStudentSample()
{
    MakeSample(
        Distribution::Student, QT_TR_NOOP("Student eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("A Student eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            c.Int(StudentNField, s.n, Positive, tr("Az n pozitív egész!"));
        },
        [this](Head& head) { head.Param("n = %1", StudentNField); });
}

void SampleWindow::MakeFSample()
{
    MakeSample(
        Distribution::Fisher, QT_TR_NOOP("F(n,m)-eloszlású minta elemszáma = %1"),
        QT_TR_NOOP("Az F-eloszlású minta a vágólapon van!"),
        [this](Checks& c, SampleParams& s) {
            // Both degrees of freedom must be positive whole numbers; their order is kept in the
            // head.
            c.Int(FNField, s.n, Positive, tr("Az n pozitív egész!"));
            c.Int(FMField, s.m, Positive, tr("Az m pozitív egész!"));
        },
        [this](Head& head) { head.Param("n = %1", FNField).Param("m = %1", FMField); });
}
