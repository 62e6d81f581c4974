// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_description.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>

PictureDescription::PictureDescription(QWidget& window, std::function<QString()> text)
    : window_(window)
    , text_(std::move(text))
{
    // A plain child without a background paints nothing; the clicks and the right-click menu
    // go through to the window, and Tab passes it by.
    object_ = new QWidget(&window);
    object_->setObjectName(QStringLiteral("PictureDescription"));
    object_->setAttribute(Qt::WA_TransparentForMouseEvents);
    object_->setAttribute(Qt::WA_NoSystemBackground);
    object_->setFocusPolicy(Qt::NoFocus);
    object_->setAccessibleName(QCoreApplication::translate("LawWindow", "Ábra"));
    object_->lower();
}

void PictureDescription::Retranslate()
{
    object_->setAccessibleName(QCoreApplication::translate("LawWindow", "Ábra"));
}

void PictureDescription::Place()
{
    object_->setGeometry(0, 0, window_.width(), std::max(1, window_.height() - 30));
    object_->lower();
}
