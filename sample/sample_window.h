// The sample generation window: checks the fields of one distribution, puts a sample of it
// on the clipboard as a text report and confirms with a message.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct SampleParams;

class TForm18 : public QDialog {
    Q_OBJECT
public:
    TForm18();

    QLineEdit* Edit12; // sample size, shared by every button
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPlainTextEdit* Memo2; // possible values of the discrete uniform, one per line
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QLineEdit* Edit14;
    QLineEdit* Edit13;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QLineEdit* Edit15;
    QLineEdit* Edit16;
    QLineEdit* Edit17;
    QLineEdit* Edit18;

    QPushButton* binom;
    QPushButton* poisson;
    QPushButton* diszk_egyenletes;
    QPushButton* hipergeom;
    QPushButton* geom;
    QPushButton* egyenletes;
    QPushButton* gamma;
    QPushButton* norm;
    QPushButton* khi;
    QPushButton* student;
    QPushButton* F;

    void binomClick();
    void poissonClick();
    void diszk_egyenletesClick();
    void hipergeomClick();
    void geomClick();
    void egyenletesClick();
    void normClick();
    void gammaClick();
    void khiClick();
    void studentClick();
    void FClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* AddEdit(const char* name, int x, int top, const char* text);
    QLabel* AddLabel(const char* text, int left, int right, int top);
    QPushButton* AddButton(const char* name, const char* caption, int top);
    // Makes the report from `head` and the sample, puts it on the clipboard and confirms;
    // a cancelled or refused sample leaves the clipboard alone.
    void Deliver(
        const QByteArray& head, int32_t size, const SampleParams& params, const char* confirmation);
};
