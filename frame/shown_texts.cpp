// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_texts.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

// Texts added without a context are looked up in the table named when this object was built, the
// same one tr() would use for that class.
void ShownTexts::Add(const char* source, Apply apply)
{
    Add(context_.constData(), source, std::move(apply));
}

void ShownTexts::Add(const char* context, const char* source, Apply apply)
{
    // The text is applied at once and the entry is kept, so `apply` must already be able to write
    // to its target when Add is called.
    apply(QCoreApplication::translate(context, source));
    entries_.push_back({ QByteArray(context), QByteArray(source), std::move(apply) });
}

void ShownTexts::AddCaption(QWidget* control, const char* source, bool named)
{
    // Labels and buttons both carry their caption in the "text" property.
    Add(source, [control, named](const QString& text) {
        // Setting the property by name lets one builder serve any widget with a "text" property.
        control->setProperty("text", text);
        if (named)
            control->setAccessibleName(text);
    });
}

void ShownTexts::AddTitle(QWidget* window, const char* source)
{
    Add(source, [window](const QString& text) { window->setWindowTitle(text); });
}

// Every `apply` runs again, in the order the texts were added, with the translation loaded now.
void ShownTexts::Retranslate() const
{
    for (const Entry& e : entries_)
        e.apply(QCoreApplication::translate(e.context.constData(), e.source.constData()));
}
