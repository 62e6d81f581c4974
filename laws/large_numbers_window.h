// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer both law-of-large-numbers windows share: the bottom row, "Következő int.",
// "Nagyítás" and "k trajektória" over one LargeNumbersDemo. Escape stops a "k trajektória" run
// after the trajectory in progress, since k has no upper bound and a large k would otherwise
// hold the screen for as long as it runs.
#pragma once

#include "laws/law_window_with.h"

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
    const char* centreCaption; // CentreLineButton: "Val. szint" or "Várható érték"
    int countLeft, countWidth; // the trajectory count panel
    bool kResetOnOpen; // the opening reset writes "10" into the k field
    bool kResetOnBack; // "Másik törvény" writes "10" into the k field
};

class LargeNumbersWindow : public LawWindow {
    Q_OBJECT
public:
    // `demo`: the window's core, which the window itself owns (LawWindowWith).
    LargeNumbersWindow(ProgramContext& context, LargeNumbersDemo& demo);

    // The bottom row both windows have under the same names.
    QPushButton* SetupButton = nullptr; // "Beállítás"
    QPushButton* NextIntervalButton = nullptr; // "Következő int."
    QPushButton* ZoomButton = nullptr; // "Nagyítás"
    QPushButton* RepeatButton = nullptr; // "k trajektória"
    QPushButton* CentreLineButton = nullptr; // "Val. szint" / "Várható érték"
    QPushButton* BackButton = nullptr; // "Másik törvény"
    QPushButton* ExitButton = nullptr; // "Kilépés"
    QLabel* KLabel = nullptr; // "k ="
    QLineEdit* KField = nullptr;
    QLabel* CountPanel = nullptr; // the trajectory count

    // "Következő int.": the main trajectory over the next interval.
    void NextInterval();
    // "Nagyítás": the band view, continuing over the next interval.
    void Zoom();
    // Whether a "k trajektória" run is in progress (nested runs included).
    bool Running() { return Runs().Running(); }

protected:
    // The shared frame for `layout`; the window may add rows before building it.
    LawFrameConfig LargeNumbersFrame(const LargeNumbersLayout& layout);
    void BuildLargeNumbersFrame(LawFrameConfig config);

    // "k trajektória" after the k check.
    void Repeat(int32_t k) override;
    void Retranslate() override;

    // The band's half-width the settings dialog accepted.
    virtual double AcceptedEpsilon() const = 0;
    // No band and no centre line (the Cauchy distribution has no expected value).
    virtual bool WithoutCentre() const { return false; }

private:
    LargeNumbersDemo& demo_;
};
