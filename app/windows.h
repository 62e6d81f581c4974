// The seventeen windows, created once at start-up and kept until the program ends.
#pragma once

class QDialog;
class TForm1;

extern TForm1* Form1;
extern QDialog* Form2;
extern QDialog* Form3;
extern QDialog* Form4;
extern QDialog* Form5;
extern QDialog* Form6;
extern QDialog* Form7;
extern QDialog* Form8;
extern QDialog* Form9;
extern QDialog* Form10;
extern QDialog* Form11;
extern QDialog* Form12;
extern QDialog* Form13;
extern QDialog* Form14;
extern QDialog* Form16;
extern QDialog* Form17;
extern QDialog* Form18;

// Creates all windows in their fixed order, the main window first.
void CreateWindows();
// Destroys them again (tests that build the program's windows more than once).
void DestroyWindows();
