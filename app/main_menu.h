// The main menu: pick a law and demonstrate it, generate a sample, or open the description.
#pragma once

#include <QIcon>
#include <QWidget>

class QPushButton;
class QRadioButton;

// The program's icon: the menu entry's picture, shown by every window.
QIcon ProgramIcon();

class MainMenu : public QWidget {
    Q_OBJECT
public:
    MainMenu();

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;
    QRadioButton* RadioButton9;
    QPushButton* Button1;
    QPushButton* Button5;
    QPushButton* Button2;

    void FormCreate();
    void Button1Click();
    void Button5Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};
