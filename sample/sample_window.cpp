#include "sample_window.h"

#include "common/numtext.h"
#include "common/vector_state.h"
#include "frame/field_checks.h"
#include "frame/platform.h"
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
        bytes_ += header;
        bytes_ += IntToText(size);
        bytes_ += '\n';
    }
    Head& Param(const char* prefix, const QLineEdit* edit)
    {
        return Line(QByteArray(prefix) + edit->text().toUtf8());
    }
    Head& Line(const QByteArray& line)
    {
        bytes_ += line;
        bytes_ += '\n';
        return *this;
    }
    QByteArray Done()
    {
        bytes_ += " \nminta:\n \n";
        return bytes_;
    }

private:
    QByteArray bytes_;
};

const char* const kSizeMessage = "A mintaelemek száma pozitív egész!";
} // namespace

TForm18::TForm18()
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Mintagenerálás"));
    setFixedSize(518, 545);
    platform::ApplyDialogLook(this);

    // Controls are created in focus order, and the tab chain is set from the same order.
    AddLabel("mintaelemek száma =", 121, 311, 18);
    Edit12 = AddEdit("Edit12", 320, 16, "10");

    AddLabel("n =", 156, 194, 51);
    Edit1 = AddEdit("Edit1", 200, 48, "1");
    AddLabel("p =", 274, 311, 51);
    Edit2 = AddEdit("Edit2", 320, 48, "0,5");
    binom = AddButton("binom", "binomiális", 48);

    AddLabel("lambda =", 156, 311, 91);
    Edit3 = AddEdit("Edit3", 320, 88, "1");
    poisson = AddButton("poisson", "Poisson", 88);

    QLabel* values = AddLabel("lehetséges értékek (mindegyik új sorba):", 208, 508, 133);
    values->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(438, 160, 70, 65);
    Memo2->setTabChangesFocus(true);
    diszk_egyenletes = AddButton("diszk_egyenletes", "diszkrét egyenletes", 128);

    AddLabel("N =", 156, 194, 234);
    Edit4 = AddEdit("Edit4", 200, 232, "2");
    AddLabel("M =", 274, 311, 235);
    Edit5 = AddEdit("Edit5", 320, 232, "1");
    auto* hyperN = new QLabel(QStringLiteral("n ="), this);
    hyperN->move(408, 235);
    hyperN->adjustSize();
    Edit6 = AddEdit("Edit6", 438, 232, "1");
    hipergeom = AddButton("hipergeom", "hipergeometrikus", 232);

    AddLabel("p =", 156, 194, 275);
    Edit7 = AddEdit("Edit7", 200, 272, "0,5");
    geom = AddButton("geom", "geometriai", 272);

    AddLabel("a =", 156, 194, 315);
    Edit8 = AddEdit("Edit8", 200, 312, "0");
    AddLabel("b =", 274, 311, 315);
    Edit9 = AddEdit("Edit9", 320, 312, "1");
    egyenletes = AddButton("egyenletes", "egyenletes", 312);

    AddLabel("n =", 156, 194, 355);
    Edit14 = AddEdit("Edit14", 200, 352, "1");
    AddLabel("lambda =", 274, 431, 355);
    Edit13 = AddEdit("Edit13", 438, 352, "1");
    gamma = AddButton("gamma", "gamma", 352);

    AddLabel("m =", 156, 194, 395);
    Edit10 = AddEdit("Edit10", 200, 392, "0");
    AddLabel("szigma =", 274, 431, 395);
    Edit11 = AddEdit("Edit11", 438, 392, "1");
    norm = AddButton("norm", "normális", 392);

    AddLabel("n =", 156, 194, 435);
    Edit15 = AddEdit("Edit15", 200, 432, "1");
    khi = AddButton("khi", "khi-négyzet", 432);

    AddLabel("n =", 156, 194, 475);
    Edit16 = AddEdit("Edit16", 200, 472, "1");
    student = AddButton("student", "Student", 472);

    AddLabel("n =", 156, 194, 515);
    Edit17 = AddEdit("Edit17", 200, 512, "1");
    AddLabel("m =", 274, 311, 515);
    Edit18 = AddEdit("Edit18", 320, 512, "1");
    F = AddButton("F", "F(n,m)", 512);

    QWidget* const order[] = { Edit12, Edit1, Edit2, binom, Edit3, poisson, Memo2, diszk_egyenletes,
        Edit4, Edit5, Edit6, hipergeom, Edit7, geom, Edit8, Edit9, egyenletes, Edit14, Edit13,
        gamma, Edit10, Edit11, norm, Edit15, khi, Edit16, student, Edit17, Edit18, F };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // What a screen reader says for each field: its label, and the distribution it belongs to.
    const struct {
        QWidget* field;
        const char* name;
        QPushButton* distribution;
    } spoken[] = { { Edit12, "mintaelemek száma", nullptr }, { Edit1, "n", binom },
        { Edit2, "p", binom }, { Edit3, "lambda", poisson },
        { Memo2, "lehetséges értékek (mindegyik új sorba)", diszk_egyenletes },
        { Edit4, "N", hipergeom }, { Edit5, "M", hipergeom }, { Edit6, "n", hipergeom },
        { Edit7, "p", geom }, { Edit8, "a", egyenletes }, { Edit9, "b", egyenletes },
        { Edit14, "n", gamma }, { Edit13, "lambda", gamma }, { Edit10, "m", norm },
        { Edit11, "szigma", norm }, { Edit15, "n", khi }, { Edit16, "n", student },
        { Edit17, "n", F }, { Edit18, "m", F } };
    for (const auto& s : spoken) {
        s.field->setAccessibleName(QString::fromUtf8(s.name));
        if (s.distribution)
            s.field->setAccessibleDescription(s.distribution->text());
    }

    connect(binom, &QPushButton::clicked, this, &TForm18::binomClick);
    connect(poisson, &QPushButton::clicked, this, &TForm18::poissonClick);
    connect(diszk_egyenletes, &QPushButton::clicked, this, &TForm18::diszk_egyenletesClick);
    connect(hipergeom, &QPushButton::clicked, this, &TForm18::hipergeomClick);
    connect(geom, &QPushButton::clicked, this, &TForm18::geomClick);
    connect(egyenletes, &QPushButton::clicked, this, &TForm18::egyenletesClick);
    connect(gamma, &QPushButton::clicked, this, &TForm18::gammaClick);
    connect(norm, &QPushButton::clicked, this, &TForm18::normClick);
    connect(khi, &QPushButton::clicked, this, &TForm18::khiClick);
    connect(student, &QPushButton::clicked, this, &TForm18::studentClick);
    connect(F, &QPushButton::clicked, this, &TForm18::FClick);
}

