// SPDX-License-Identifier: GPL-3.0-or-later
// Where a control shows its text: the room its style gives the text, and the text's size in
// the control's font. For the layout checks (a text whole in its room) and the look's (the text
// standing out from what is behind it).
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

// Where a control draws its text, and the text's size in its font; an empty room for a control
// that shows no text. `shown` is what can be seen of the control: a label only by its text
// (its box may run past the dialog's edge unseen), any other control whole.
struct TextPlace {
    QRect room;
    QSize text;
    QRect shown;
};
inline TextPlace TextPlaceOf(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return { {}, {}, label->rect() };
        QRect room = label->contentsRect();
        const int inset = label->margin() + (label->indent() > 0 ? label->indent() : 0);
        room.adjust(inset, label->margin(), -inset, -label->margin());
        QString text = label->text();
        if (Qt::mightBeRichText(text)) // a message box's rich text is not the program's
            return { {}, {}, label->rect() };
        const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect within(0, 0, label->wordWrap() ? room.width() : 1 << 20, 1 << 20);
        const QSize size = fm.boundingRect(within, flags, text).size();
        return { room, size,
            QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room) };
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return { {}, {}, button->rect() };
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton*>(w))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox*>(w))
            contents = QStyle::SE_CheckBoxContents;
        const QRect room = style->subElementRect(contents, &option, button);
        return { room, fm.size(Qt::TextShowMnemonic, button->text()), button->rect() };
    }
    if (auto* field = qobject_cast<QLineEdit*>(w)) {
        if (field->displayText().isEmpty())
            return { {}, {}, field->rect() };
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame()
            ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
            : 0;
        const QMargins margins = field->textMargins();
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(margins);
        // The text stands 2 pixels in from the contents' left and right, as QLineEdit draws it.
        return { room.adjusted(2, 0, -2, 0), fm.size(0, field->displayText()), field->rect() };
    }
    return { {}, {}, w->rect() };
}

// Where the text's glyphs stand in the control, as the control aligns its text in its room;
// empty for a control that shows no text.
inline QRect TextRect(QWidget* w)
{
    const TextPlace place = TextPlaceOf(w);
    if (!place.room.isValid() || place.text.isEmpty())
        return {};
    if (qobject_cast<QLabel*>(w))
        return place.shown;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* field = qobject_cast<QLineEdit*>(w))
        align = field->alignment();
    else if (!qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w))
        align = Qt::AlignCenter;
    return QStyle::alignedRect(w->layoutDirection(), align, place.text, place.room);
}
