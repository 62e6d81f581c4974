// The settings dialogs behind "Beállítás": borderless, light grey, centred on the screen, with
// one way out, the default button "Ábrázolás", which closes the dialog only when every field
// passes its check. Escape and the desktop's close do nothing, so the law window never reads
// fields that were not checked.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `name` is the object name ("Form5"), `title` the law's title, `clientSize` the dialog's
    // size; `buttonLeft`, `buttonTop` place "Ábrázolás" (Button1).
    SettingsDialog(
        const char* name, const char* title, QSize clientSize, int buttonLeft, int buttonTop);

    QPushButton* Button1;

    // "Ábrázolás": runs CheckFields and closes the dialog when it passes.
    void Button1Click();
    void reject() override;

protected:
    // Every field's check, each failing field's message shown in turn; true when all pass.
    virtual bool CheckFields() { return true; }

    // Builders for the dialogs' controls.
    QLineEdit* AddEdit(const char* name, const char* text, int left, int top);
    void AddLabel(const char* name, const char* caption, int left, int top);
    // A panel without bevel, caption left-aligned, 25 high.
    void AddPanel(const char* name, const char* caption, int left, int top, int width);
    QRadioButton* AddRadio(const char* name, const char* caption, int left, int top);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
