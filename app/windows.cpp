#include "windows.h"

#include "app/help.h"
#include "frame/platform.h"

#include "app/main_menu.h"
#include "laws/bernoulli_window.h"
#include "laws/buffon_window.h"
#include "laws/decay_window.h"
#include "laws/frequency_window.h"
#include "laws/galton_window.h"
#include "laws/moivre_laplace_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "laws/weak_law_window.h"
#include "sample/sample_window.h"

#include <QApplication>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm8* Form8 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TForm11* Form11 = nullptr;
TForm12* Form12 = nullptr;
TForm13* Form13 = nullptr;
TForm14* Form14 = nullptr;
TForm16* Form16 = nullptr;
TForm17* Form17 = nullptr;
TForm18* Form18 = nullptr;

namespace {
QObject* helpKey = nullptr;
}

void CreateWindows()
{
    // Every window, dialogs and message boxes included, shows the program's icon.
    QApplication::setWindowIcon(ProgramIcon());
    if (!helpKey)
        helpKey = InstallHelpKey();
    Form1 = new TForm1;
    platform::SetMainWindow(Form1);
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form8 = new TForm8;
    Form9 = new TForm9;
    Form10 = new TForm10;
    Form11 = new TForm11;
    Form12 = new TForm12;
    Form13 = new TForm13;
    Form14 = new TForm14;
    Form16 = new TForm16;
    Form17 = new TForm17;
    Form18 = new TForm18;

    // Each law window gets its settings dialog, and "Kilépés" everywhere closes the main window.
    Form2->Bind(*Form3);
    Form4->Bind(*Form5);
    Form6->Bind(*Form5);
    Form7->Bind(*Form5);
    Form8->Bind(*Form9);
    Form10->Bind(*Form11);
    Form13->Bind(*Form14);
    Form16->Bind(*Form17);
    for (LawWindow* law : LawWindows())
        QObject::connect(law, &LawWindow::ExitRequested, Form1, &QWidget::close);
}

std::vector<LawWindow*> LawWindows()
{
    return { Form2, Form13, Form4, Form6, Form7, Form8, Form10, Form12, Form16 };
}

void DestroyWindows()
{
    QWidget* all[] = { Form18, Form17, Form16, Form14, Form13, Form12, Form11, Form10, Form9, Form8,
        Form7, Form6, Form5, Form4, Form3, Form2, Form1 };
    for (QWidget* w : all)
        delete w;
    delete helpKey;
    helpKey = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;
    Form12 = nullptr;
    Form13 = nullptr;
    Form14 = nullptr;
    Form16 = nullptr;
    Form17 = nullptr;
    Form18 = nullptr;
}
