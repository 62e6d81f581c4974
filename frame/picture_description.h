// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a law window in words, for whoever cannot see it: an object of the
// accessibility tree over the picture, named "Ábra", whose description is the law's sentence
// about what is drawn now (kept up to date by the window's Announcer). It never paints and takes
// no input, so the picture stays as drawn.
#pragma once

#include <QString>
#include <functional>

class QWidget;

class PictureDescription {
public:
    // The object belongs to `window`; `text` gives the law's description now.
    PictureDescription(QWidget& window, std::function<QString()> text);

    // The description now, as the law gives it.
    QString Text() const { return text_(); }
    // Puts `text` on the object.
    void Tell(const QString& text) { object_->setAccessibleDescription(text); }
    // Over the picture: the window down to the bottom row.
    void Place();
    // The object's name again in the language now in use.
    void Retranslate();
    QWidget* Object() const { return object_; }

private:
    QWidget& window_;
    std::function<QString()> text_;
    QWidget* object_ = nullptr;
};
