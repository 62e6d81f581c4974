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

    QPushButton* Button1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* Panel4 = nullptr;
    QLabel* Panel5 = nullptr;
    QLabel* Panel6 = nullptr;
    QLabel* Panel7 = nullptr;
    QLineEdit* Edit1 = nullptr;

    const BuffonDemo& Demo() const { return demo_; }

protected:
    // "Tű leejtése k-szor".
    void Repeat(int32_t k) override;
    // Counters, world and the ruled lines of each opening.
    void AfterOpeningReset() override;

private:
    void ShowCounts();
    BuffonDemo demo_;
};
