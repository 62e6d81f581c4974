// The exponential law of radioactive decay: survivors step by step against the exponential curve.
#pragma once

#include "frame/law_window.h"
#include "frame/settings_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm9;

class TForm8 : public LawWindow {
    Q_OBJECT
public:
    TForm8();
    // The settings dialog behind "Beállítás".
    void Bind(TForm9& dialog);

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

private:
    TForm9* dialog_ = nullptr;
};

class TForm9 : public SettingsDialog {
    Q_OBJECT
public:
    TForm9();

protected:
    // The law\'s field checks come with the law.
    bool CheckFields() override { return true; }

public:
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
};
