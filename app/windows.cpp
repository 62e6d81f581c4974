#include "windows.h"

#include "app/main_menu.h"
#include "laws/law_stubs.h"
#include "sample/sample_window.h"

TForm1* Form1 = nullptr;
QDialog* Form2 = nullptr;
QDialog* Form3 = nullptr;
QDialog* Form4 = nullptr;
QDialog* Form5 = nullptr;
QDialog* Form6 = nullptr;
QDialog* Form7 = nullptr;
QDialog* Form8 = nullptr;
QDialog* Form9 = nullptr;
QDialog* Form10 = nullptr;
QDialog* Form11 = nullptr;
QDialog* Form12 = nullptr;
QDialog* Form13 = nullptr;
QDialog* Form14 = nullptr;
QDialog* Form16 = nullptr;
QDialog* Form17 = nullptr;
QDialog* Form18 = nullptr;

void CreateWindows()
{
    Form1 = new TForm1;
    Form2 = new StubWindow("Form2", "Bernoulli-féle nagy számok törvénye", true);
    Form3 = new StubWindow("Form3", "Bernoulli-féle nagy számok törvénye", false);
    Form4 = new StubWindow("Form4", "Gyakoriság eloszlása", true);
    Form5 = new StubWindow("Form5", "Gyakoriság eloszlása", false);
    Form6 = new StubWindow("Form6", "Bolyongás (Galton-deszka)", true);
    Form7 = new StubWindow("Form7", "Moivre–Laplace-tétel", true);
    Form8 = new StubWindow("Form8", "Atommagok bomlásának exponenciális törvénye", true);
    Form9 = new StubWindow("Form9", "Atommagok bomlásának exponenciális törvénye", false);
    Form10 = new StubWindow("Form10", "Integrálás Monte Carlo módszerrel", true);
    Form11 = new StubWindow("Form11", "Integrálás Monte Carlo módszerrel", false);
    Form12 = new StubWindow("Form12", "Buffon-féle tűprobléma", true);
    Form13 = new StubWindow("Form13", "Nagy számok gyenge törvénye", true);
    Form14 = new StubWindow("Form14", "Nagy számok gyenge törvénye", false);
    Form16 = new StubWindow("Form16", "A matematikai statisztika alaptörvénye", true);
    Form17 = new StubWindow("Form17", "A matematikai statisztika alaptörvénye", false);
    Form18 = new TForm18;
}

void DestroyWindows()
{
    QWidget* all[] = { Form18, Form17, Form16, Form14, Form13, Form12, Form11, Form10, Form9, Form8,
        Form7, Form6, Form5, Form4, Form3, Form2, Form1 };
    for (QWidget* w : all)
        delete w;
    Form1 = nullptr;
    Form2 = Form3 = Form4 = Form5 = Form6 = Form7 = Form8 = Form9 = Form10 = Form11 = Form12
        = Form13 = Form14 = Form16 = Form17 = Form18 = nullptr;
}
