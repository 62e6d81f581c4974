// Monte Carlo integration: random points under the graph of a function.
#pragma once

#include "frame/law_window.h"
#include "frame/settings_dialog.h"

class QRadioButton;

class QLabel;
class QLineEdit;
class QPushButton;

class TForm11;

class TForm10 : public LawWindow {
    Q_OBJECT
public:
    TForm10();
    // The settings dialog behind "Beállítás".
    void Bind(TForm11& dialog);

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;

private:
    TForm11* dialog_ = nullptr;
};

class TForm11 : public SettingsDialog {
    Q_OBJECT
public:
    TForm11();

protected:
    // The law\'s field checks come with the law.
    bool CheckFields() override { return true; }

public:
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
};
