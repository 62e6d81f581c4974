// Frequency distribution: how often each number of successes turns up in series of Bernoulli
// trials.
#pragma once

#include "app/law_window.h"
#include "app/settings_dialog.h"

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
class SeriesWindow : public LawWindow {
    Q_OBJECT
public:
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Panel2;
    QLabel* Panel3;
    QLineEdit* Edit1;

protected:
    explicit SeriesWindow(const SeriesLayout& layout);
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
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};