QLineEdit* TForm18::AddEdit(const char* name, int x, int top, const char* text)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, top, 70, 24);
    return edit;
}

QLabel* TForm18::AddLabel(const char* text, int left, int right, int top)
{
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setGeometry(left, top, right - left, 17);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* TForm18::AddButton(const char* name, const char* caption, int top)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(button->text());
    button->setGeometry(8, top, 144, 24);
    button->setAutoDefault(false);
    return button;
}

void TForm18::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    platform::CentreOnScreen(this);
}

void TForm18::keyPressEvent(QKeyEvent* event)
{
    // The window closes only with its close box; Escape would otherwise reject the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm18::Deliver(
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
                QStringLiteral("Minta készítése…"), QStringLiteral("Mégse"), 0, size, this);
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
    QByteArray report;
    const ReportStatus status
        = BuildReport(report, head, size, params, AvailableMemoryBytes(), progress);
    dialog.reset();
    switch (status) {
    case ReportStatus::Done:
        platform::SetClipboardUtf8(report);
        report = QByteArray(); // the clipboard holds the only reference
        platform::ShowMessage(QString::fromUtf8(confirmation));
        break;
    case ReportStatus::TooLarge:
        platform::ShowMessage(
            QStringLiteral("A minta nem fér el a memóriában! Adjon meg kisebb mintaelemszámot!"));
        break;
    case ReportStatus::Cancelled:
        break;
    }
}

