// SPDX-License-Identifier: GPL-3.0-or-later
// The sample generation window: checks the fields of one distribution, puts a sample of it
// on the clipboard as a text report and confirms with a message.
#pragma once

#include "frame/shown_texts.h"

#include <QByteArray>
#include <QDialog>
#include <cstdint>
#include <functional>

class Checks;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct NumberFormat;
struct ProgramContext;
struct SampleParams;
enum class Distribution;

class SampleWindow : public QDialog {
    Q_OBJECT
public:
    // `context`: the random stream the samples continue, the number format, the main window.
    explicit SampleWindow(ProgramContext& context);

    QLineEdit* SampleSizeField; // sample size, shared by every button
    QLineEdit* BinomialNField;
    QLineEdit* BinomialPField;
    QLineEdit* PoissonLambdaField;
    QPlainTextEdit* PossibleValuesMemo; // possible values of the discrete uniform, one per line
    // N, M and n: the balls in the urn, the marked ones, and those drawn without replacement.
    QLineEdit* HypergeometricBallsField;
    QLineEdit* HypergeometricMarkedField;
    QLineEdit* HypergeometricDrawnField;
    QLineEdit* GeometricPField;
    QLineEdit* UniformAField;
    QLineEdit* UniformBField;
    QLineEdit* GammaNField;
    QLineEdit* GammaLambdaField;
    QLineEdit* NormalMeanField;
    QLineEdit* NormalSigmaField;
    QLineEdit* ChiSquareNField;
    QLineEdit* StudentNField;
    QLineEdit* FNField;
    QLineEdit* FMField;

    QPushButton* BinomialButton;
    QPushButton* PoissonButton;
    QPushButton* DiscreteUniformButton;
    QPushButton* HypergeometricButton;
    QPushButton* GeometricButton;
    QPushButton* UniformButton;
    QPushButton* GammaButton;
    QPushButton* NormalButton;
    QPushButton* ChiSquareButton;
    QPushButton* StudentButton;
    QPushButton* FButton;

    void MakeBinomialSample();
    void MakePoissonSample();
    void MakeDiscreteUniformSample();
    void MakeHypergeometricSample();
    void MakeGeometricSample();
    void MakeUniformSample();
    void MakeNormalSample();
    void MakeGammaSample();
    void MakeChiSquareSample();
    void MakeStudentSample();
    void MakeFSample();

    // Where a press's report goes instead of the clipboard (a sample made from the command
    // line): `take` gets the whole report and no confirmation is shown, and `progress` hears of
    // the elements done (of `size`) where the window would update its progress dialog.
    struct ReportTaker {
        std::function<void(QByteArray report)> take;
        std::function<void(int64_t done, int64_t size)> progress;
    };
    // An empty taker: the clipboard again.
    void SendReportsTo(ReportTaker taker) { taker_ = std::move(taker); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Head; // the report's lines above the sample
    const NumberFormat& Numbers() const;
    ProgramContext& context_;
    ShownTexts texts_ { staticMetaObject.className() };
    ReportTaker taker_;
    QLineEdit* AddEdit(const char* name, int x, int top, const char* text);
    QLabel* AddLabel(const char* text, int left, int right, int top);
    QPushButton* AddButton(const char* name, const char* caption, int top);
    // Makes the report from `head` and the sample, puts it on the clipboard and confirms;
    // a cancelled or refused sample leaves the clipboard alone.
    // One press of a distribution's button: the sample size's check and `check`, the
    // distribution's own in their order; when all pass, the report headed by `heading` (%1 for
    // the size) with the lines `describe` adds, and `confirmation` once it is on the clipboard.
    void MakeSample(Distribution kind, const char* heading, const char* confirmation,
        const std::function<void(Checks&, SampleParams&)>& check,
        const std::function<void(Head&)>& describe);
    void Deliver(
        const Head& head, int32_t size, const SampleParams& params, const QString& confirmation);
};
