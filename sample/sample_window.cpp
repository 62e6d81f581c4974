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
bool Positive(int32_t v)
{
    return v >= 1;
}
bool PositiveReal(double v)
{
    return v > 0;
}
bool Probability(double v)
{
    return v > 0 && v < 1;
}
bool AnyReal(double)
{
    return true;
}

// The report's lines above the sample, each ended by LF.
class Head {
public:
    Head(const char* header, int32_t size)
    {
        bytes_ += platform::FrameText(header).arg(QString::fromStdString(IntToText(size))).toUtf8();
        bytes_ += '\n';
    }
    Head& Param(const char* line, const QLineEdit* edit)
    {
        return Line(platform::FrameText(line).arg(edit->text()).toUtf8());
    }
    Head& Line(const QByteArray& line)
    {
        bytes_ += line;
        bytes_ += '\n';
        return *this;
    }
    QByteArray Done()
    {
        bytes_ += " \n" + QCoreApplication::translate("Frame", "minta:").toUtf8() + "\n \n";
        return bytes_;
    }

private:
    QByteArray bytes_;
};

const char* const kSizeMessage = QT_TRANSLATE_NOOP("Frame", "A mintaelemek száma pozitív egész!");
} // namespace

SampleWindow::SampleWindow(ProgramContext& context)
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , context_(context)
{
    setObjectName(QStringLiteral("SampleWindow"));
    texts_.Add("SampleWindow", QT_TRANSLATE_NOOP("SampleWindow", "Mintagenerálás"),
        [this](const QString& text) { setWindowTitle(text); });
    setFixedSize(518, 545);
    platform::ApplyDialogLook(this);

    // Controls are created in focus order, and the tab chain is set from the same order.
    AddLabel(QT_TRANSLATE_NOOP("Frame", "mintaelemek száma ="), 121, 311, 18);
    SampleSizeField = AddEdit("SampleSizeField", 320, 16, "10");

    AddLabel("n =", 156, 194, 51);
    BinomialNField = AddEdit("BinomialNField", 200, 48, "1");
    AddLabel("p =", 274, 311, 51);
    BinomialPField = AddEdit("BinomialPField", 320, 48, "0,5");
    BinomialButton = AddButton("BinomialButton", QT_TRANSLATE_NOOP("Frame", "binomiális"), 48);

    AddLabel("lambda =", 156, 311, 91);
    PoissonLambdaField = AddEdit("PoissonLambdaField", 320, 88, "1");
    PoissonButton = AddButton("PoissonButton", "Poisson", 88);

    QLabel* values = AddLabel(
        QT_TRANSLATE_NOOP("Frame", "lehetséges értékek (mindegyik új sorba):"), 208, 508, 133);
    values->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PossibleValuesMemo = new QPlainTextEdit(this);
    PossibleValuesMemo->setObjectName(QStringLiteral("PossibleValuesMemo"));
    PossibleValuesMemo->setGeometry(438, 160, 70, 65);
    PossibleValuesMemo->setTabChangesFocus(true);
    DiscreteUniformButton = AddButton(
        "DiscreteUniformButton", QT_TRANSLATE_NOOP("Frame", "diszkrét egyenletes"), 128);

    AddLabel("N =", 156, 194, 234);
    HypergeometricBallsField = AddEdit("HypergeometricBallsField", 200, 232, "2");
    AddLabel("M =", 274, 311, 235);
    HypergeometricMarkedField = AddEdit("HypergeometricMarkedField", 320, 232, "1");
    auto* drawnLabel = new QLabel(QStringLiteral("n ="), this);
    drawnLabel->move(408, 235);
    drawnLabel->adjustSize();
    HypergeometricDrawnField = AddEdit("HypergeometricDrawnField", 438, 232, "1");
    HypergeometricButton
        = AddButton("HypergeometricButton", QT_TRANSLATE_NOOP("Frame", "hipergeometrikus"), 232);

    AddLabel("p =", 156, 194, 275);
    GeometricPField = AddEdit("GeometricPField", 200, 272, "0,5");
    GeometricButton = AddButton("GeometricButton", QT_TRANSLATE_NOOP("Frame", "geometriai"), 272);

    AddLabel("a =", 156, 194, 315);
    UniformAField = AddEdit("UniformAField", 200, 312, "0");
    AddLabel("b =", 274, 311, 315);
    UniformBField = AddEdit("UniformBField", 320, 312, "1");
    UniformButton = AddButton("UniformButton", QT_TRANSLATE_NOOP("Frame", "egyenletes"), 312);

    AddLabel("n =", 156, 194, 355);
    GammaNField = AddEdit("GammaNField", 200, 352, "1");
    AddLabel("lambda =", 274, 431, 355);
    GammaLambdaField = AddEdit("GammaLambdaField", 438, 352, "1");
    GammaButton = AddButton("GammaButton", "gamma", 352);

    AddLabel("m =", 156, 194, 395);
    NormalMeanField = AddEdit("NormalMeanField", 200, 392, "0");
    AddLabel(QT_TRANSLATE_NOOP("Frame", "szigma ="), 274, 431, 395);
    NormalSigmaField = AddEdit("NormalSigmaField", 438, 392, "1");
    NormalButton = AddButton("NormalButton", QT_TRANSLATE_NOOP("Frame", "normális"), 392);

    AddLabel("n =", 156, 194, 435);
    ChiSquareNField = AddEdit("ChiSquareNField", 200, 432, "1");
    ChiSquareButton = AddButton("ChiSquareButton", QT_TRANSLATE_NOOP("Frame", "khi-négyzet"), 432);

    AddLabel("n =", 156, 194, 475);
    StudentNField = AddEdit("StudentNField", 200, 472, "1");
    StudentButton = AddButton("StudentButton", QT_TRANSLATE_NOOP("Frame", "Student"), 472);

    AddLabel("n =", 156, 194, 515);
    FNField = AddEdit("FNField", 200, 512, "1");
    AddLabel("m =", 274, 311, 515);
    FMField = AddEdit("FMField", 320, 512, "1");
    FButton = AddButton("FButton", "F(n,m)", 512);

    QWidget* const order[] = { SampleSizeField, BinomialNField, BinomialPField, BinomialButton,
        PoissonLambdaField, PoissonButton, PossibleValuesMemo, DiscreteUniformButton,
        HypergeometricBallsField, HypergeometricMarkedField, HypergeometricDrawnField,
        HypergeometricButton, GeometricPField, GeometricButton, UniformAField, UniformBField,
        UniformButton, GammaNField, GammaLambdaField, GammaButton, NormalMeanField,
        NormalSigmaField, NormalButton, ChiSquareNField, ChiSquareButton, StudentNField,
        StudentButton, FNField, FMField, FButton };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // What a screen reader says for each field: its label, and the distribution it belongs to.
    const struct {
        QWidget* field;
        const char* name;
        QPushButton* distribution;
    } spoken[] = { { SampleSizeField, QT_TRANSLATE_NOOP("Frame", "mintaelemek száma"), nullptr },
        { BinomialNField, "n", BinomialButton }, { BinomialPField, "p", BinomialButton },
        { PoissonLambdaField, "lambda", PoissonButton },
        { PossibleValuesMemo, QT_TRANSLATE_NOOP("Frame", "lehetséges értékek (mindegyik új sorba)"),
            DiscreteUniformButton },
        { HypergeometricBallsField, "N", HypergeometricButton },
        { HypergeometricMarkedField, "M", HypergeometricButton },
        { HypergeometricDrawnField, "n", HypergeometricButton },
        { GeometricPField, "p", GeometricButton }, { UniformAField, "a", UniformButton },
        { UniformBField, "b", UniformButton }, { GammaNField, "n", GammaButton },
        { GammaLambdaField, "lambda", GammaButton }, { NormalMeanField, "m", NormalButton },
        { NormalSigmaField, QT_TRANSLATE_NOOP("Frame", "szigma"), NormalButton },
        { ChiSquareNField, "n", ChiSquareButton }, { StudentNField, "n", StudentButton },
        { FNField, "n", FButton }, { FMField, "m", FButton } };
    for (const auto& s : spoken) {
        QWidget* field = s.field;
        QPushButton* distribution = s.distribution;
        texts_.Add("Frame", s.name, [field, distribution](const QString& text) {
            field->setAccessibleName(text);
            if (distribution)
                field->setAccessibleDescription(distribution->text());
        });
    }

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

QLineEdit* SampleWindow::AddEdit(const char* name, int x, int top, const char* text)
{
    auto* edit = new QLineEdit(platform::NumberText(text, Numbers()), this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, top, 70, 24);
    return edit;
}

QLabel* SampleWindow::AddLabel(const char* text, int left, int right, int top)
{
    auto* label = new QLabel(this);
    texts_.AddCaption(label, text);
    label->setGeometry(left, top, right - left, 17);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* SampleWindow::AddButton(const char* name, const char* caption, int top)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    texts_.AddCaption(button, caption, true);
    button->setGeometry(8, top, 144, 24);
    button->setAutoDefault(false);
    return button;
}

void SampleWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The captions only: the fields keep what the user typed.
    if (event->type() == QEvent::LanguageChange)
        texts_.Retranslate();
}

void SampleWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    platform::CentreOnScreen(this, context_.mainWindow);
}

void SampleWindow::keyPressEvent(QKeyEvent* event)
{
    // The window closes only with its close box; Escape would otherwise reject the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

const NumberFormat& SampleWindow::Numbers() const
{
    return context_.language.Numbers();
}

void SampleWindow::Deliver(
    const QByteArray& head, int32_t size, const SampleParams& params, const char* confirmation)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> dialog;
    qint64 shownAt = 0;
    // Elapsed time is looked at between strides of a few thousand draws; the dialog, once
    // shown, is the only place where events are handled during the work.
    auto progress = [&](int64_t done) {
        const qint64 now = clock.elapsed();
        if (!dialog) {
            if (now < 1000)
                return true;
            dialog = std::make_unique<QProgressDialog>(
                QCoreApplication::translate("SampleWindow", "Minta készítése…"),
                QCoreApplication::translate("SampleWindow", "Mégse"), 0, size, this);
            dialog->setObjectName(QStringLiteral("ProgressDialog"));
            dialog->setWindowTitle(windowTitle());
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setMinimumDuration(0);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            dialog->show();
        } else if (now - shownAt < 40) {
            return !dialog->wasCanceled();
        }
        shownAt = now;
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
        = BuildReport(report, head, size, drawn, AvailableMemoryBytes(), progress);
    dialog.reset();
    switch (status) {
    case ReportStatus::Done:
        platform::SetClipboardUtf8(report);
        report = QByteArray(); // the clipboard holds the only reference
        platform::ShowMessage(platform::FrameText(confirmation));
        break;
    case ReportStatus::TooLarge:
        platform::ShowMessage(QCoreApplication::translate(
            "SampleWindow", "A minta nem fér el a memóriában! Adjon meg kisebb mintaelemszámot!"));
        break;
    case ReportStatus::Cancelled:
        break;
    }
}

void SampleWindow::MakeBinomialSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Binomial;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    c.Int(BinomialNField, s.n, Positive, QT_TRANSLATE_NOOP("Frame", "Az n értéke pozitív egész!"));
    c.Real(BinomialPField, s.p, Probability,
        QT_TRANSLATE_NOOP("Frame", "A p értéke 1-nél kisebb pozitív szám!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Binomiális eloszlású minta elemszáma = %1"), size);
    head.Param("n = %1", BinomialNField).Param("p = %1", BinomialPField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A binomiális eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakePoissonSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Poisson;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    if (c.Real(PoissonLambdaField, s.lambda, PositiveReal,
            QT_TRANSLATE_NOOP("Frame", "A lambda értéke pozitív szám!")))
        // Larger means give counts beyond the 32-bit integers of the report.
        c.Result(s.lambda <= PoissonLambdaMax,
            QT_TRANSLATE_NOOP("Frame", "A lambda értéke legfeljebb 1000000000 lehet!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Poisson-eloszlású minta elemszáma = %1"), size);
    head.Param("lambda = %1", PoissonLambdaField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A Poisson-eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeDiscreteUniformSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::DiscreteUniform;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    // Every line is a value, an empty one too, except an empty last line after a final break.
    // The raw text keeps what was typed (toPlainText would turn a no-break space into a
    // space); its lines end in paragraph separators, or in line separators (Shift+Enter).
    QStringList lines = PossibleValuesMemo->document()->toRawText().split(
        QRegularExpression(QStringLiteral("[\u2028\u2029]")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    c.Result(!lines.isEmpty(), QT_TRANSLATE_NOOP("Frame", "Adja meg a lehetséges értékeket!"));
    if (!c.Valid())
        return;
    Head head(
        QT_TRANSLATE_NOOP("Frame", "Diszkrét egyenletes eloszlású minta elemszáma = %1"), size);
    head.Line(platform::FrameText(QT_TRANSLATE_NOOP("Frame", "Lehetséges értékek:")).toUtf8());
    for (const QString& line : lines) {
        s.values << line.toUtf8();
        head.Line(s.values.last());
    }
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A diszkrét egyenletes eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeHypergeometricSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Hypergeometric;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    // An N that converts is compared with, even when it is not positive itself; without
    // one, M and n are only checked for being positive whole numbers.
    const bool haveN = TextToInt(HypergeometricBallsField->text(), s.N);
    c.Result(haveN && s.N >= 1, QT_TRANSLATE_NOOP("Frame", "Az N értéke pozitív egész!"));
    c.Result(TextToInt(HypergeometricMarkedField->text(), s.M) && s.M >= 1 && (!haveN || s.M < s.N),
        QT_TRANSLATE_NOOP("Frame", "Az M értéke N-től kisebb pozitív egész!"));
    c.Result(TextToInt(HypergeometricDrawnField->text(), s.n) && s.n >= 1 && (!haveN || s.n < s.N),
        QT_TRANSLATE_NOOP("Frame", "Az n értéke N-től kisebb pozitív egész!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Hipergeometrikus eloszlású minta elemszáma = %1"), size);
    head.Param("N = %1", HypergeometricBallsField)
        .Param("M = %1", HypergeometricMarkedField)
        .Param("n = %1", HypergeometricDrawnField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A hipergeometrikus eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeGeometricSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Geometric;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    if (c.Real(GeometricPField, s.p, Probability,
            QT_TRANSLATE_NOOP("Frame", "A p értéke 1-nél kisebb pozitív szám!")))
        // Smaller p gives counts beyond the 32-bit integers of the report.
        c.Result(s.p >= GeometricPMin,
            QT_TRANSLATE_NOOP("Frame", "A p értéke nem lehet kisebb 0,0000001-nél!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Geometriai eloszlású minta elemszáma = %1"), size);
    head.Param("p = %1", GeometricPField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A geometriai eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeUniformSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Uniform;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    // Without a valid a, b only has to be a number.
    const bool haveA
        = c.Real(UniformAField, s.a, AnyReal, QT_TRANSLATE_NOOP("Frame", "Az a értéke egy szám!"));
    c.Result(TextToReal(UniformBField->text(), s.b, Numbers()) && (!haveA || s.b > s.a),
        QT_TRANSLATE_NOOP("Frame", "A b értéke a-nál nagyobb szám!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Egyenletes eloszlású minta elemszáma = %1"), size);
    head.Param("a = %1", UniformAField).Param("b = %1", UniformBField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "Az egyenletes eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeNormalSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Normal;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    c.Real(NormalMeanField, s.mean, AnyReal, QT_TRANSLATE_NOOP("Frame", "Az m értéke egy szám!"));
    c.Real(NormalSigmaField, s.sigma, PositiveReal,
        QT_TRANSLATE_NOOP("Frame", "A szigma értéke pozitív szám!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Normális eloszlású minta elemszáma = %1"), size);
    head.Param("m = %1", NormalMeanField)
        .Param(QT_TRANSLATE_NOOP("Frame", "szigma = %1"), NormalSigmaField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A normális eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeGammaSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Gamma;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    c.Int(GammaNField, s.n, Positive, QT_TRANSLATE_NOOP("Frame", "Az n pozitív egész!"));
    c.Real(GammaLambdaField, s.lambda, PositiveReal,
        QT_TRANSLATE_NOOP("Frame", "A lambda pozitív szám!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Gamma eloszlású minta elemszáma = %1"), size);
    head.Param("lambda = %1", GammaLambdaField).Param("n = %1", GammaNField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A gamma eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeChiSquareSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::ChiSquare;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    c.Int(ChiSquareNField, s.n, Positive, QT_TRANSLATE_NOOP("Frame", "Az n pozitív egész!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Khi-négyzet eloszlású minta elemszáma = %1"), size);
    head.Param("n = %1", ChiSquareNField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A khi-négyzet eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeStudentSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Student;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    c.Int(StudentNField, s.n, Positive, QT_TRANSLATE_NOOP("Frame", "Az n pozitív egész!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "Student eloszlású minta elemszáma = %1"), size);
    head.Param("n = %1", StudentNField);
    Deliver(head.Done(), size, s,
        QT_TRANSLATE_NOOP("Frame", "A Student eloszlású minta a vágólapon van!"));
}

void SampleWindow::MakeFSample()
{
    Checks c(Numbers());
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Fisher;
    c.Int(SampleSizeField, size, Positive, kSizeMessage);
    c.Int(FNField, s.n, Positive, QT_TRANSLATE_NOOP("Frame", "Az n pozitív egész!"));
    c.Int(FMField, s.m, Positive, QT_TRANSLATE_NOOP("Frame", "Az m pozitív egész!"));
    if (!c.Valid())
        return;
    Head head(QT_TRANSLATE_NOOP("Frame", "F(n,m)-eloszlású minta elemszáma = %1"), size);
    head.Param("n = %1", FNField).Param("m = %1", FMField);
    Deliver(
        head.Done(), size, s, QT_TRANSLATE_NOOP("Frame", "Az F-eloszlású minta a vágólapon van!"));
}
