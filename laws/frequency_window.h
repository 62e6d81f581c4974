// Frequency distribution: how often each number of successes turns up in series of Bernoulli
// trials.
#pragma once

#include "frame/law_window.h"
#include "frame/settings_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Where the frames of the three series windows differ; they share everything else, the
// settings dialog Form5 included.
struct SeriesLayout {
    const char* name;
    const char* title;
    int titleDesignWidth;
    int buttonLefts[5]; // "Beállítás", "k darab sorozat", "Eloszlás", "Másik törvény", "Kilépés"
    int seriesPanelLeft;
    PlotFamily family;
};

// The frame of the windows that run k series of trials (Form4, Form6, Form7).
class TForm5;

class SeriesWindow : public LawWindow {
    Q_OBJECT
public:
    // The settings dialog behind "Beállítás", shared by the three windows.
    void Bind(TForm5& dialog);

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* Panel3 = nullptr;
    QLineEdit* Edit1 = nullptr;

protected:
    explicit SeriesWindow(const SeriesLayout& layout);

    TForm5* dialog_ = nullptr;
};

class TForm4 : public SeriesWindow {
    Q_OBJECT
public:
    TForm4();
};

class TForm5 : public SettingsDialog {
    Q_OBJECT
public:
    TForm5();

protected:
    // The law\'s field checks come with the law.
    bool CheckFields() override { return true; }

public:
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
};