void TForm18::binomClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Binomial;
    c.Int(Edit12, size, Positive, kSizeMessage);
    c.Int(Edit1, s.n, Positive, "Az n értéke pozitív egész!");
    c.Real(Edit2, s.p, Probability, "A p értéke 1-nél kisebb pozitív szám!");
    if (!c.Valid())
        return;
    Head head("Binomiális eloszlású minta elemszáma = ", size);
    head.Param("n = ", Edit1).Param("p = ", Edit2);
    Deliver(head.Done(), size, s, "A binomiális eloszlású minta a vágólapon van!");
}

void TForm18::poissonClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Poisson;
    c.Int(Edit12, size, Positive, kSizeMessage);
    if (c.Real(Edit3, s.lambda, PositiveReal, "A lambda értéke pozitív szám!"))
        // Larger means give counts beyond the 32-bit integers of the report.
        c.Result(s.lambda <= PoissonLambdaMax, "A lambda értéke legfeljebb 1000000000 lehet!");
    if (!c.Valid())
        return;
    Head head("Poisson-eloszlású minta elemszáma = ", size);
    head.Param("lambda = ", Edit3);
    Deliver(head.Done(), size, s, "A Poisson-eloszlású minta a vágólapon van!");
}

void TForm18::diszk_egyenletesClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::DiscreteUniform;
    c.Int(Edit12, size, Positive, kSizeMessage);
    // Every line is a value, an empty one too, except an empty last line after a final break.
    // The raw text keeps what was typed (toPlainText would turn a no-break space into a
    // space); its lines end in paragraph separators, or in line separators (Shift+Enter).
    QStringList lines = Memo2->document()->toRawText().split(
        QRegularExpression(QStringLiteral("[\u2028\u2029]")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    c.Result(!lines.isEmpty(), "Adja meg a lehetséges értékeket!");
    if (!c.Valid())
        return;
    Head head("Diszkrét egyenletes eloszlású minta elemszáma = ", size);
    head.Line("Lehetséges értékek:");
    for (const QString& line : lines) {
        s.values << line.toUtf8();
        head.Line(s.values.last());
    }
    Deliver(head.Done(), size, s, "A diszkrét egyenletes eloszlású minta a vágólapon van!");
}

void TForm18::hipergeomClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Hypergeometric;
    c.Int(Edit12, size, Positive, kSizeMessage);
    // An N that converts is compared with, even when it is not positive itself; without
    // one, M and n are only checked for being positive whole numbers.
    const bool haveN = TextToInt(Edit4->text(), s.N);
    c.Result(haveN && s.N >= 1, "Az N értéke pozitív egész!");
    c.Result(TextToInt(Edit5->text(), s.M) && s.M >= 1 && (!haveN || s.M < s.N),
        "Az M értéke N-től kisebb pozitív egész!");
    c.Result(TextToInt(Edit6->text(), s.n) && s.n >= 1 && (!haveN || s.n < s.N),
        "Az n értéke N-től kisebb pozitív egész!");
    if (!c.Valid())
        return;
    Head head("Hipergeometrikus eloszlású minta elemszáma = ", size);
    head.Param("N = ", Edit4).Param("M = ", Edit5).Param("n = ", Edit6);
    Deliver(head.Done(), size, s, "A hipergeometrikus eloszlású minta a vágólapon van!");
}

