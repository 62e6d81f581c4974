// The Bernoulli law of large numbers: relative frequencies of successes approaching p.
#pragma once

#include "app/law_window.h"
#include "app/settings_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm2 : public LawWindow {
    Q_OBJECT
public:
    TForm2();

    QPushButton* Button2;
    QPushButton* Button4;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button1;
    QPushButton* Button7;
    QLabel* Panel3;
    QLabel* Panel2;
    QLineEdit* Edit1;
};

class TForm3 : public SettingsDialog {
    Q_OBJECT
public:
    TForm3();
};
