// The seventeen windows, created once at start-up and kept until the program ends.
#pragma once

// The complete window classes, so a window converts to its Qt base wherever the globals are used.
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

#include <vector>

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm13* Form13;
extern TForm14* Form14;
extern TForm16* Form16;
extern TForm17* Form17;
extern TForm18* Form18;

// Creates all windows in their fixed order, the main window first, then gives each law window
// its settings dialog and connects its way out to the main window.
void CreateWindows();
// The nine law windows, in the menu's order.
std::vector<LawWindow*> LawWindows();
// Destroys them again (tests that build the program's windows more than once).
void DestroyWindows();
