// SPDX-License-Identifier: GPL-3.0-or-later
#include "weak_law_window.h"

#include <QCoreApplication>

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Builds the shared large-numbers frame, adds the distribution panel at the top left, and links
// the centre-line button to the core's expected-value line.
WeakLawWindow::WeakLawWindow(ProgramContext& context)
    : LawWindowWith(context)
{
    LawFrameConfig f
        = LargeNumbersFrame({ "WeakLawWindow", QT_TR_NOOP("Nagy számok gyenge törvénye"), 513,
            false, QT_TR_NOOP("Várható érték"), 990, 208, true, false });
    f.topLeft.push_back(
        FrameRow::MakePanel(DistributionPanel, "DistributionPanel", "", 16, 384, 16, 41)
            .OpenText(""));
    BuildLargeNumbersFrame(std::move(f));
    // ReadSettingsAndDraw disables this button for the Cauchy law, so the line can only be
    // requested for the other laws.
    connect(CentreLineButton, &QPushButton::clicked, this, &WeakLawWindow::ShowExpectedLine);
}

// Clears the core and both panels before the dialog opens again, and puts k back to 10.
void WeakLawWindow::ResetForSetup()
{
    core_.Reset();
    CountPanel->clear();
    DistributionPanel->clear();
    KField->setText(QStringLiteral("10"));
}

// Translated on each call from the stored source and arguments, so Retranslate can rebuild the
// panel text in the current language; the Cauchy sentence has no arguments and takes the default
// branch unchanged.
QString WeakLawDialogSettings::Description() const
{
    const QString text = QCoreApplication::translate("WeakLawWindow", descriptionSource);
    // All at once: a typed parameter holding "%1" stays as typed.
    switch (descriptionArgs.size()) {
    case 1:
        return text.arg(descriptionArgs[0]);
    case 2:
        return text.arg(descriptionArgs[0], descriptionArgs[1]);
    default:
        return text;
    }
}

// The base class retranslates its own texts first; the panel is rewritten only if the window put
// text there itself.
void WeakLawWindow::Retranslate()
{
    LargeNumbersWindow::Retranslate();
    if (LawWrote(DistributionPanel))
        DistributionPanel->setText(dialog_->Accepted().Description());
}

// The panel shows the description Check captured in the language of that moment. For Cauchy the
// zoom and centre-line buttons are disabled, and nothing here turns them back on.
void WeakLawWindow::ReadSettingsAndDraw()
{
    const WeakLawDialogSettings& s = dialog_->Accepted();
    DistributionPanel->setText(s.description);
    if (s.law.law == WeakLawSettings::Law::Cauchy) {
        ZoomButton->setEnabled(false);
        CentreLineButton->setEnabled(false);
    }
    core_.Tolerance = s.epsilon;
    core_.Setup(s.law, s.n);
}

// The epsilon the dialog accepted last, for the shared large-numbers base.
double WeakLawWindow::AcceptedEpsilon() const
{
    return dialog_->Accepted().epsilon;
}

// The core's Cauchy flag answers this for the base class.
bool WeakLawWindow::WithoutCentre() const
{
    return core_.IsCauchy();
}

void WeakLawWindow::ShowExpectedLine()
{
    core_.ShowExpectedLine();
}

// Epsilon and interval length come first, then one radio button per law with its parameter fields
// on the same row. Binomial is checked by default.
WeakLawSettingsDialog::WeakLawSettingsDialog(ProgramContext& context)
    : SettingsDialogOf(context, staticMetaObject, QT_TR_NOOP("Nagy számok gyenge törvénye"),
        QSize(487, 267), 186, 231)
{
    EpsilonField = AddEdit("EpsilonField", "0,01", 8, 11);
    AddLabel("EpsilonLabel", QT_TR_NOOP("epszilon"), 81, 15);
    IntervalLengthField = AddEdit("IntervalLengthField", "500", 157, 11);
    AddLabel("IntervalLengthLabel", QT_TR_NOOP("intervallum hossza"), 232, 15);

    BinomialChoice = AddRadio("BinomialChoice", QT_TR_NOOP("Binomiális eloszlás"), 8, 51);
    UniformChoice = AddRadio("UniformChoice", QT_TR_NOOP("Egyenletes eloszlás"), 8, 87);
    ExponentialChoice = AddRadio("ExponentialChoice", QT_TR_NOOP("Exponenciális eloszlás"), 8, 123);
    NormalChoice = AddRadio("NormalChoice", QT_TR_NOOP("Normális eloszlás"), 8, 157);
    CauchyChoice = AddRadio("CauchyChoice", QT_TR_NOOP("Standard Cauchy-eloszlás"), 8, 191);
    BinomialChoice->setChecked(true);

    BinomialRField = Parameter("BinomialR", "r =", "5", 256, 50, 40);
    BinomialPField = Parameter("BinomialP", "p =", "0,1", 408, 50, 40);
    UniformAField = Parameter("UniformA", "a =", "0", 256, 86, 40);
    UniformBField = Parameter("UniformB", "b =", "1", 408, 86, 40);
    ExponentialLambdaField = Parameter("ExponentialLambda", "lambda =", "1", 408, 122, 70);
    NormalMeanField = Parameter("NormalMean", "m =", "0", 256, 156, 40);
    //: The caption left of the sigma field
    NormalSigmaField = Parameter("NormalSigma", QT_TR_NOOP("szigma ="), "1", 408, 156, 70);
    CauchyHField = Parameter("CauchyH", "h =", "5", 256, 189, 40);
    AddLabel("CauchyAxisLabel", QT_TR_NOOP("y tengely: [-h,h]"), 336, 193);
}

