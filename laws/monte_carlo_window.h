// Monte Carlo integration: random points under the graph of a function.
#pragma once

#include "app/law_window.h"
#include "app/settings_dialog.h"

class QRadioButton;

class QLabel;
class QLineEdit;
class QPushButton;

class TForm10 : public LawWindow {
    Q_OBJECT
public:
    TForm10();

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Panel3;
    QLabel* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
};

class TForm11 : public SettingsDialog {
    Q_OBJECT
public:
    TForm11();
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};
