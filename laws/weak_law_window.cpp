#include "weak_law_window.h"

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QString DistributionText;

namespace {
WeakLawDemo Demo;

} // namespace

WeakLawWindow::WeakLawWindow()
    : LargeNumbersWindow(Demo)
{
    LawFrameConfig f
        = LargeNumbersFrame({ "WeakLawWindow", "Nagy számok gyenge törvénye", 513, false,
                                "Várható érték", "Panel4", 990, 208, true, false },
            Panel4);
    f.topLeft.push_back(FrameRow::MakePanel(Panel3, "Panel3", "", 16, 384, 16, 41).OpenText(""));
    BuildLargeNumbersFrame(std::move(f));
    connect(Button6, &QPushButton::clicked, this, &WeakLawWindow::Button6Click);
}

WeakLawDemo& WeakLawWindow::State()
{
    return Demo;
}

void WeakLawWindow::ResetForSetup()
{
    Demo.Reset();
    Panel2->clear();
    Panel3->clear();
    Edit1->setText(QStringLiteral("10"));
}

void WeakLawWindow::Bind(WeakLawSettingsDialog& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
}

void WeakLawWindow::ReadSettingsAndDraw()
{
    const WeakLawDialogSettings& s = dialog_->Accepted();
    Panel3->setText(s.description);
    if (s.law.law == WeakLawSettings::Law::Cauchy) {
        Button3->setEnabled(false);
        Button6->setEnabled(false);
    }
    Demo.Setup(s.law, s.n);
}

double WeakLawWindow::AcceptedEpsilon() const
{
    return dialog_->Accepted().epsilon;
}

bool WeakLawWindow::WithoutCentre() const
{
    return Demo.IsCauchy();
}

void WeakLawWindow::Button6Click()
{
    Demo.ShowExpectedLine();
}

WeakLawSettingsDialog::WeakLawSettingsDialog()
    : SettingsDialogOf(
        "WeakLawSettingsDialog", "Nagy számok gyenge törvénye", QSize(487, 267), 186, 231)
{
    Edit2 = AddEdit("Edit2", "0,01", 8, 11);
    AddLabel("Label2", "epszilon", 81, 15);
    Edit3 = AddEdit("Edit3", "500", 157, 11);
    AddLabel("Label3", "intervallum hossza", 232, 15);

    RadioButton5 = AddRadio("RadioButton5", "Binomiális eloszlás", 8, 51);
    RadioButton1 = AddRadio("RadioButton1", "Egyenletes eloszlás", 8, 87);
    RadioButton2 = AddRadio("RadioButton2", "Exponenciális eloszlás", 8, 123);
    RadioButton3 = AddRadio("RadioButton3", "Normális eloszlás", 8, 157);
    RadioButton4 = AddRadio("RadioButton4", "Standard Cauchy-eloszlás", 8, 191);
    RadioButton5->setChecked(true);
    connect(RadioButton4, &QRadioButton::toggled, this, &WeakLawSettingsDialog::RadioButton4Change);

    Edit1 = Parameter("Edit1", "r =", "5", 256, 50, 40);
    Edit9 = Parameter("Edit9", "p =", "0,1", 408, 50, 40);
    Edit4 = Parameter("Edit4", "a =", "0", 256, 86, 40);
    Edit5 = Parameter("Edit5", "b =", "1", 408, 86, 40);
    Edit6 = Parameter("Edit6", "lambda =", "1", 408, 122, 70);
    Edit7 = Parameter("Edit7", "m =", "0", 256, 156, 40);
    Edit8 = Parameter("Edit8", "szigma =", "1", 408, 156, 70);
    Edit10 = Parameter("Edit10", "h =", "5", 256, 189, 40);
    AddLabel("Label4", "y tengely: [-h,h]", 336, 193);
}

QLineEdit* WeakLawSettingsDialog::Parameter(
    const char* name, const char* caption, const char* text, int left, int top, int labelWidth)
{
    // The parameter's name stands right-aligned just left of its field.
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left - labelWidth - 6, top, labelWidth, 25);
    return AddEdit(name, text, left, top);
}

std::optional<WeakLawDialogSettings> WeakLawSettingsDialog::Check()
{
    using Law = WeakLawSettings::Law;
    Checks c;
    WeakLawDialogSettings s;
    c.Real(
        Edit2, s.epsilon, [](double e) { return e > 0; }, "Az epszilon pozitív szám!");
    c.Int(
        Edit3, s.n, [](int32_t n) { return n >= 10 && n <= 1000000; },
        "Az intervallum hossza 10 és 1000000 közötti egész!");
    // The description is built before the checks: it always tells the last attempt.
    WeakLawSettings& d = s.law;
    if (RadioButton1->isChecked()) {
        d.law = Law::Uniform;
        DistributionText = QStringLiteral("Egyenletes eloszlás [") + Edit4->text()
            + QStringLiteral("; ") + Edit5->text() + QStringLiteral("] intervallumon");
        const bool read = Checks::ReadReal(Edit4, d.a) && Checks::ReadReal(Edit5, d.b);
        c.Result(read && d.a < d.b, "Az a értéke kisebb mint b!");
    }
    if (RadioButton2->isChecked()) {
        d.law = Law::Exponential;
        DistributionText = QStringLiteral("Exponenciális eloszlás (lambda=") + Edit6->text()
            + QStringLiteral(")");
        c.Real(
            Edit6, d.lambda, [](double l) { return l > 0; }, "A lambda pozitív szám!");
    }
    if (RadioButton3->isChecked()) {
        d.law = Law::Normal;
        DistributionText = QStringLiteral("Normális eloszlás (m=") + Edit7->text()
            + QStringLiteral("; szigma=") + Edit8->text() + QStringLiteral(")");
        c.Real(
            Edit8, d.sigma, [](double v) { return v > 0; }, "A szigma pozitív szám!");
        c.Real(
            Edit7, d.m, [](double) { return true; }, "Az m tetszőleges szám!");
    }
    if (RadioButton5->isChecked()) {
        d.law = Law::Binomial;
        DistributionText = QStringLiteral("Binomiális eloszlás (r rend=") + Edit1->text()
            + QStringLiteral("; p paraméter=") + Edit9->text() + QStringLiteral(")");
        c.Real(
            Edit9, d.p, [](double p) { return p > 0 && p < 1; },
            "A p értéke 1-nél kisebb pozitív szám!");
        c.Int(
            Edit1, d.r, [](int32_t r) { return r >= 2 && r <= 10; },
            "Az r értéke 2 és 10 közötti egész!");
    }
    if (RadioButton4->isChecked()) {
        d.law = Law::Cauchy;
        DistributionText = QStringLiteral("Standard Cauchy eloszlás");
        c.Real(
            Edit10, d.h, [](double h) { return h > 0; }, "A h értéke pozitív szám!");
    }
    if (!c.Valid())
        return std::nullopt;
    s.description = DistributionText;
    return s;
}
