// Buffon's needle: needles dropped on ruled lines and the share that crosses a line.
#pragma once

#include "app/law_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm12 : public LawWindow {
    Q_OBJECT
public:
    TForm12();

    QPushButton* Button1;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Panel3;
    QLabel* Panel4;
    QLabel* Panel5;
    QLabel* Panel6;
    QLabel* Panel7;
    QLineEdit* Edit1;
};
