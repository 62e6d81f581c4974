// SPDX-License-Identifier: GPL-3.0-or-later
// Buffon's needle: needles dropped on ruled lines and the share that crosses a line.
#pragma once

#include "frame/law_window.h"
#include "laws/buffon.h"

class QLabel;
class QLineEdit;
class QPushButton;

class BuffonWindow : public LawWindow {
    Q_OBJECT
public:
    BuffonWindow();

    QPushButton* DropButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* ExitButton = nullptr;
    QLabel* KLabel = nullptr;
    QLabel* DropCountPanel = nullptr;
    QLabel* CrossingCountPanel = nullptr;
    QLabel* RatioPanel = nullptr;
    QLabel* DeviationPanel = nullptr;
    QLineEdit* KField = nullptr;

    const BuffonDemo& Demo() const { return demo_; }

protected:
    // "Tű leejtése k-szor".
    void Repeat(int32_t k) override;
    void Retranslate() override;
    void ShowProgress() override { ShowCounts(); }
    // Counters, world and the ruled lines of each opening.
    void AfterOpeningReset() override;
    Readout ReadoutLines() const override { return demo_.ReadoutLines(); }

private:
    void ShowCounts();
    BuffonDemo demo_;
};
