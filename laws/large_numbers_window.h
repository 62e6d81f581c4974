// The buttons the Bernoulli window and the weak-law window share: "Következő int.", "Nagyítás"
// and "k trajektória" over one LargeNumbersDemo. Escape stops a "k trajektória" run after the
// trajectory in progress, since k has no upper bound and a large k would otherwise hold the
// screen for as long as it runs.
#pragma once

#include "app/law_window.h"

class LargeNumbersDemo;
class QLabel;
class QLineEdit;
class QPushButton;

class LargeNumbersWindow : public LawWindow {
    Q_OBJECT
public:
    LargeNumbersWindow(const LawFrameConfig& config, LargeNumbersDemo& demo);

    // The bottom row both windows have under the same names.
    QPushButton* Button2; // "Beállítás"
    QPushButton* Button4; // "Következő int."
    QPushButton* Button3; // "Nagyítás"
    QPushButton* Button5; // "k trajektória"
    QPushButton* Button6; // "Val. szint" / "Várható érték"
    QPushButton* Button1; // "Másik törvény"
    QPushButton* Button7; // "Kilépés"
    QLabel* Panel2; // the trajectory count
    QLineEdit* Edit1; // the k field

    // "Következő int."
    void Button4Click();
    // "Nagyítás"
    void Button3Click();
    // Whether a "k trajektória" run is in progress (nested runs included).
    bool Running() const { return runDepth_ > 0; }

protected:
    // "k trajektória" after the k check.
    void Repeat(int32_t k) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The band's half-width field of the settings dialog.
    virtual QLineEdit* EpsilonField() const = 0;
    // No band and no centre line (the Cauchy distribution has no expected value).
    virtual bool WithoutCentre() const { return false; }

private:
    LargeNumbersDemo& demo_;
    int runDepth_ = 0;
    bool stopRequested_ = false;
};
