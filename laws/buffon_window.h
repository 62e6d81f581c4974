// SPDX-License-Identifier: GPL-3.0-or-later
// Buffon's needle: needles dropped on ruled lines and the share that crosses a line.
#pragma once

#include "laws/buffon.h"
#include "laws/law_window_with.h"

class QLabel;
class QLineEdit;
class QPushButton;

class BuffonWindow : public LawWindowWith<BuffonDemo> {
    Q_OBJECT
public:
    explicit BuffonWindow(ProgramContext& context);

    QPushButton* DropButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* ExitButton = nullptr;
    QLabel* KLabel = nullptr;
    QLabel* DropCountPanel = nullptr;
    QLabel* CrossingCountPanel = nullptr;
    QLabel* RatioPanel = nullptr;
    QLabel* DeviationPanel = nullptr;
    QLineEdit* KField = nullptr;

protected:
    // "Tű leejtése k-szor".
    void Repeat(int32_t k) override;
    void Retranslate() override;
    void ShowProgress() override { ShowCounts(); }
    // Counters, world and the ruled lines of each opening.
    void AfterOpeningReset() override;

private:
    void ShowCounts();
};
