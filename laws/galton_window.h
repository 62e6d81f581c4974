// The random walk of the Galton board.
#pragma once

#include "app/law_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm6 : public LawWindow {
    Q_OBJECT
public:
    TForm6();

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Panel2;
    QLabel* Panel3;
    QLineEdit* Edit1;
};
