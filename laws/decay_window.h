// The exponential law of radioactive decay: survivors step by step against the exponential curve.
#pragma once

#include "app/law_window.h"
#include "app/settings_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm8 : public LawWindow {
    Q_OBJECT
public:
    TForm8();

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button5;
    QPushButton* Button6;
};

class TForm9 : public SettingsDialog {
    Q_OBJECT
public:
    TForm9();
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};
