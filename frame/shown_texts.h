// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a window takes from a translation table. Each is set at once and set again, in the
// language now in use, when the window is told that the language changed.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

class ShownTexts {
public:
    using Apply = std::function<void(const QString&)>;

    // `context` is the class whose table the texts are in (its name, as tr() uses it).
    explicit ShownTexts(const char* context)
        : context_(context)
    {
    }

    // `apply` receives the translation of `source` now and on every Retranslate.
    // What `apply` writes into must live as long as this object (the window's own children).
    void Add(const char* source, Apply apply);
    // The same for a text of another class's table (a law core's caption).
    void Add(const char* context, const char* source, Apply apply);
    // A caption on a label or button, which also names it for a screen reader when `named`.
    void AddCaption(QWidget* control, const char* source, bool named = false);
    // The window title.
    void AddTitle(QWidget* window, const char* source);
    void Retranslate() const;

private:
    struct Entry {
        // Copies: a caption may be built for the call (a name with its suffix).
        QByteArray context;
        QByteArray source;
        Apply apply;
    };
    QByteArray context_;
    std::vector<Entry> entries_;
};
