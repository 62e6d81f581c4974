// The weak law of large numbers: running means of a chosen distribution approaching its
// expectation.
#pragma once

#include "app/law_window.h"
#include "app/settings_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm13 : public LawWindow {
    Q_OBJECT
public:
    TForm13();

    QPushButton* Button2;
    QPushButton* Button4;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button1;
    QPushButton* Button7;
    QLabel* Panel4;
    QLabel* Panel2;
    QLabel* Panel3;
    QLineEdit* Edit1;
};

class TForm14 : public SettingsDialog {
    Q_OBJECT
public:
    TForm14();
};
