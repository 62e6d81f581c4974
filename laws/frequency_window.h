// Frequency distribution: how often each number of successes turns up in series of Bernoulli
// trials.
#pragma once

#include "app/law_window.h"
#include "app/settings_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm4 : public LawWindow {
    Q_OBJECT
public:
    TForm4();

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Panel2;
    QLabel* Panel3;
    QLineEdit* Edit1;
};

class TForm5 : public SettingsDialog {
    Q_OBJECT
public:
    TForm5();
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};