void TForm18::geomClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Geometric;
    c.Int(Edit12, size, Positive, kSizeMessage);
    if (c.Real(Edit7, s.p, Probability, "A p értéke 1-nél kisebb pozitív szám!"))
        // Smaller p gives counts beyond the 32-bit integers of the report.
        c.Result(s.p >= GeometricPMin, "A p értéke nem lehet kisebb 0,0000001-nél!");
    if (!c.Valid())
        return;
    Head head("Geometriai eloszlású minta elemszáma = ", size);
    head.Param("p = ", Edit7);
    Deliver(head.Done(), size, s, "A geometriai eloszlású minta a vágólapon van!");
}

void TForm18::egyenletesClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Uniform;
    c.Int(Edit12, size, Positive, kSizeMessage);
    // Without a valid a, b only has to be a number.
    const bool haveA = c.Real(Edit8, s.a, AnyReal, "Az a értéke egy szám!");
    c.Result(
        TextToReal(Edit9->text(), s.b) && (!haveA || s.b > s.a), "A b értéke a-nál nagyobb szám!");
    if (!c.Valid())
        return;
    Head head("Egyenletes eloszlású minta elemszáma = ", size);
    head.Param("a = ", Edit8).Param("b = ", Edit9);
    Deliver(head.Done(), size, s, "Az egyenletes eloszlású minta a vágólapon van!");
}

void TForm18::normClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Normal;
    c.Int(Edit12, size, Positive, kSizeMessage);
    c.Real(Edit10, s.mean, AnyReal, "Az m értéke egy szám!");
    c.Real(Edit11, s.sigma, PositiveReal, "A szigma értéke pozitív szám!");
    if (!c.Valid())
        return;
    Head head("Normális eloszlású minta elemszáma = ", size);
    head.Param("m = ", Edit10).Param("szigma = ", Edit11);
    Deliver(head.Done(), size, s, "A normális eloszlású minta a vágólapon van!");
}

void TForm18::gammaClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Gamma;
    c.Int(Edit12, size, Positive, kSizeMessage);
    c.Int(Edit14, s.n, Positive, "Az n pozitív egész!");
    c.Real(Edit13, s.lambda, PositiveReal, "A lambda pozitív szám!");
    if (!c.Valid())
        return;
    Head head("Gamma eloszlású minta elemszáma = ", size);
    head.Param("lambda = ", Edit13).Param("n = ", Edit14);
    Deliver(head.Done(), size, s, "A gamma eloszlású minta a vágólapon van!");
}

void TForm18::khiClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::ChiSquare;
    c.Int(Edit12, size, Positive, kSizeMessage);
    c.Int(Edit15, s.n, Positive, "Az n pozitív egész!");
    if (!c.Valid())
        return;
    Head head("Khi-négyzet eloszlású minta elemszáma = ", size);
    head.Param("n = ", Edit15);
    Deliver(head.Done(), size, s, "A khi-négyzet eloszlású minta a vágólapon van!");
}

void TForm18::studentClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Student;
    c.Int(Edit12, size, Positive, kSizeMessage);
    c.Int(Edit16, s.n, Positive, "Az n pozitív egész!");
    if (!c.Valid())
        return;
    Head head("Student eloszlású minta elemszáma = ", size);
    head.Param("n = ", Edit16);
    Deliver(head.Done(), size, s, "A Student eloszlású minta a vágólapon van!");
}

void TForm18::FClick()
{
    Checks c;
    int32_t size = 0;
    SampleParams s;
    s.kind = Distribution::Fisher;
    c.Int(Edit12, size, Positive, kSizeMessage);
    c.Int(Edit17, s.n, Positive, "Az n pozitív egész!");
    c.Int(Edit18, s.m, Positive, "Az m pozitív egész!");
    if (!c.Valid())
        return;
    Head head("F(n,m)-eloszlású minta elemszáma = ", size);
    head.Param("n = ", Edit17).Param("m = ", Edit18);
    Deliver(head.Done(), size, s, "Az F-eloszlású minta a vágólapon van!");
}
