// The fundamental theorem of mathematical statistics: the empirical distribution function
// approaching the true one.
#pragma once

#include "frame/law_window.h"
#include "frame/settings_dialog.h"

class QRadioButton;

class QLabel;
class QLineEdit;
class QPushButton;

class TForm17;

class TForm16 : public LawWindow {
    Q_OBJECT
public:
    TForm16();
    // The settings dialog behind "Beállítás".
    void Bind(TForm17& dialog);

    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button7 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* Panel4 = nullptr;
    QLineEdit* Edit1 = nullptr;

private:
    TForm17* dialog_ = nullptr;
};

class TForm17 : public SettingsDialog {
    Q_OBJECT
public:
    TForm17();

protected:
    // The law\'s field checks come with the law.
    bool CheckFields() override { return true; }

public:
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton4;
};
