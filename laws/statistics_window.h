// The fundamental theorem of mathematical statistics: the empirical distribution function
// approaching the true one.
#pragma once

#include "app/law_window.h"
#include "app/settings_dialog.h"

class QRadioButton;

class QLabel;
class QLineEdit;
class QPushButton;

class TForm16 : public LawWindow {
    Q_OBJECT
public:
    TForm16();

    QPushButton* Button2;
    QPushButton* Button4;
    QPushButton* Button1;
    QPushButton* Button7;
    QLabel* Panel3;
    QLabel* Panel2;
    QLabel* Panel4;
    QLineEdit* Edit1;
};

class TForm17 : public SettingsDialog {
    Q_OBJECT
public:
    TForm17();
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton4;
};
