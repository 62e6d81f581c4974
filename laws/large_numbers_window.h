// The window layer both law-of-large-numbers windows share: the bottom row, "Következő int.",
// "Nagyítás" and "k trajektória" over one LargeNumbersDemo. Escape stops a "k trajektória" run
// after the trajectory in progress, since k has no upper bound and a large k would otherwise
// hold the screen for as long as it runs.
#pragma once

#include "frame/law_window.h"

class LargeNumbersDemo;
class QLabel;
class QLineEdit;
class QPushButton;

// Where the two windows' frames differ.
struct LargeNumbersLayout {
    const char* name;
    const char* title;
    int titleDesignWidth;
    bool stayOnTop;
    const char* centreCaption; // Button6: "Val. szint" or "Várható érték"
    const char* kLabelName; // the "k =" panel
    int countLeft, countWidth; // the trajectory count panel Panel2
    bool kResetOnOpen; // the opening reset writes "10" into the k field
    bool kResetOnBack; // "Másik törvény" writes "10" into the k field
};

class LargeNumbersWindow : public LawWindow {
    Q_OBJECT
public:
    explicit LargeNumbersWindow(LargeNumbersDemo& demo);

    // The bottom row both windows have under the same names.
    QPushButton* Button2 = nullptr; // "Beállítás"
    QPushButton* Button4 = nullptr; // "Következő int."
    QPushButton* Button3 = nullptr; // "Nagyítás"
    QPushButton* Button5 = nullptr; // "k trajektória"
    QPushButton* Button6 = nullptr; // "Val. szint" / "Várható érték"
    QPushButton* Button1 = nullptr; // "Másik törvény"
    QPushButton* Button7 = nullptr; // "Kilépés"
    QLabel* Panel2 = nullptr; // the trajectory count
    QLineEdit* Edit1 = nullptr; // the k field

    // "Következő int."
    void Button4Click();
    // "Nagyítás"
    void Button3Click();
    // Whether a "k trajektória" run is in progress (nested runs included).
    bool Running() { return Runs().Running(); }

protected:
    // The shared frame for `layout`, with the window's own "k =" label member; the window may
    // add rows before building it.
    LawFrameConfig LargeNumbersFrame(const LargeNumbersLayout& layout, QLabel*& kLabel);
    void BuildLargeNumbersFrame(LawFrameConfig config);

    // "k trajektória" after the k check.
    void Repeat(int32_t k) override;

    // The band's half-width the settings dialog accepted.
    virtual double AcceptedEpsilon() const = 0;
    // No band and no centre line (the Cauchy distribution has no expected value).
    virtual bool WithoutCentre() const { return false; }

private:
    LargeNumbersDemo& demo_;
};