// The label's right edge ends 6 px before the field: for left 256 and labelWidth 40 it spans 210
// to 250. The stem names both widgets, for example "BinomialRLabel" and "BinomialRField".
QLineEdit* WeakLawSettingsDialog::Parameter(
    const char* stem, const char* caption, const char* text, int left, int top, int labelWidth)
{
    // The parameter's name stands right-aligned just left of its field.
    auto* label = new QLabel(this);
    Texts().AddCaption(label, caption);
    label->setObjectName(QLatin1String(stem) + QLatin1String("Label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(Px(left - labelWidth - 6), Px(top), Px(labelWidth), Px(25));
    return AddEdit((QByteArray(stem) + "Field").constData(), text, left, top);
}

// Each check adds to the shared Checks object, and the result is decided only at the end. Only the
// checked radio button's branch fills its law's fields. Epsilon must be positive, and the interval
// length must be an integer from 10 to 1000000.
std::optional<WeakLawDialogSettings> WeakLawSettingsDialog::Check()
{
    using Law = WeakLawSettings::Law;
    Checks c = FieldChecks();
    WeakLawDialogSettings s;
    c.Real(
        EpsilonField, s.epsilon, [](double e) { return e > 0; }, tr("Az epszilon pozitív szám!"));
    c.Int(
        IntervalLengthField, s.n, [](int32_t n) { return n >= 10 && n <= 1000000; },
        tr("Az intervallum hossza 10 és 1000000 közötti egész!"));
    // The description is built before the checks: it always tells the last attempt.
    const auto describe = [this, &s](const char* sentence, QStringList args) {
        s.descriptionSource = sentence;
        s.descriptionArgs = std::move(args);
        lastDescription_ = s.Description();
    };
    WeakLawSettings& d = s.law;
    if (UniformChoice->isChecked()) {
        d.law = Law::Uniform;
        describe(QT_TRANSLATE_NOOP("WeakLawWindow", "Egyenletes eloszlás [%1; %2] intervallumon"),
            { UniformAField->text(), UniformBField->text() });
        // The `&&` reads b only if a was read, and the result also needs a < b. For a = 1, b = 1
        // the check fails.
        const bool read = c.ReadReal(UniformAField, d.a) && c.ReadReal(UniformBField, d.b);
        c.Result(read && d.a < d.b, tr("Az a értéke kisebb mint b!"));
    }
    if (ExponentialChoice->isChecked()) {
        d.law = Law::Exponential;
        describe(QT_TRANSLATE_NOOP("WeakLawWindow", "Exponenciális eloszlás (lambda=%1)"),
            { ExponentialLambdaField->text() });
        c.Real(
            ExponentialLambdaField, d.lambda, [](double l) { return l > 0; },
            tr("A lambda pozitív szám!"));
    }
    if (NormalChoice->isChecked()) {
        d.law = Law::Normal;
        describe(QT_TRANSLATE_NOOP("WeakLawWindow", "Normális eloszlás (m=%1; szigma=%2)"),
            { NormalMeanField->text(), NormalSigmaField->text() });
        c.Real(
            NormalSigmaField, d.sigma, [](double v) { return v > 0; },
            tr("A szigma pozitív szám!"));
        // The predicate accepts every value, so m fails only when it cannot be read as a number.
        c.Real(
            NormalMeanField, d.m, [](double) { return true; }, tr("Az m tetszőleges szám!"));
    }
    if (BinomialChoice->isChecked()) {
        d.law = Law::Binomial;
        describe(
            QT_TRANSLATE_NOOP("WeakLawWindow", "Binomiális eloszlás (r rend=%1; p paraméter=%2)"),
            { BinomialRField->text(), BinomialPField->text() });
        c.Real(
            BinomialPField, d.p, [](double p) { return p > 0 && p < 1; },
            tr("A p értéke 1-nél kisebb pozitív szám!"));
        // r must be an integer from 2 to 10, checked after p.
        c.Int(
            BinomialRField, d.r, [](int32_t r) { return r >= 2 && r <= 10; },
            tr("Az r értéke 2 és 10 közötti egész!"));
    }
    if (CauchyChoice->isChecked()) {
        d.law = Law::Cauchy;
        describe(QT_TRANSLATE_NOOP("WeakLawWindow", "Standard Cauchy eloszlás"), {});
        c.Real(
            CauchyHField, d.h, [](double h) { return h > 0; }, tr("A h értéke pozitív szám!"));
    }
    // Any failed check returns no settings. lastDescription_ still holds this attempt's text.
    if (!c.Valid())
        return std::nullopt;
    // The description is copied in only here, once all checks have passed.
    s.description = lastDescription_;
    return s;
}
