// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialogs behind "Beállítás": borderless, light grey, centred on the screen or over
// the main window, with
// one way out, the default button "Ábrázolás", which closes the dialog only when every field
// passes its check. Escape and the desktop's close do nothing, so the law window never reads
// fields that were not checked.
#pragma once

#include "frame/field_checks.h"
#include "frame/shown_texts.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <optional>

struct NumberFormat;
struct ProgramContext;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `context`: the program's shared state (the number format, the main window). `dialog` is
    // the dialog's class (staticMetaObject): its name is the object name ("SeriesSettingsDialog")
    // and the context of the texts the dialog adds, which it marks QT_TR_NOOP. `title` is the
    // law's title, `clientSize` the dialog's size; `buttonLeft`, `buttonTop` place "Ábrázolás"
    // (PlotButton).
    SettingsDialog(ProgramContext& context, const QMetaObject& dialog, const char* title,
        QSize clientSize, int buttonLeft, int buttonTop);

    QPushButton* PlotButton;

    // "Ábrázolás": runs CheckFields and closes the dialog when it passes; whether it passed.
    bool AcceptIfValid();
    // The law window about to show the dialog: a dialog centred on the screen appears on the
    // screen that holds it.
    void OpenedFrom(QWidget* window) { opener_ = window; }
    void reject() override;
    // What the fields hold now, as "FieldName=text", and the name of each chosen radio button:
    // the settings a recording names.
    QStringList FieldTexts() const;

protected:
    // Every field's check, each failing field's message shown in turn; true when all pass.
    virtual bool CheckFields() = 0;

    // The number format of the language now in use, for reading the fields.
    const NumberFormat& Numbers() const;
    // A length of the dialog's design in pixels: larger with the desktop's larger text.
    int Px(int designed) const;
    // The checks of the fields: read in that number format, their messages shown where the
    // program shows its messages.
    Checks FieldChecks() const { return Checks(context_); }

    // The dialog opens centred over the main window instead of the screen.
    void CentreOverMainWindow() { overMainWindow_ = true; }

    // Builders for the dialogs' controls.
    QLineEdit* AddEdit(const char* name, const char* text, int left, int top);
    void AddLabel(const char* name, const char* caption, int left, int top);
    // A panel without bevel, caption left-aligned, 25 high.
    void AddPanel(const char* name, const char* caption, int left, int top, int width);
    // `context`: the class whose table holds the caption, when it is not the dialog's own.
    QRadioButton* AddRadio(
        const char* name, const char* caption, int left, int top, const char* context = nullptr);

    // The dialog's texts from the tables, set again when the language changes; a dialog adds
    // the captions it makes itself.
    ShownTexts& Texts() { return texts_; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ProgramContext& context_;
    ShownTexts texts_;
    bool overMainWindow_ = false;
    QPointer<QWidget> opener_;
};

// A settings dialog whose one check function returns the law's typed settings. The law window
// reads Accepted() after the dialog closed; it never reads the dialog's fields itself.
template <typename S> class SettingsDialogOf : public SettingsDialog {
public:
    using Settings = S;
    using SettingsDialog::SettingsDialog;

    // Every check in order, each failing field's message shown in turn (Checks); the settings
    // when all pass.
    virtual std::optional<S> Check() = 0;
    // The settings of the last "Ábrázolás" that passed every check.
    const S& Accepted() const { return accepted_; }

protected:
    bool CheckFields() final
    {
        std::optional<S> settings = Check();
        if (settings)
            accepted_ = *settings;
        return settings.has_value();
    }

private:
    S accepted_ {};
};
