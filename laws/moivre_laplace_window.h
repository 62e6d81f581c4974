// The Moivre-Laplace theorem: standardised binomial frequencies against the normal density.
#pragma once

#include "app/law_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm7 : public LawWindow {
    Q_OBJECT
public:
    TForm7();

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Panel2;
    QLabel* Panel3;
    QLineEdit* Edit1;
};
